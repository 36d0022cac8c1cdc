// The coin flight: coins burst out around a point and fly one after another into a gold
// counter, which counts up as each lands.
#pragma once

#include <functional>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kavro {

class EffectCoinClaim : public _BaseBehaviour {
public:
    static constexpr const char* ANIM_ID = "InGameCoinGroups";

    // Their number caps how many coins fly.
    std::vector<engine::Ref<engine::ui::Image>> effectCoins;
    engine::Ref<engine::GameObject> EffectCoins;
    float velocityCoinMove = 10.0f;
    float allTimeSpawn = 0.3f;

    void SpawnEffect(engine::Vector2 posSpawn, engine::ui::Text* txtMainMoney,
                     engine::Vector2 posEnd, int moneyAdd, int endMoney,
                     std::function<void()> callback, bool spawnFromBelow);

    // A world point in the coin container's space, where coins are anchored.
    engine::Vector2 SpaceOf(engine::Vector3 worldPos) const;
};

}  // namespace Kavro
