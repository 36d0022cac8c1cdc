// domino: the game, in a window or headless, played by hand, by the driver or by a replay.
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/AppOptions.h"
#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/FrameLoop.h"
#include "app/GameStep.h"
#include "app/Recorder.h"
#include "app/Replayer.h"
#include "app/StartupMarks.h"
#include "app/TempFolder.h"
#include "art/DemoBoard.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/QuitSignals.h"
#include "platform/app/Random.h"
#include "platform/app/sdl/GlWarmUp.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Clock.h"
#include "scene/GameScene.h"
#include "services/IConsentService.h"

namespace {

// A data folder larger than this is left out of a recording.
constexpr size_t kMaxSnapshotBytes = 16u << 20;

// Set for --replay, whose reader expects one JSON line on standard output however it ends.
bool s_AnswerFailures = false;

int Fail(const std::string& message) {
    std::fprintf(stderr, "domino: %s\n", message.c_str());
    if (s_AnswerFailures) {
        std::fprintf(stdout, "%s\n", app::Replayer::FailureLine(message).c_str());
        std::fflush(stdout);
    }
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

// The command line into `options`; a value when the program is done (help, version, a bad
// command line) with its exit code.
std::optional<int> ParseOptions(int argc, char** argv, app::AppOptions& options) {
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
    cli.add_flag("--frame-stats", options.frameStats,
                 "In a window, print every five seconds and at the end how many frames it drew "
                 "and at what pace");
    std::string windowSize;
    cli.add_option("--window-size", windowSize, "Window size in points, WIDTHxHEIGHT")
        ->check([](const std::string& v) {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            return std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' &&
                           w > 0 && h > 0 && w <= 16384 && h <= 16384
                       ? std::string()
                       : "must be WIDTHxHEIGHT, such as 1080x1920";
        });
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
                   "Size in pixels, WIDTHxHEIGHT, of the screenshot and of the driver's "
                   "screenshots (default 1080x1920); the game's screen takes its shape")
        ->check([](const std::string& v) {
            int w = 0, h = 0;
            char x = 0, rest = 0;
            return std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' &&
                           w >= 64 && h >= 64 && w <= 8192 && h <= 8192
                       ? std::string()
                       : "must be WIDTHxHEIGHT, 64 to 8192 each, such as 1600x900";
        })
        ->excludes(record)
        ->excludes("--replay");
    cli.add_flag("--demo", options.demo, "Show the sample table instead of the game");
    cli.add_flag("--accept-consent", options.acceptConsent,
                 "Start as if the player had accepted the data-use terms before (tools and "
                 "scripts); without it a fresh data folder starts on the consent screen")
        ->excludes("--replay");
    bool showVersion = false;
    cli.add_flag("--version", showVersion, "Print the version and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!windowSize.empty())
        std::sscanf(windowSize.c_str(), "%dx%d", &options.windowWidth, &options.windowHeight);
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);
    // The screen's shape is known before the scene wakes, so that the first level is framed
    // for it; a recording or a replay keeps the reference screen.
    if (options.width > 0)
        engine::Screen::FitTo(options.width, options.height);
    else if (options.windowWidth > 0 && !options.headless && options.recordPath.empty() &&
             options.replayPath.empty())
        engine::Screen::FitTo(options.windowWidth, options.windowHeight);
    if (options.driver && !options.headless) return Fail("--driver needs --headless");
    if (showVersion) {
        std::printf("%s %s\n", engine::Application::productName().c_str(),
                    engine::Application::version().c_str());
        return 0;
    }
    return std::nullopt;
}

// The data folder. Scripted and replayed runs start from a folder of their own, never from
// the player's saved game; a replay then restores the recorded saved game into it.
bool SetUpDataFolder(const app::AppOptions& options, const app::Replayer* replayer,
                     std::unique_ptr<app::TempFolder>& tempData, std::string& error) {
    if (!options.dataDir.empty()) {
        if (replayer) {
            std::error_code ec;
            if (std::filesystem::exists(options.dataDir, ec) &&
                !std::filesystem::is_empty(options.dataDir, ec)) {
                error =
                    "--replay writes the recorded saved game into --data-dir, which must be "
                    "empty: " +
                    options.dataDir;
                return false;
            }
        }
        engine::Application::set_persistentDataPath(options.dataDir);
    } else if (options.driver || replayer) {
        tempData = app::TempFolder::Create("domino-");
        if (!tempData) {
            error = "cannot make a temporary data folder";
            return false;
        }
        engine::Application::set_persistentDataPath(tempData->path());
    }
    return !replayer ||
           replayer->header().data.Restore(engine::Application::persistentDataPath(), error);
}

// Chance and time: from the recording, the command line, or (recording) fixed at start.
bool SetUpSeedAndClock(app::AppOptions& options, const app::Replayer* replayer, uint32_t& seed,
                       app::ClockSetting& clock, std::string& error) {
    seed = replayer ? replayer->header().seed
                    : options.seed.value_or(static_cast<uint32_t>(
                          std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::InitState(seed);
    clock = {engine::Clock::UtcNow(), engine::Clock::LocalOffsetMinutes()};
    if (replayer) {
        clock = replayer->header().clock;
    } else if (!options.clock.empty()) {
        const auto parsed = app::ClockSetting::Parse(options.clock);
        if (!parsed) {
            error =
                "--clock must be a local time such as 2026-01-05T23:59:30, not " + options.clock;
            return false;
        }
        clock = *parsed;
    }
    if (replayer || !options.clock.empty() || !options.recordPath.empty()) clock.Apply();
    options.fixedStep = replayer || !options.recordPath.empty();
    return true;
}

// The recorder of --record, with the data folder as it is before the first frame; null when
// nothing is recorded or the file cannot be opened (then `error` says why).
std::unique_ptr<app::Recorder> OpenRecorder(const app::AppOptions& options, uint32_t seed,
                                            const app::ClockSetting& clock, bool sdlText,
                                            std::string& error) {
    if (options.recordPath.empty()) return nullptr;
    app::RecordHeader header{
        engine::Application::version(), seed, clock, sdlText ? "sdl" : "null", {}};
    std::string warning;
    header.data = app::DataSnapshot::Capture(engine::Application::persistentDataPath(),
                                             kMaxSnapshotBytes, warning);
    if (!warning.empty()) engine::Log::Warning(warning);
    return app::Recorder::Open(options.recordPath, header, error);
}

// Plays the loaded scene: the replay, then the driver, or else the screenshot or the frame
// loop; the exit code of the program.
int Run(engine::Scene& scene, const app::AppOptions& options, app::Replayer* replayer,
        engine::SdlRenderer* offscreen, std::FILE* answers,
        std::unique_ptr<engine::SdlWindow> window) {
    int code = 0;
    if (replayer) {
        replayer->Attach(scene);
        const auto done = [&] { return replayer->Done(); };
        code = options.headless
                   ? app::FrameLoop::RunHeadless(scene, options, done)
                   : app::FrameLoop::RunWindow(scene, options, done, std::move(window));
        if (code != 0) {
            std::fprintf(
                answers, "%s\n",
                app::Replayer::FailureLine("no window to replay in; try --headless").c_str());
            return code;
        }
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
                                : app::FrameLoop::RunWindow(scene, options, {}, std::move(window));
        if (code == 2) return code;  // no window: nothing ran
    }
    app::GameStep::Quit(scene);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    app::StartupMarks::Begin();
    app::AppOptions options;
    if (const auto done = ParseOptions(argc, argv, options)) return *done;
    // A frame loop ends on SIGTERM as on the player's quit, saving; the driver, which waits on
    // its input rather than running frames, is still ended by the signal at once.
    if (!options.driver) engine::QuitSignals::Install();
    // The window's OpenGL libraries load while the scene is built.
    if (!options.headless && !options.software && options.screenshot.empty())
        engine::GlWarmUp::Start();

    std::string error;
    std::unique_ptr<app::Replayer> replayer;
    s_AnswerFailures = !options.replayPath.empty();
    if (!options.replayPath.empty()) {
        replayer = app::Replayer::Load(options.replayPath, error);
        if (!replayer) return Fail(error);
    }
    std::unique_ptr<app::TempFolder> tempData;
    if (!SetUpDataFolder(options, replayer.get(), tempData, error)) return Fail(error);
    uint32_t seed = 0;
    app::ClockSetting clock;
    if (!SetUpSeedAndClock(options, replayer.get(), seed, clock, error)) return Fail(error);
    // Before the recorder takes the data folder, so that a replay starts past consent too.
    if (options.acceptConsent) {
        engine::PlayerPrefs::SetInt(Kavro::IConsentService::IS_ACCEPT_CONSENT, 1);
        if (!engine::PlayerPrefs::Save()) return Fail("cannot store the consent answer");
    }

    // Text is measured by the active renderer, and the UI's layout follows it: every run
    // measures with the font at the reference size, headless through an offscreen renderer,
    // so that a session plays the same in a window and headless. Only a replay of a recording
    // made with the fixed-advance measure of old measures that way again.
    const bool nullText = replayer && replayer->header().renderer == "null";
    const bool sdlText = !nullText;
    if (nullText && !options.headless)
        engine::Log::Warning(
            "this recording measured text with the fixed advance of older versions; a window "
            "measures with the font, so replay it with --headless to reach the same state");
    std::unique_ptr<engine::SdlRenderer> offscreen;
    if (options.headless && sdlText) {
        offscreen = engine::SdlRenderer::CreateSoftware(
            options.width > 0 ? options.width : engine::Screen::kReferenceWidth,
            options.height > 0 ? options.height : engine::Screen::kReferenceHeight);
        if (!offscreen) return Fail("no software renderer to measure text with");
    }
    const ActiveRenderer active(offscreen.get());

    std::unique_ptr<app::Recorder> recorder = OpenRecorder(options, seed, clock, sdlText, error);
    if (!recorder && !options.recordPath.empty()) return Fail(error);

    std::FILE* answers = options.driver || replayer ? TakeStdout() : stdout;
    // A window by hand shows the board before the sounds are made; recordings and replays in a
    // window make them first, so that they play the same every time. Headless, nothing could
    // play them: only their lengths are made, and those are the same in every run.
    if (options.headless)
        scene::MakeSoundsWithoutSamples();
    else if (!options.fixedStep)
        scene::SynthesizeSoundsInBackground();
    if (!options.headless) scene::PaintFirstArtAhead();
    // A window by hand shows reminders on the desktop; every other run only logs them.
    engine::sdk::LocalNotifications::set_useDesktop(
        !options.headless && options.replayPath.empty() && options.recordPath.empty());
    engine::Scene scene;
    const auto build = [&] {
        if (options.demo)
            scene.Load([](engine::Scene& s) { art::DemoBoard::Build(s, 60); });
        else
            scene.Load(scene::BuildGameScene);
        app::StartupMarks::Mark("scene");
    };
    // A window opens while a worker builds the scene: opening touches only SDL and the
    // display, building only the game, and nothing runs a frame before both are done.
    std::unique_ptr<engine::SdlWindow> window;
    if (!options.headless && options.screenshot.empty()) {
        std::thread builder(build);
        std::string ignored;  // the frame loop tries again and reports it
        window = app::FrameLoop::OpenWindow(options, ignored);
        builder.join();
    } else {
        build();
    }
    if (recorder) recorder->Attach(scene);
    return Run(scene, options, replayer.get(), offscreen.get(), answers, std::move(window));
}
