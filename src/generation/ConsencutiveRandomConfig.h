// How many deck draws in a row may give no play before the deck is steered towards a playable
// tile, by level: ranges first, then a cycle for the levels beyond them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "generation/DefaultLevelConsencutiveRandomCount.h"
#include "generation/DefineLevelPollRandom.h"

namespace engine {
class JsonAsset;
}

namespace Kavro {

class ConsencutiveRandomConfig {
public:
    std::vector<DefaultLevelConsencutiveRandomCount> listDefaultData;
    std::vector<DefineLevelPollRandom> listDefineData;

    // The allowance for `level`; `canSame` tells whether a steered tile may be a double.
    // A level below 100 outside every range wraps into the cycle from its end (with a logged
    // warning) instead of reading before the list; an empty cycle gives 0 and an error.
    int GetMaxRandomValue(int level, bool& canSame) const;

    // assets/<name>.json; what the file does not say stays empty (problems are logged).
    static std::shared_ptr<ConsencutiveRandomConfig> Load(
        std::string_view name = "ConsencutiveRandomConfig");
    void Read(const engine::JsonAsset& json);
};

}  // namespace Kavro
