// Runs the scene frame by frame: headless at fixed 1/60 s steps, or in a window at up to 60 Hz,
// drawing only when the picture changed and sleeping while nothing moves.
// The loops stop at the frame limit, when the game asks to quit, when the window closes, or
// when `done` says so; the caller then runs the quit step (GameStep::Quit).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameStep.h"

namespace engine {
class Scene;
class SdlWindow;
}  // namespace engine

namespace app {

class FrameLoop {
public:
    static constexpr float kFrameSeconds = GameStep::kFrameSeconds;

    // Both return the process exit code.
    static int RunHeadless(engine::Scene& scene, const AppOptions& options,
                           const std::function<bool()>& done = {});
    static int RunWindow(engine::Scene& scene, const AppOptions& options,
                         const std::function<bool()>& done = {});
    // The same in a window opened ahead with OpenWindow (null: the loop opens its own).
    static int RunWindow(engine::Scene& scene, const AppOptions& options,
                         const std::function<bool()>& done,
                         std::unique_ptr<engine::SdlWindow> window);
    // The game's window, shaped as the options ask; null, with the reason in `error`.
    static std::unique_ptr<engine::SdlWindow> OpenWindow(const AppOptions& options,
                                                         std::string& error);
    // Runs --frames N frames (default 1) headless, renders the last one with the software
    // renderer at 1080x1920 and writes it to options.screenshot. Exit code 1 when it cannot.
    static int RunScreenshot(engine::Scene& scene, const AppOptions& options);

    // One frame of the game: input edges, logic, end of frame.
    static void Step(engine::Scene& scene, float unscaledDelta) {
        GameStep::Frame(scene, unscaledDelta);
    }
};

}  // namespace app
