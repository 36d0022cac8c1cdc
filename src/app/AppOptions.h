// The command line of `domino`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::optional<uint32_t> seed;
    bool software = false;
    int windowWidth = 0, windowHeight = 0;  // window points; 0: half the reference screen
    bool frameStats = false;                // the window's frame counts and pace at the end
    // The wall clock fixed at start, as local time ("2026-01-05T23:59:30", optionally with
    // "Z" or an offset such as "+01:00"); it then moves with the frames.
    std::string clock;
    bool driver = false;
    std::string recordPath;
    std::string replayPath;
    // Frames run at exactly 1/60 s, also in a window: recordings and replays need it.
    bool fixedStep = false;
    std::string screenshot;  // PNG path: render headless with the software renderer
    // Size in pixels of the screenshot and the driver's screenshots; 0 for the reference
    // screen. The logical screen takes its shape.
    int width = 0;
    int height = 0;
    bool demo = false;  // the sample table instead of the game
    // Stores the consent answer before the start, as if the player had accepted it on an
    // earlier run, so that tools and scripts start past the consent screen.
    bool acceptConsent = false;
};

}  // namespace app
