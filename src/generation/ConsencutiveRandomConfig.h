// How many deck draws in a row may give no play before the deck is steered towards a playable
// tile, by level: ranges first, then a cycle for the levels beyond them.
#pragma once

#include <string>
#include <vector>

#include "generation/DefaultLevelConsencutiveRandomCount.h"
#include "generation/DefineLevelPollRandom.h"

namespace Kavro {

class ConsencutiveRandomConfig {
public:
    std::vector<DefaultLevelConsencutiveRandomCount> listDefaultData;
    std::vector<DefineLevelPollRandom> listDefineData;

    // The allowance for `level`; `canSame` tells whether a steered tile may be a double.
    // A level below 100 outside every range wraps into the cycle from its end (with a logged
    // warning) instead of reading before the list; an empty cycle gives 0 and an error.
    int GetMaxRandomValue(int level, bool& canSame) const;

    // Reads the asset; a broken file gives an empty config and problems "path: field: what".
    static ConsencutiveRandomConfig Load(const std::string& path, std::vector<std::string>& problems);
    static ConsencutiveRandomConfig Parse(const std::string& text, const std::string& path,
                                          std::vector<std::string>& problems);
};

}  // namespace Kavro
