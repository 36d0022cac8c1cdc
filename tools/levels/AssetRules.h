// The rules the level tool plays by, read from the game's assets: the theme's design count,
// the deck's miss allowance by level, the hand's orientations; and the listed level files.
#pragma once

#include <string>
#include <vector>

#include "BoardSim.h"
#include "generation/ConsencutiveRandomConfig.h"

namespace levels {

class AssetRules {
public:
    explicit AssetRules(std::string assets) : m_Assets(std::move(assets)) {}

    // False, with the reason on standard error, when the assets cannot carry proven levels.
    bool Load();
    SimRules RulesFor(int level) const;
    // The listed level files, in level order.
    std::vector<std::string> Listed() const;
    const std::string& assets() const { return m_Assets; }

private:
    std::string m_Assets;
    int m_ThemeCount = 0;
    Kavro::ConsencutiveRandomConfig m_Misses;
    Kavro::TileOrientations m_Orientations;
};

}  // namespace levels
