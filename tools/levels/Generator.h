// Makes a level: a layout, then faces chosen along a random line of play so that the line wins
// under the board's rules, then a deck of that line's draws plus some spare tiles.
#pragma once

#include <optional>

#include "BoardSim.h"
#include "Layouts.h"

namespace levels {

struct LevelPlan {
    int level = 1;
    LayoutSpec layout;
    int designs = 4;         // face designs used (the first n of the theme)
    float drawShare = 0.1f;  // how often the planned line draws instead of taking
    int spareDeck = 4;       // deck tiles beyond the planned draws
    int doorShare = 0;       // percent of tiles that are doors
    int breadPairs = 0;
    bool firstMoveDraws = false;  // the first hand matches nothing: the player must draw
};

struct Generated {
    LevelData data;
    WinningLine line;
};

class Generator {
public:
    // Tries seeds from plan.layout.seed on until the planned line replays as a win.
    static std::optional<Generated> Make(const LevelPlan& plan, const SimRules& rules,
                                         int attempts = 300);
    // The plan of each shipped level, rising in size, depth and variety.
    static LevelPlan PlanFor(int level);
};

}  // namespace levels
