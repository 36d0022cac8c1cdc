// The hub's support side: the log file and mail, the store review, the privacy link and the
// advertising id.
#include <filesystem>
#include <fstream>

#include "data/IDataService.h"
#include "data/IJsonService.h"
#include "data/PlayerSecret.h"
#include "data/SaveLog.h"
#include "data/SecurityPlayerPrefs.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/sdk/AdvertisingIdClient.h"
#include "platform/sdk/JsonLine.h"
#include "platform/sdk/MailComposer.h"
#include "platform/sdk/ReviewSdk.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace Kavro {

namespace {

// Builds a JSON array by hand: the comma goes before each entry but the first, so an empty log
// gives "[]".
std::string LogBufferJson() {
    std::string out = "[";
    bool first = true;
    for (const Logs& l : SaveLog::GetLog()) {
        if (!first) out += ",";
        first = false;
        engine::sdk::JsonLine line;
        line.Add("condition", l.condition)
            .Add("stackTrace", l.stackTrace)
            .Add("type", static_cast<int64_t>(l.type))
            .Add("dateTime", l.dateTime);
        out += std::move(line).Finish();
    }
    return out + "]";
}

// An empty string counts as blank too, since the search then finds nothing either.
bool IsBlank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

std::string ServicesController::LogFilePath() {
    return engine::Application::persistentDataPath() + "/log.txt";
}

// Writes the support file, then opens the mail composer with that file's path. A failure while
// building or writing the file is only logged, and the composer opens all the same.
void ServicesController::SendEmail() {
    Init();
    const std::string path = LogFilePath();
    try {
        // The whole text is built before the file is opened, because opening truncates it: an
        // exception while serialising leaves the previous file as it was.
        std::string text =
            "IDFA:" + m_UserIDFA + "\n\nLog:\n" + LogBufferJson() + "\n\nPlayerData:\n";
        if (const PlayerSecret* player = Pool::Get<PlayerSecret>())
            text += "2" + SecurityPlayerPrefs::Encrypt(m_Json->ToJson(*player));
        text += "\n\nServiceData:\n";
        if (m_ServiceData)
            text += "2" + SecurityPlayerPrefs::Encrypt(m_Json->ToJson(*m_ServiceData));
        std::ofstream out(path, std::ios::trunc | std::ios::binary);
        out << text;
        out.close();
        // Buffered data may fail to reach the disk until close, so the stream is tested after it.
        // The same test catches a failed open, as the stream stays in its failed state.
        if (!out) throw std::runtime_error("write failed");
    } catch (...) {
        engine::Log::Warning("Log file is in use");
    }
    const std::string product = engine::Application::productName();
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    engine::sdk::MailMessage mail;
    // Without a config the composer opens with an empty recipient.
    mail.to = config ? config->emailSupport : std::string();
    mail.subject = product + (android ? " Android Support" : " IOS Support");
    mail.body =
        product + " version: " + engine::Application::version() + "\n" + "\n" + "Hello, " + "\n";
    mail.attachmentPath = path;
    mail.chooserTitle = "Support";
    engine::sdk::MailComposer::Compose(mail);
}

void ServicesController::OpenPrivacyPolicyURL() {
    Init();
    if (!config || IsBlank(config->privacyPolicy)) return;
    engine::Application::OpenURL(config->privacyPolicy);
}

// Fetches the token that RateUs needs, so it has to be called, and answered, before RateUs can do
// more than log.
void ServicesController::RequestReviewInfo() {
    engine::sdk::ReviewSdk::RequestReviewFlow(
        [this, alive = std::weak_ptr<char>(m_Alive)](const std::string& token, int error) {
            // The lambda holds a bare this; once the hub and its m_Alive are gone the weak pointer
            // has expired, and no member may be touched.
            if (alive.expired()) return;
            // An empty token counts as a failure even with error 0, and a failure leaves any
            // earlier token in place.
            if (error == 0 && !token.empty()) {
                m_PlayReviewInfo = token;
            } else {
                engine::Log::Error("request review info error:" + std::to_string(error));
            }
        });
}

void ServicesController::RateUs() {
    engine::Log::Warning("rate us");
    if (m_PlayReviewInfo.empty()) return;
    // This callback captures nothing from the hub, so it needs no lifetime check.
    engine::sdk::ReviewSdk::LaunchReviewFlow(m_PlayReviewInfo, [](int error) {
        if (error != 0) engine::Log::Error("launch review error:" + std::to_string(error));
    });
}

// Asks for the id only while the stored one is blank; once there is one, a call just logs it in
// masked form. The answer comes through a callback, so m_UserIDFA may still be blank when this
// returns.
void ServicesController::ReadAdvertisingId() {
    if (!IsBlank(m_UserIDFA)) {
        // The id identifies the player to ad networks: only the support file gets it whole.
        engine::Log::Warning("advertisingId " +
                             engine::sdk::AdvertisingIdClient::Masked(m_UserIDFA));
        return;
    }
    engine::sdk::AdvertisingIdClient::GetAdvertisingIdInfo(
        [this, alive = std::weak_ptr<char>(m_Alive)](const std::string& id, bool ok) {
            if (alive.expired()) return;
            // A refusal leaves the id blank, so the next call asks again.
            if (!ok) {
                engine::Log::Warning("advertising id is not available");
                return;
            }
            m_UserIDFA = id;
        });
}

}  // namespace Kavro
