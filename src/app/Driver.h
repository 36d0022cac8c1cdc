// Scripted play: one JSON command per line in, one JSON answer per line out, so that tools,
// tests and bug reports can play the real game. Time moves only when a command moves it.
//
// Answers are {"ok":true,"frame":F,...} or {"ok":false,"error":"..."}; a command's "id", when
// given, comes back in its answer. Points are in the 1080x1920 reference screen with the origin
// at the TOP left and y down, like a screenshot; answers give points the same way.
#pragma once

#include <cstdio>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/BusySignals.h"

namespace engine {
class Scene;
}

namespace app {

class Driver {
public:
    // Frames at most one `settle` runs: 30 s of game time. Besides what the game's parts
    // register, `settle` waits for the board to take taps, for the routines of the board, its
    // tiles and the showing screens, and for every tween that has an end (endless loops, such
    // as a button's idle pulse, never settle and are not waited for).
    static constexpr int kSettleFrames = 1800;
    // Frames at most one `frames` or `wait` runs, so that a typo cannot hang a tool for hours.
    static constexpr int64_t kMaxFrames = 1'000'000;

    explicit Driver(engine::Scene& scene);

    // The answer to one command line (without its newline); empty for a blank line.
    std::string Handle(std::string_view line);
    // True once the quit step has run (a quit command, or the game asked to quit).
    bool finished() const { return m_Finished; }
    // Answers each line of `in` on `out` until a quit or the end of the input; the end of the
    // input runs the quit step too. Returns the exit code.
    int Run(std::istream& in, std::FILE* out);

    // Writes a PNG of the current frame; the program sets it when it can render.
    using Screenshotter = std::function<bool(const std::string& path, std::string& error)>;
    void set_screenshotter(Screenshotter s) { m_Screenshotter = std::move(s); }

private:
    struct Commands;
    void Step(int64_t frames);
    void QuitStep();

    engine::Scene& m_Scene;
    Screenshotter m_Screenshotter;
    // What `settle` waits for besides the signals the game's parts register themselves.
    std::vector<engine::BusySignals::Scoped> m_Signals;
    bool m_Finished = false;
};

}  // namespace app
