// The desktop's local-notification service: reminders scheduled with a fire time, kept in
// notifications.json in the data folder, and shown while the program runs in the background
// (its window hidden or unfocused) once they are due: as desktop notifications through
// DesktopNotifier where the desktop offers them (windowed runs), else logged. Every reminder
// sent and shown is recorded, so tests and the driver can see them. Once the program has quit
// nothing shows them: the desktop has no service that would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace engine::sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    int64_t id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTimeUtc;
};

class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    // The desktop asks nobody: permission counts as granted. The request is recorded.
    static void RequestPermission();
    static int permissionRequests();
    static const std::vector<NotificationChannel>& channels();

    // Schedules `n` (its id is given here).
    static int64_t Send(LocalNotification n);
    // Cancels every scheduled reminder.
    static void CancelAll();
    // Writes the schedule file when the schedule changed since it was last written: once per
    // series, not once per reminder, and never for a cancel that found nothing.
    static void Commit();
    static const std::vector<LocalNotification>& scheduled();
    // Reminders shown so far, in the order they were shown.
    static const std::vector<LocalNotification>& shown();

    static void SetInBackground(bool background);
    static bool inBackground();
    // While in the background: shows and drops every reminder due by `nowUtc`; the count.
    static int ShowDue(DateTime nowUtc);

    // Windowed runs show reminders on the desktop; tests and headless runs only log them.
    static void set_useDesktop(bool on);
    static std::string FilePath();
    static void Reset();

};

}  // namespace engine::sdk
