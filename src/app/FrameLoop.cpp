// The headless and windowed frame loops.
#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/FramePacer.h"
#include "app/FrameTimes.h"
#include "app/StartupMarks.h"
#include "platform/app/Application.h"
#include "platform/app/FrameDemand.h"
#include "platform/app/Log.h"
#include "platform/app/LoopPace.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/time/Time.h"
#include "platform/web/WebRequest.h"

namespace app {

namespace {

// A termination signal ends the loop like the game's own quit: the quit step still runs.
bool QuitAsked() {
    if (const int sig = engine::QuitSignals::received();
        sig != 0 && !engine::Application::quitRequested()) {
        engine::Log::Warning("signal " + std::to_string(sig) + ": quitting after this frame");
        engine::Application::Quit();
    }
    return engine::Application::quitRequested();
}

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
    while (!LimitReached(options, frames, seconds, done) && !QuitAsked()) {
        Step(scene, kFrameSeconds);
        ++frames;
        seconds += kFrameSeconds;
    }
    return 0;
}

std::unique_ptr<engine::SdlWindow> FrameLoop::OpenWindow(const AppOptions& options,
                                                         std::string& error) {
    auto window =
        engine::SdlWindow::Open(engine::Application::productName(), error, options.software,
                                options.windowWidth, options.windowHeight);
    if (!window) return nullptr;
    // A recording's screen is the reference one, so that its replay sees the same layout.
    window->followShape = options.recordPath.empty() && options.replayPath.empty();
    StartupMarks::Mark("window");
    return window;
}

int FrameLoop::RunWindow(engine::Scene& scene, const AppOptions& options,
                         const std::function<bool()>& done) {
    return RunWindow(scene, options, done, nullptr);
}

int FrameLoop::RunWindow(engine::Scene& scene, const AppOptions& options,
                         const std::function<bool()>& done,
                         std::unique_ptr<engine::SdlWindow> window) {
    std::string error;
    if (!window) window = OpenWindow(options, error);
    if (!window) {
        std::fprintf(stderr, "domino: %s\n", error.c_str());
        return 2;
    }
    engine::SdlRenderer renderer(window->renderer());
    // The window draws only what changed. By hand it also sleeps while nothing moves;
    // recordings and replays run every frame, as they were recorded.
    const bool onDemand = !options.fixedStep;
    engine::Time::set_framesReproducible(options.fixedStep);
    renderer.set_presentOnChange(true);
    engine::Renderer::SetActive(&renderer);
    engine::SdlAudioDevice audio;
    engine::AudioDevice::SetActive(&audio);
    using Clock = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    const auto started = Clock::now();
    auto last = started;
    // How many frames' time the loop makes up by running frames back to back.
    FramePacer pacer(frame, 3);
    pacer.Restart(started);
    int64_t frames = 0;
    double seconds = 0.0;
    bool paused = false;
    double idle = 0.0;  // seconds the loop may sleep for input before the next frame
    engine::LoopPace loopPace;
    auto lastDrawn = started;
    FrameTimes times;
    // The first frame uploads and paints the art the screen shows: the pace of play is counted
    // from the start of the second.
    Clock::time_point playStart{};
    // Counts so far, every five seconds and at the end, for measuring tools.
    auto reported = started;
    const auto report = [&](Clock::time_point at) {
        const double playing = std::chrono::duration<double>(at - playStart).count();
        std::fprintf(stderr, "domino: %s; %lld frames run, %.1f a second after the first\n",
                     times.Summary(std::chrono::duration<double>(at - started).count()).c_str(),
                     static_cast<long long>(frames),
                     frames > 1 && playing > 0 ? double(frames - 1) / playing : 0.0);
        std::fflush(stderr);
        reported = at;
    };
    // A replay's pauses come from its recording, not from the window's focus.
    const bool followFocus = options.replayPath.empty();
    while (!LimitReached(options, frames, seconds, done) && !QuitAsked()) {
        const engine::WindowEvents ev =
            idle > 0.0 ? window->WaitEvents(idle) : window->PollEvents();
        if (ev.quit) break;
        if (ev.focusLost && !paused && followFocus) {
            paused = true;
            GameStep::Pause(scene, true);
        }
        if (ev.focusGained && paused && followFocus) {
            paused = false;
            GameStep::Pause(scene, false);
        }
        if (ev.redraw) renderer.Invalidate();
        const auto now = Clock::now();
        if (idle > 0.0) pacer.Restart(now);
        if (frames == 1) playStart = now;
        const bool backToBack = idle <= 0.0 && frames > 0;
        const float spacing = std::chrono::duration<float>(now - last).count();
        const float dt = options.fixedStep ? kFrameSeconds : spacing;
        last = now;
        // The frame's logic has just ended with the UI's layout.
        GameStep::Frame(scene, dt, [&] {
            engine::FrameRenderer::Render(scene, renderer, /*laidOut=*/true);
            renderer.EndFrame();
        });
        // The schedule starts after the first frame: frames rushed to make up for the art's
        // painting would only be a burst after the opening.
        if (++frames == 1) pacer.Restart(Clock::now());
        seconds += dt;
        if (renderer.presented()) StartupMarks::Mark("first picture");
        if (frames == 1 && options.frameStats)
            std::fprintf(stderr, "domino: start-up: %s\n", StartupMarks::Summary().c_str());
        if (options.frameStats && now - reported >= std::chrono::seconds(5)) report(now);
        times.Frame(spacing, backToBack, renderer.presented());
        if (renderer.presented()) {
            loopPace.Drawn(std::chrono::duration<double>(now - lastDrawn).count(),
                           renderer.stats().moved);
            lastDrawn = now;
        } else {
            loopPace.Unchanged();
        }
        // Nothing new on screen and no input: sleep until something is due, at most the
        // longest frame game time takes in one step, so that game time keeps up with the clock.
        // A new picture with nothing but endless loops moving: their own pace.
        idle = 0.0;
        if (onDemand && !ev.any) {
            const auto next = engine::FrameDemand::NextFrame(scene, loopPace.seconds());
            if (!renderer.presented())
                idle = std::min<double>(next.seconds, engine::Time::maximumDeltaTime());
            else if (next.loops || next.seconds <= engine::FrameDemand::kLoopSeconds)
                idle = next.seconds;
        }
        // An answer from the network is handed over at the next frame: keep looking for it.
        if (idle > 0.0 && engine::WebRequest::ActiveCount() > 0) idle = std::min(idle, 1.0 / 60.0);
        if (idle > 0.0) continue;
        // Frames in a row keep to 60 a second on average (present may already wait for the
        // display; then this hardly sleeps).
        std::this_thread::sleep_until(pacer.Next(Clock::now()));
    }
    if (options.frameStats) report(Clock::now());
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
    for (int64_t i = 0; i < frames && !QuitAsked(); ++i) {
        // The last frame is drawn as the player would see it: after the logic, before the end
        // of the frame.
        GameStep::Frame(scene, kFrameSeconds, [&] {
            if (i != frames - 1) return;
            engine::FrameRenderer::Render(scene, *renderer, /*laidOut=*/true);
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
