// domino: the game, in a window or headless, played by hand, by the driver or by a replay.
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/AppOptions.h"
#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/FrameLoop.h"
#include "app/GameStep.h"
#include "app/Recorder.h"
#include "app/Replayer.h"
#include "app/TempFolder.h"
#include "art/DemoBoard.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/time/Clock.h"
#include "scene/GameScene.h"

namespace {

// A data folder larger than this is left out of a recording.
constexpr size_t kMaxSnapshotBytes = 16u << 20;

int Fail(const std::string& message) {
    std::fprintf(stderr, "domino: %s\n", message.c_str());
    return 2;
}

// The driver's answers and a replay's result own standard output; anything else the process
// prints there goes to standard error instead, so that it cannot break a reader's protocol.
std::FILE* TakeStdout() {
    std::fflush(stdout);
    const int answers = dup(STDOUT_FILENO);
    if (answers < 0) return stdout;
    dup2(STDERR_FILENO, STDOUT_FILENO);
    std::FILE* f = fdopen(answers, "w");
    return f ? f : stdout;
}

// Makes a renderer the one that measures and draws, until the end of the run.
struct ActiveRenderer {
    explicit ActiveRenderer(engine::Renderer* r) {
        if (r) engine::Renderer::SetActive(r);
    }
    ~ActiveRenderer() { engine::Renderer::SetActive(nullptr); }
    ActiveRenderer(const ActiveRenderer&) = delete;
    ActiveRenderer& operator=(const ActiveRenderer&) = delete;
};

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions options;
    CLI::App cli{"Domino Puzzle: take free tiles from layered boards by matching faces.", "domino"};
    cli.add_flag("--headless", options.headless, "Run without a window, at fixed 1/60 s frames");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option(
        "--data-dir", options.dataDir,
        "Folder for saved data (default: the XDG data folder; for --driver and --replay a "
        "fresh temporary folder)");
    auto* seedOption = cli.add_option("--seed", options.seed, "Seed of the random generator");
    auto* clockOption = cli.add_option(
        "--clock", options.clock,
        "Fix the wall clock at this local time (2026-01-05T23:59:30, optionally with Z or "
        "+hh:mm); it then moves with the frames");
    cli.add_flag("--software", options.software, "Use the software renderer in the window");
    auto* driver =
        cli.add_flag("--driver", options.driver,
                     "Scripted play: JSON commands on standard input, answers on standard output");
    auto* record =
        cli.add_option("--record", options.recordPath,
                       "Record the seed, the clock and every input with its frame to this file");
    cli.add_option("--replay", options.replayPath,
                   "Play a recording back and check that it reaches the same state")
        ->excludes(record)
        ->excludes(seedOption)
        ->excludes(clockOption);
    cli.add_option("--screenshot", options.screenshot,
                   "Render the frame after --frames N (default 1) headless to this PNG file");
    std::string size;
    cli.add_option("--size", size,
                   "Window or screenshot size in pixels, such as 1600x900 (default: 540x960 "
                   "window, 1080x1920 screenshot)")
        ->excludes(record)
        ->excludes("--replay");
    cli.add_flag("--demo", options.demo, "Show the sample table instead of the game");
    bool showVersion = false;
    cli.add_flag("--version", showVersion, "Print the version and exit");
    CLI11_PARSE(cli, argc, argv);
    if (options.driver && !options.headless) return Fail("--driver needs --headless");
    if (!size.empty()) {
        char x = 0;
        std::istringstream in(size);
        if (!(in >> options.width >> x >> options.height) || x != 'x' || !in.eof() ||
            options.width < 64 || options.height < 64 || options.width > 8192 ||
            options.height > 8192)
            return Fail("--size must be WIDTHxHEIGHT in pixels, 64 to 8192 each, not " + size);
        // Before the scene wakes, so that the first level is framed for this shape.
        engine::Screen::FitTo(options.width, options.height);
    }
    (void)driver;

    if (showVersion) {
        std::printf("%s %s\n", engine::Application::productName().c_str(),
                    engine::Application::version().c_str());
        return 0;
    }

    std::string error;
    std::unique_ptr<app::Replayer> replayer;
    if (!options.replayPath.empty()) {
        replayer = app::Replayer::Load(options.replayPath, error);
        if (!replayer) return Fail(error);
    }

