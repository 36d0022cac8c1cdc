// libnotify, started on the first notification and kept for the process.
#include "platform/sdk/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/app/Log.h"

namespace engine::sdk {

bool DesktopNotifier::Show(const std::string& title, const std::string& text) {
    // Without a session bus libnotify would only fail more slowly.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
    static const bool started = notify_init(Application::productName().c_str());
    if (!started) return false;
    NotifyNotification* n =
        notify_notification_new(title.c_str(), text.c_str(), "dialog-information");
    GError* error = nullptr;
    const bool ok = notify_notification_show(n, &error);
    if (error) {
        Log::Warning(std::string("Notification not shown: ") + error->message);
        g_error_free(error);
    }
    g_object_unref(G_OBJECT(n));
    return ok;
}

}  // namespace engine::sdk
