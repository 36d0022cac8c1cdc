// The level templates in order: template k is level k + 1; levels past the list replay a
// template from the eleventh on, always the same one for the same level number.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/LevelData.h"
#include "platform/core/Template.h"

namespace Kavro {

class SquareDataConfig;

class ListLevelConfig {
public:
    // Past the list a level needs at least this many templates.
    static constexpr int kFirstReplayed = 10;

    std::vector<engine::Template> listLevelConfig;
    // The level files behind the templates (for tools and tests), same order.
    std::vector<std::shared_ptr<const LevelData>> levels;

    // The index of the template for `level`. Past the list this reseeds the shared random
    // generator with the level number, so the face draws that follow repeat too.
    int GetLevelIndex(int level) const;
    // The template for `level`; null when the list is empty.
    const engine::Template* GetLevelData(int level) const;

    // Reads assets/ListLevelConfig.json and every level file it names (assets/levels/<name>
    // .json). A level file that cannot be read is logged and left out.
    static std::shared_ptr<ListLevelConfig> Load(std::shared_ptr<const SquareDataConfig> theme,
                                                 const std::string& assetsFolder);
    void Add(std::shared_ptr<const LevelData> level, std::shared_ptr<const SquareDataConfig> theme);
};

}  // namespace Kavro