    // The data folder. Scripted and replayed runs start from a folder of their own, never from
    // the player's saved game.
    std::unique_ptr<app::TempFolder> tempData;
    if (!options.dataDir.empty()) {
        if (replayer) {
            std::error_code ec;
            if (std::filesystem::exists(options.dataDir, ec) &&
                !std::filesystem::is_empty(options.dataDir, ec))
                return Fail(
                    "--replay writes the recorded saved game into --data-dir, which must be "
                    "empty: " +
                    options.dataDir);
        }
        engine::Application::set_persistentDataPath(options.dataDir);
    } else if (options.driver || replayer) {
        tempData = app::TempFolder::Create("domino-");
        if (!tempData) return Fail("cannot make a temporary data folder");
        engine::Application::set_persistentDataPath(tempData->path());
    }
    if (replayer &&
        !replayer->header().data.Restore(engine::Application::persistentDataPath(), error))
        return Fail(error);

    // Chance and time: from the recording, the command line, or (recording) fixed at start.
    const uint32_t seed = replayer
                              ? replayer->header().seed
                              : options.seed.value_or(static_cast<uint32_t>(
                                    std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::InitState(seed);
    app::ClockSetting clock{engine::Clock::UtcNow(), engine::Clock::LocalOffsetMinutes()};
    if (replayer) {
        clock = replayer->header().clock;
    } else if (!options.clock.empty()) {
        const auto parsed = app::ClockSetting::Parse(options.clock);
        if (!parsed)
            return Fail("--clock must be a local time such as 2026-01-05T23:59:30, not " +
                        options.clock);
        clock = *parsed;
    }
    if (replayer || !options.clock.empty() || !options.recordPath.empty()) clock.Apply();
    options.fixedStep = replayer || !options.recordPath.empty();

    // Text is measured by the active renderer, and the UI's layout follows it. Driver sessions
    // measure as a window and a screenshot do, so that the rectangles they report are the ones
    // drawn; a replay measures as its recording did.
    const bool sdlText =
        !options.headless || options.driver || (replayer && replayer->header().renderer == "sdl");
    if (replayer && !options.headless && replayer->header().renderer != "sdl")
        engine::Log::Warning(
            "this recording was made headless; a window measures text differently, so replay "
            "it with --headless to reach the same state");
    std::unique_ptr<engine::SdlRenderer> offscreen;
    if (options.headless && sdlText) {
        offscreen = engine::SdlRenderer::CreateSoftware(
            options.width > 0 ? options.width : engine::Screen::kReferenceWidth,
            options.height > 0 ? options.height : engine::Screen::kReferenceHeight);
        if (!offscreen) return Fail("no software renderer for the driver or the replay");
    }
    const ActiveRenderer active(offscreen.get());

    std::unique_ptr<app::Recorder> recorder;
    if (!options.recordPath.empty()) {
        app::RecordHeader header{
            engine::Application::version(), seed, clock, sdlText ? "sdl" : "null", {}};
        std::string warning;
        header.data = app::DataSnapshot::Capture(engine::Application::persistentDataPath(),
                                                 kMaxSnapshotBytes, warning);
        if (!warning.empty()) engine::Log::Warning(warning);
        recorder = app::Recorder::Open(options.recordPath, header, error);
        if (!recorder) return Fail(error);
    }

    std::FILE* answers = options.driver || replayer ? TakeStdout() : stdout;
    engine::Scene scene;
    if (options.demo)
        scene.Load([](engine::Scene& s) { art::DemoBoard::Build(s, 60); });
    else
        scene.Load(scene::BuildGameScene);
    if (recorder) recorder->Attach(scene);

    int code = 0;
    if (replayer) {
        replayer->Attach(scene);
        const auto done = [&] { return replayer->Done(); };
        code = options.headless ? app::FrameLoop::RunHeadless(scene, options, done)
                                : app::FrameLoop::RunWindow(scene, options, done);
        if (code != 0) return code;
        if (engine::Application::quitRequested() && !replayer->Done()) replayer->QuitEarly();
        std::fprintf(answers, "%s\n", replayer->ResultLine().c_str());
        std::fflush(answers);
        code = replayer->Done() && !replayer->divergedAt() ? 0 : 1;
        replayer->Detach();
    }
    if (options.driver) {
        app::Driver d(scene);
        d.set_screenshotter([&](const std::string& path, std::string& failure) {
            engine::FrameRenderer::Render(scene, *offscreen);
            engine::PixelBuffer pixels;
            const bool ok = offscreen->ReadPixels(pixels) && engine::PngFile::Write(pixels, path);
            offscreen->EndFrame();
            if (!ok) failure = "could not write " + path;
            return ok;
        });
        const int driverCode = d.Run(std::cin, answers);
        return code != 0 ? code : driverCode;
    }
    if (!options.screenshot.empty() && !replayer) {
        code = app::FrameLoop::RunScreenshot(scene, options);
    } else if (!replayer) {
        code = options.headless ? app::FrameLoop::RunHeadless(scene, options)
                                : app::FrameLoop::RunWindow(scene, options);
        if (code == 2) return code;  // no window: nothing ran
    }
    app::GameStep::Quit(scene);
    return code;
}
