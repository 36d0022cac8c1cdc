// Random faces by level and reading a theme.
#include "generation/SquareDataConfig.h"

#include <set>

#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "generation/DeckDraw.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/json/JsonAsset.h"

namespace Kavro {

// Keeps a theme's designs in one vector and hands out pointers into it, by random draw or by
// index. Read clears and refills that vector, so pointers taken before a reload must not be used
// after it. Without a given level, the random draw uses the pooled player's level, or 1 when no
// player is registered.
const DominoSquareData* SquareDataConfig::GetRandomFace() const {
    const PlayerSecret* player = Pool::Get<PlayerSecret>();
    return GetRandomFace(player ? player->level : 1);
}

const DominoSquareData* SquareDataConfig::GetRandomFace(int level) const {
    if (listSquareData.empty()) return nullptr;
    // The smaller count keeps the draw inside a short theme: level 50 allows 9 designs, but with 6
    // loaded only indexes 0 to 5 are drawn.
    const int n = std::min(DeckDraw::RandomFaceCount(level), count());
    return &listSquareData[engine::Random::Range(0, n)];
}

const DominoSquareData* SquareDataConfig::At(int index) const {
    return index >= 0 && index < count() ? &listSquareData[index] : nullptr;
}

std::shared_ptr<SquareDataConfig> SquareDataConfig::Load(std::string_view name) {
    auto config = std::make_shared<SquareDataConfig>();
    config->Read(engine::JsonAsset::Open(name));
    return config;
}

void SquareDataConfig::Read(const engine::JsonAsset& json) {
    listSquareData.clear();
    json.Read("qMat", qMat);
    std::set<std::string> ids;
    for (const engine::JsonAsset& o : json.Array("listSquareData")) {
        DominoSquareData d;
        o.Read("id", d.id);
        o.Read("texture", d.textureName);
        o.Read("shareMat", d.shareMat);
        o.Read("special", d.special);
        o.Read("shape", d.shape);
        o.Read("color", d.color);
        // The insert both records the id and reports a repeat. A bad design is logged but still
        // added, so later designs keep their positions from the asset; size() is its zero-based
        // index because the push comes afterwards.
        if (d.id.empty() || !ids.insert(d.id).second)
            engine::Log::Error(json.path() + ": listSquareData: design " +
                               std::to_string(listSquareData.size()) +
                               " has an empty or repeated id; faces would match wrongly");
        listSquareData.push_back(d);
    }
    // A short theme is reported but stays loaded.
    if (count() < kMinDesigns)
        engine::Log::Error(json.path() + ": listSquareData: " + std::to_string(count()) +
                           " designs; a theme needs at least 10");
}

}  // namespace Kavro
