// Miss allowances by level, and reading them from their asset.
#include "generation/ConsencutiveRandomConfig.h"

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace Kavro {

// Turns a level into a miss allowance and a flag for doubles, using two tables that Read fills
// from JSON. The ranges are searched in list order and the first match wins, so order decides
// where ranges overlap. A level that no range covers picks an entry of the cycle instead.
int ConsencutiveRandomConfig::GetMaxRandomValue(int level, bool& canSame) const {
    for (const auto& d : listDefaultData) {
        if (d.minLevel <= level && level <= d.maxLevel) {
            canSame = true;
            return d.maxValueRandomSame;
        }
    }
    const int n = static_cast<int>(listDefineData.size());
    if (n == 0) {
        engine::Log::Error("ConsencutiveRandomConfig: no cycle for level " + std::to_string(level));
        canSame = true;
        return 0;
    }
    // The cycle starts at level 100: with 7 entries, level 115 gives 15 % 7 = 1. The remainder
    // keeps the sign of the dividend, so level 95 gives -5, and adding n once makes it 2.
    int index = (level - 100) % n;
    if (index < 0) {
        engine::Log::Warning("ConsencutiveRandomConfig: level " + std::to_string(level) +
                             " is in no range; using the cycle");
        index += n;
    }
    // Position in the list picks the entry; idOrder plays no part.
    const DefineLevelPollRandom& d = listDefineData[index];
    canSame = !d.blockTileSameFace;
    return d.maxValueRandomSame;
}

std::shared_ptr<ConsencutiveRandomConfig> ConsencutiveRandomConfig::Load(std::string_view name) {
    auto config = std::make_shared<ConsencutiveRandomConfig>();
    config->Read(engine::JsonAsset::Open(name));
    return config;
}

void ConsencutiveRandomConfig::Read(const engine::JsonAsset& json) {
    // Both lists are emptied first so that a repeated Read replaces the old rows instead of
    // appending to them.
    listDefaultData.clear();
    listDefineData.clear();
    for (const engine::JsonAsset& o : json.Array("listDefaultData")) {
        DefaultLevelConsencutiveRandomCount d;
        o.Read("minLevel", d.minLevel);
        o.Read("maxLevel", d.maxLevel);
        o.Read("maxValueRandomSame", d.maxValueRandomSame);
        listDefaultData.push_back(d);
    }
    for (const engine::JsonAsset& o : json.Array("listDefineData")) {
        DefineLevelPollRandom d;
        o.Read("idOrder", d.idOrder);
        o.Read("maxValueRandomSame", d.maxValueRandomSame);
        o.Read("blockTileSameFace", d.blockTileSameFace);
        listDefineData.push_back(d);
    }
}

}  // namespace Kavro
