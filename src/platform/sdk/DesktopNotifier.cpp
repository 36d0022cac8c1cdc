// libnotify, opened on the first notification and kept for the process; most runs show none,
// and libnotify with GIO and gdk-pixbuf is a megabyte of pages once loaded.
#include "platform/sdk/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/SharedLibrary.h"

namespace engine::sdk {

namespace {

struct Notify {
    gboolean (*init)(const char*) = nullptr;
    NotifyNotification* (*create)(const char*, const char*, const char*) = nullptr;
    gboolean (*show)(NotifyNotification*, GError**) = nullptr;
    void (*freeError)(GError*) = nullptr;
    void (*unref)(gpointer) = nullptr;
};

// The calls, or null when libnotify is not there (said once in the log).
const Notify* Library() {
    static const Notify* const kNotify = []() -> const Notify* {
        static Notify n;
        // GLib's calls come with libnotify, which needs them.
        const SharedLibrary so = SharedLibrary::Open("libnotify.so.4", "desktop notifications");
        const bool all = so && so.Find("notify_init", n.init) &&
                         so.Find("notify_notification_new", n.create) &&
                         so.Find("notify_notification_show", n.show) &&
                         so.Find("g_error_free", n.freeError) && so.Find("g_object_unref", n.unref);
        if (all) return &n;
        Log::Warning(
            "desktop notifications: libnotify.so.4 cannot be used; reminders are only logged");
        return nullptr;
    }();
    return kNotify;
}

}  // namespace

bool DesktopNotifier::Show(const std::string& title, const std::string& text) {
    // Without a session bus libnotify would only fail more slowly.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
    const Notify* lib = Library();
    if (!lib) return false;
    static const bool started = lib->init(Application::productName().c_str());
    if (!started) return false;
    NotifyNotification* n = lib->create(title.c_str(), text.c_str(), "dialog-information");
    if (!n) return false;
    GError* error = nullptr;
    const bool ok = lib->show(n, &error);
    if (error) {
        Log::Warning(std::string("Notification not shown: ") + error->message);
        lib->freeError(error);
    }
    lib->unref(n);
    return ok;
}

}  // namespace engine::sdk
