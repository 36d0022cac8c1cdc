// The headless and windowed frame loops.
#include "app/FrameLoop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/core/Scene.h"

namespace app {

namespace {

bool LimitReached(const AppOptions& o, int64_t frames, double seconds,
                  const std::function<bool()>& done) {
    if (done && done()) return true;
    if (o.frames && frames >= *o.frames) return true;
    if (o.seconds && seconds + 1e-9 >= *o.seconds) return true;
    return false;
}

void DrawPlaceholder(engine::SdlWindow& w) {
    // A felt table with a few tiles on it, until the board is drawn.
    w.Clear(engine::Color::FromHex(0x1F5E3B));
    for (int i = 0; i < 5; ++i) {
        const float x = 190.0f + i * 150.0f;
        w.FillRect({x, 860, 120, 220}, engine::Color::FromHex(0xF4EEDC));
        w.FillRect({x, 968, 120, 4}, engine::Color::FromHex(0x6B5B45));
    }
}

}  // namespace

int FrameLoop::RunHeadless(engine::Scene& scene, const AppOptions& options,
                           const std::function<bool()>& done) {
    int64_t frames = 0;
    double seconds = 0.0;
    if (!options.frames && !options.seconds && !done) {
        engine::Log::Warning("headless run without --frames or --seconds: running until quit");
    }
    while (!LimitReached(options, frames, seconds, done) && !engine::Application::quitRequested()) {
        Step(scene, kFrameSeconds);
        ++frames;
        seconds += kFrameSeconds;
    }
    return 0;
}

int FrameLoop::RunWindow(engine::Scene& scene, const AppOptions& options,
                         const std::function<bool()>& done) {
    std::string error;
    auto window =
        engine::SdlWindow::Open(engine::Application::productName(), error, options.software);
    if (!window) {
        std::fprintf(stderr, "domino: %s\n", error.c_str());
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int64_t frames = 0;
    double seconds = 0.0;
    bool paused = false;
    // A replay's pauses come from its recording, not from the window's focus.
    const bool followFocus = options.replayPath.empty();
    while (!LimitReached(options, frames, seconds, done) && !engine::Application::quitRequested()) {
        const engine::WindowEvents ev = window->PollEvents();
        if (ev.quit) break;
        if (ev.focusLost && !paused && followFocus) {
            paused = true;
            GameStep::Pause(scene, true);
        }
        if (ev.focusGained && paused && followFocus) {
            paused = false;
            GameStep::Pause(scene, false);
        }
        const auto now = Clock::now();
        const float dt =
            options.fixedStep ? kFrameSeconds : std::chrono::duration<float>(now - last).count();
        last = now;
        GameStep::Frame(scene, dt, [&] {
            DrawPlaceholder(*window);
            window->Present();
        });
        ++frames;
        seconds += dt;
        // Present may not wait for the display (software renderer): keep to the frame rate.
        const auto target = now + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / 60.0));
        std::this_thread::sleep_until(target);
    }
    return 0;
}

}  // namespace app
