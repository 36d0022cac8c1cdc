// domino: the game, in a window or headless.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include "app/AppOptions.h"
#include "app/FrameLoop.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "scene/GameScene.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    CLI::App cli{"Domino Puzzle: take free tiles from layered boards by matching faces.", "domino"};
    cli.add_flag("--headless", options.headless, "Run without a window, at fixed 1/60 s frames");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for saved data (default: the XDG data folder)");
    cli.add_option("--seed", options.seed, "Seed of the random generator");
    cli.add_flag("--software", options.software, "Use the software renderer in the window");
    bool showVersion = false;
    cli.add_flag("--version", showVersion, "Print the version and exit");
    CLI11_PARSE(cli, argc, argv);

    if (showVersion) {
        std::printf("%s %s\n", engine::Application::productName().c_str(),
                    engine::Application::version().c_str());
        return 0;
    }
    if (!options.dataDir.empty()) engine::Application::set_persistentDataPath(options.dataDir);
    const auto seed = options.seed.value_or(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::InitState(seed);

    engine::Scene scene;
    scene.Load(scene::BuildGameScene);
    return options.headless ? app::FrameLoop::RunHeadless(scene, options)
                            : app::FrameLoop::RunWindow(scene, options);
}
