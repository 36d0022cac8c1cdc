// The stand-in SDKs' own background thread: work that a real SDK would finish later, on a
// thread of its own (start-up, a store answer), runs here after a delay of real time. What it
// hands to the game goes through MainThreadDispatcher.
#pragma once

#include <functional>

namespace engine::sdk {

class SdkTimer {
public:
    // Runs `task` on the background thread `seconds` of real time from now (0: at once).
    static void After(double seconds, std::function<void()> task);
    // Drops every task not yet run (tests; the end of the process).
    static void CancelAll();
    // Waits until every task due by now has run (tests).
    static void Drain();
};

}  // namespace engine::sdk
