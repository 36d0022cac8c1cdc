// The load and show state of one full-screen ad format, and the helpers that hand results to
// callers on the main thread.
#pragma once

#include <functional>
#include <string>

#include "ads/AdsEventArgs.h"

namespace Kavro {

class AdsStateData {
public:
    using Callback = std::function<void(const AdsEventArgs&)>;

    Callback onLoad;
    Callback onShow;
    std::function<void()> onClick;
    bool isLoading = false;
    bool isLoaded = false;
    bool isWaitToShow = false;

    void Reset() { isLoading = isLoaded = isWaitToShow = false; }

    // Queued for the main thread's next turn; an empty callback does nothing.
    static void SafeInvoke(Callback callback, const AdsEventArgs& param);
    static void SafeInvoke(std::function<void()> callback);
    static void DebugLog(const std::string& s);
};

}  // namespace Kavro
