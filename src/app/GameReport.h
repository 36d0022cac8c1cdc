// What the driver reports about the game: the player's progress and helper stocks, the screens
// (the one with the focus and every one showing), the board, the saved player record, and the
// analytics traffic. Reads only: nothing here changes the game, so that
// asking never alters what a recording or a replay sees.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scene;
}

namespace app {

class GameReport {
public:
    // The answer of `state`.
    static nlohmann::ordered_json State(const engine::Scene& scene);
    // Busy signal: a routine of a showing screen runs (a fade, a count-up).
    static bool ScreensAnimating(const engine::Scene& scene);
    // The answer of `analytics`: every event the logging sink saw since start, in order.
    static nlohmann::ordered_json Analytics(const engine::Scene& scene);
    // The answer of `sounds`: every effect and music request since start, with its frame.
    static nlohmann::ordered_json Sounds(const engine::Scene& scene);
};

}  // namespace app
