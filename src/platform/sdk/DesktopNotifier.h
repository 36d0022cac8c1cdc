// Shows one notification on the desktop through libnotify, where a session bus exists; the
// only file that knows libnotify.
#pragma once

#include <string>

namespace engine::sdk {

class DesktopNotifier {
public:
    // False when the desktop offers no notifications (no session bus, no notification
    // service); the caller then logs the reminder instead.
    static bool Show(const std::string& title, const std::string& text);
};

}  // namespace engine::sdk
