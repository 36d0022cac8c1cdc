// Reads the three assets the rules come from.
#include "AssetRules.h"

#include <cstdio>

#include "framework/GameConfig.h"
#include "platform/json/JsonAsset.h"

namespace levels {

// Gathers the theme size, the miss table and the three tile rotations from JSON files, and hands
// them on as the rules for a given level. Load has to return true before RulesFor is used, as
// RulesFor only passes on what Load stored. Listed needs no Load and reads its own file afresh on
// each call.
bool AssetRules::Load() {
    const engine::JsonAsset theme = engine::JsonAsset::OpenFile(m_Assets + "/DefaultTheme.json");
    m_ThemeCount = static_cast<int>(theme.Array("listSquareData").size());
    m_Misses.Read(engine::JsonAsset::OpenFile(m_Assets + "/ConsencutiveRandomConfig.json"));
    Kavro::GameConfig config;
    config.Read(engine::JsonAsset::OpenFile(m_Assets + "/GameConfig.json"));
    // The members are filled before the checks below, so they hold the values read even when Load
    // returns false.
    m_Orientations = {config.horizontalTile, config.verticalTile, config.verticalRevertTile};
    if (m_ThemeCount < 10) {
        std::fprintf(stderr, "the theme holds %d designs; at least 10 are needed\n", m_ThemeCount);
        return false;
    }
    if (!(m_Orientations.horizontalTile == engine::Vector3::zero())) {
        std::fprintf(stderr, "horizontalTile must be the zero rotation\n");
        return false;
    }
    return true;
}

SimRules AssetRules::RulesFor(int level) const {
    return SimRules::For(level, m_ThemeCount, m_Misses, m_Orientations);
}

std::vector<std::string> AssetRules::Listed() const {
    std::vector<std::string> names;
    engine::JsonAsset::OpenFile(m_Assets + "/ListLevelConfig.json").Read("listLevelConfig", names);
    // An entry "A1" becomes the assets folder followed by "/levels/A1.json". Whether that file
    // exists is not checked here.
    for (auto& n : names) n = m_Assets + "/levels/" + n + ".json";
    return names;
}

}  // namespace levels
