// Set-up, cancel and send on the desktop service.
#include "services/DesktopNotification.h"

#include "platform/sdk/LocalNotifications.h"
#include "platform/time/Clock.h"

namespace _KavroModules {

using engine::sdk::LocalNotifications;

// Puts the desktop's local-notification service behind the base notifier's calls, each of which
// runs the base version first for its log line. Init asks for permission, cancels what is pending
// and registers the channel that ScheduleNotification later names in each reminder, so Init
// belongs before the first reminder.
void DesktopNotification::Init() {
    BaseNotification::Init();
    LocalNotifications::RequestPermission();
    LocalNotifications::CancelAll();
    LocalNotifications::RegisterChannel({NOTIFICATION_CHANNEL_ID,
                                         GameName() + " Notification Channel",
                                         "Generic Notification Channel", 4});
}

void DesktopNotification::CancelAllNotification() {
    BaseNotification::CancelAllNotification();
    LocalNotifications::CancelAll();
}

void DesktopNotification::ScheduleNotification(const std::string& title, const std::string& message,
                                               double timeSpanSeconds) {
    BaseNotification::ScheduleNotification(title, message, timeSpanSeconds);
    engine::sdk::LocalNotification n;
    n.channel = NOTIFICATION_CHANNEL_ID;
    n.title = title;
    n.text = message;
    // The service takes a moment in time, not a delay, so the delay is added to the current UTC
    // time. Multiplying before the cast keeps fractions of a second: 1.5 becomes one and a half
    // seconds' worth of ticks.
    n.fireTimeUtc = engine::Clock::UtcNow().AddTicks(
        static_cast<int64_t>(timeSpanSeconds * engine::DateTime::TicksPerSecond));
    LocalNotifications::Send(std::move(n));
}

}  // namespace _KavroModules
