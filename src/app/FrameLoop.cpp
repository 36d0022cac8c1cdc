// The headless and windowed frame loops.
#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/sdl/SdlRenderer.h"

namespace app {

namespace {

bool LimitReached(const AppOptions& o, int64_t frames, double seconds,
                  const std::function<bool()>& done) {
    if (done && done()) return true;
    if (o.frames && frames >= *o.frames) return true;
    if (o.seconds && seconds + 1e-9 >= *o.seconds) return true;
    return false;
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
    auto window = engine::SdlWindow::Open(engine::Application::productName(), error,
                                          options.software, options.width, options.height);
    if (!window) {
        std::fprintf(stderr, "domino: %s\n", error.c_str());
        return 2;
    }
    // A recording's screen is the reference one, so that its replay sees the same layout.
    window->followShape = options.recordPath.empty() && options.replayPath.empty();
    engine::SdlRenderer renderer(window->renderer());
    engine::Renderer::SetActive(&renderer);
    engine::SdlAudioDevice audio;
    engine::AudioDevice::SetActive(&audio);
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
            engine::FrameRenderer::Render(scene, renderer);
            renderer.EndFrame();
        });
        ++frames;
        seconds += dt;
        // Present may not wait for the display (software renderer): keep to the frame rate.
        const auto target = now + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / 60.0));
        std::this_thread::sleep_until(target);
    }
    engine::AudioDevice::SetActive(nullptr);
    engine::Renderer::SetActive(nullptr);
    return 0;
}

int FrameLoop::RunScreenshot(engine::Scene& scene, const AppOptions& options) {
    const int width = options.width > 0 ? options.width : engine::Screen::kReferenceWidth;
    const int height = options.height > 0 ? options.height : engine::Screen::kReferenceHeight;
    engine::Screen::FitTo(width, height);
    auto renderer = engine::SdlRenderer::CreateSoftware(width, height);
    if (!renderer) {
        std::fprintf(stderr, "domino: no software renderer for the screenshot\n");
        return 1;
    }
    engine::Renderer::SetActive(renderer.get());
    const int64_t frames = std::max<int64_t>(1, options.frames.value_or(1));
    bool written = false;
    for (int64_t i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
        // The last frame is drawn as the player would see it: after the logic, before the end
        // of the frame.
        GameStep::Frame(scene, kFrameSeconds, [&] {
            if (i != frames - 1) return;
            engine::FrameRenderer::Render(scene, *renderer);
            engine::PixelBuffer pixels;
            written =
                renderer->ReadPixels(pixels) && engine::PngFile::Write(pixels, options.screenshot);
            renderer->EndFrame();
        });
    }
    engine::Renderer::SetActive(nullptr);
    if (!written) {
        std::fprintf(stderr, "domino: could not write %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
