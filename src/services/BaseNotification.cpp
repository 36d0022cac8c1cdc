// The notifier's logged calls.
#include "services/BaseNotification.h"

#include <cstdlib>

#include "devtools/CheatCode.h"
#include "framework/ModuleController.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"

namespace _KavroModules {

// Logs every notifier call and gives testers a menu button that sets the delay of an extra
// reminder. The button only validates and stores the number in m_CheatCodeShowNotificationTime;
// nothing is scheduled from here. Platform notifiers override these calls and run the base version
// first to keep the log.
void BaseNotification::Init() {
    engine::Log::Info("Notification: Init");
    auto* menu = Kavro::ModuleController::Module<CheatCode>(Kavro::ModuleController::cheatCode);
    if (!menu) return;
    // Removing by name first means a second Init replaces the button instead of adding a twin.
    menu->RemoveCheatCodeButtonByName("Send Test Notification");
    menu->AddCheatCodeButtonWithInput(
        "Send Test Notification",
        [this, alive = std::weak_ptr<char>(m_Alive)](CheatCode::CheatCodeParam& p) {
            // The lambda holds a bare `this`, so the weak pointer must be tested before any member
            // is touched.
            if (alive.expired() || p.inputParams.empty()) return;
            const std::string& text = p.inputParams[0].value;
            char* end = nullptr;
            const long seconds = std::strtol(text.c_str(), &end, 10);
            // The whole text must be a number: "10s" stops at the "s" and is refused. Empty text
            // needs its own test, because there `end` already points at the terminator. The upper
            // limit is 30 days, 86400 * 30 = 2592000, so the cast below cannot overflow.
            if (text.empty() || *end != '\0' || seconds < 0 || seconds > 86400 * 30) {
                p.message = "seconds from 0 to 2592000";
                return;
            }
            m_CheatCodeShowNotificationTime = static_cast<int32_t>(seconds);
        },
        {{"Second", "10"}});
}

void BaseNotification::CancelAllNotification() {
    engine::Log::Info("Notification: CancelAllNotification");
}

void BaseNotification::ScheduleNotification(const std::string&, const std::string&, double) {
    engine::Log::Info("Notification: ScheduleNotification");
}

void BaseNotification::RequestAuthorization() {
    engine::Log::Info("Notification: RequestAuthorization");
}

const std::string& BaseNotification::GameName() {
    return engine::Application::productName();
}

}  // namespace _KavroModules
