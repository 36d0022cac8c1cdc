// Runs the scene frame by frame: headless at fixed 1/60 s steps, or in a window at 60 Hz.
// Stopping (closing the window, the frame limit, Application::Quit) runs the quit step.
#pragma once

#include "app/AppOptions.h"

namespace engine {
class Scene;
}

namespace app {

class FrameLoop {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Both return the process exit code.
    static int RunHeadless(engine::Scene& scene, const AppOptions& options);
    static int RunWindow(engine::Scene& scene, const AppOptions& options);

    // One frame of the game: input edges, logic, end of frame.
    static void Step(engine::Scene& scene, float unscaledDelta);
};

}  // namespace app
