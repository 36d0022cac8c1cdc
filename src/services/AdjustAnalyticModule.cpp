// The attribution sink.
#include "services/AdjustAnalyticModule.h"

#include "data/IDataService.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/sdk/AdjustSdk.h"
#include "services/SdkParams.h"

namespace Kavro {

using engine::sdk::AdjustSdk;

// Replaces both the map and the revenue set. Until a non-null map is given, PushEvent drops each
// event and GetIAPEventId returns empty text.
void AdjustAnalyticModule::SetEventTable(
    std::shared_ptr<const std::map<std::string, std::string>> dictEvent,
    std::vector<std::string> listEventRev) {
    DictEvent = std::move(dictEvent);
    m_ListEventRev = {listEventRev.begin(), listEventRev.end()};
}

void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value,
                                     const EventParams& param) {
    if (m_IsDisable || !DictEvent) return;
    const auto it = DictEvent->find(eventName);
    if (it == DictEvent->end()) return;
    // Asked after the token look-up, so an event the table does not map never reaches the
    // once-per-install check.
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Adjust)) return;
    AdjustSdk::Event event;
    event.token = it->second;
    event.label = eventName;
    std::string log = "Push Adjust Event:" + eventName + "__" + event.token;
    // `value` is sent only for events in the revenue set; for others it is ignored. The currency
    // stays "USD" unless the parameters carry "currencyCode".
    if (m_ListEventRev.count(eventName)) {
        std::string currency = "USD";
        if (const auto* c = param.Find("currencyCode")) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // The branch is picked at compile time because std::to_string takes no string.
                    // bool has its own branch since to_string would turn it into "1" or "0".
                    if constexpr (std::is_same_v<T, std::string>) {
                        currency = v;
                    } else if constexpr (std::is_same_v<T, bool>) {
                        currency = v ? "true" : "false";
                    } else {
                        currency = std::to_string(v);
                    }
                },
                *c);
        }
        event.revenue = SdkNumber(value);
        event.currency = currency;
        log += "__Rev:" + std::to_string(value) + " | Currency:" + currency;
    }
    AdjustSdk::TrackEvent(event);
    engine::Log::Info(log);
}

// Empty text covers both cases: no table set, and a table without a token for the purchase event.
std::string AdjustAnalyticModule::GetIAPEventId() const {
    if (!DictEvent) return {};
    const auto it = DictEvent->find(ADJUST_IN_APP_PURCHASE);
    return it == DictEvent->end() ? std::string() : it->second;
}

void AdjustAnalyticModule::InitAdjust(const std::string& androidID, const std::string& iosID,
                                      IDataService* dataNormal) {
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    // Each platform other than Android, the editor or desktop included, takes the iOS token.
    AppID = android ? androidID : iosID;
    engine::Log::Warning("Adjust AppID: " + (AppID.empty() ? std::string("null") : AppID));
    AdjustSdk::Config config;
    config.appToken = AppID;
    // A null store or a missing key means no sandbox. The config must be complete here, since
    // Start is given it on the next line.
    config.sandbox = dataNormal && dataNormal->GetInt(ADJUST_SANDBOX, 0) == 1;
    AdjustSdk::Start(config);
    AdjustSdk::TrackThirdPartySharing(true);
    engine::Log::Info("Adjust enable third party sharing");
    engine::Log::Info("Adjust Version:" + AdjustSdk::sdkVersion());
}

}  // namespace Kavro
