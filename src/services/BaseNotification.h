// The platform-neutral notifier: the calls the schedule makes, each logged; a platform's
// notifier does the work behind them.
#pragma once

#include <cstdint>
#include <string>

namespace _KavroModules {

class BaseNotification {
public:
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel";
    virtual ~BaseNotification() = default;

    virtual void Init();
    virtual void CancelAllNotification();
    virtual void ScheduleNotification(const std::string& title, const std::string& message,
                                      double timeSpanSeconds);
    virtual void RequestAuthorization();

    // A tester's extra reminder after this many seconds (0: none).
    int32_t m_CheatCodeShowNotificationTime = 0;
    static const std::string& GameName();
};

}  // namespace _KavroModules
