// The notifier of the desktop build, over the desktop's local-notification service: a channel
// of its own, the permission asked at set-up, reminders sent with their fire time.
#pragma once

#include "services/BaseNotification.h"

namespace _KavroModules {

class DesktopNotification : public BaseNotification {
public:
    void Init() override;
    void CancelAllNotification() override;
    void ScheduleNotification(const std::string& title, const std::string& message,
                              double timeSpanSeconds) override;
};

}  // namespace _KavroModules
