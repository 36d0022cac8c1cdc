// The notifier's logged calls.
#include "services/BaseNotification.h"

#include "platform/app/Application.h"
#include "platform/app/Log.h"

namespace _KavroModules {

void BaseNotification::Init() {
    engine::Log::Info("Notification: Init");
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
