// How the outside world moves the game: one frame at a time, pausing and resuming, and setting
// or advancing the wall clock. Every loop and the driver go through here, so that a recording
// sees each of these at its frame and a replay can do it again.
#pragma once

#include <functional>

#include "app/ClockSetting.h"

namespace engine {
class Scene;
}

namespace app {

class GameStep {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    struct Observer {
        std::function<void()> beforeFrame;  // input for this frame is fed by now
        std::function<void()> afterFrame;   // the frame and its end-of-frame step are done
        std::function<void(bool)> paused;
        std::function<void(const ClockSetting&)> clockSet;
        std::function<void(double)> clockAdvanced;
        std::function<void()> quitting;  // before the quit step
    };
    // One observer at a time: a recording or a replay.
    static void set_observer(Observer o) { s_Observer = std::move(o); }
    static void ClearObserver() { s_Observer = {}; }

    // One frame: logic and the UI's layout, then `render` (window loops draw here), then the end of
    // the frame, then the input edges are cleared for the next one.
    static void Frame(engine::Scene& scene, float unscaledDelta,
                      const std::function<void()>& render = {});
    static void Pause(engine::Scene& scene, bool pause);
    static void SetClock(const ClockSetting& setting);
    // False, and nothing happens, when the clock refuses the move (see engine::Clock::Advance).
    static bool AdvanceClock(double seconds);
    // The quit step that ends every run (closing the window, a frame limit, the driver's quit).
    static void Quit(engine::Scene& scene);

private:
    static inline Observer s_Observer;
};

}  // namespace app
