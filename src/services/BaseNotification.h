// The platform-neutral notifier: the calls the schedule makes, each logged; a platform's
// notifier does the work behind them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace _KavroModules {

class BaseNotification {
public:
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel";
    virtual ~BaseNotification() = default;

    // Logs, and offers testers "Send Test Notification" (a delay in seconds) in the menu.
    virtual void Init();
    virtual void CancelAllNotification();
    virtual void ScheduleNotification(const std::string& title, const std::string& message,
                                      double timeSpanSeconds);
    virtual void RequestAuthorization();

    // A tester's extra reminder after this many seconds (0: none).
    int32_t m_CheatCodeShowNotificationTime = 0;
    static const std::string& GameName();

private:
    // The developer menu's button may be pressed after this notifier is gone.
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace _KavroModules
