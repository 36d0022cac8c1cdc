// Plans the shipped levels past the first ones: which layout each level uses (every layout in
// turn, never the same twice running, larger as the levels rise), its size, its door and bread
// tiles, and then tunes its deck until the bot's win share lands on the difficulty curve.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Generator.h"

namespace levels {

struct TunedLevel {
    LevelPlan plan;
    Generated made;  // made.data carries the measured difficulty figures
};

class LevelPlanner {
public:
    // Levels whose plans are the first ones the game shipped with; the rest are planned here.
    static bool KeepsFirstPlan(int level);
    // Every layout the planner uses, by name.
    static std::vector<std::string> LayoutNames();
    // The layout name of level `level` (from level 11 on, and level 3).
    static std::string LayoutFor(int level);
    static LevelPlan PlanFor(int level);
    // Tries decks (spare tiles, face designs) and seeds until the bot's win share is within the
    // curve's tolerance of its target and at least `minShare`; the closest try otherwise.
    static std::optional<TunedLevel> Tune(const LevelPlan& plan, const SimRules& rules,
                                          int botPlays, double minShare);
};

}  // namespace levels
