// The helper icon that flies from the streak reward to its button; for the add-tile reward,
// tiles that fly to the deck instead.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Sequence;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace Kavro {

enum class BonusDataReward;

class EffectHelperClaim : public _BaseBehaviour {
public:
    std::vector<engine::Ref<engine::ui::Image>> effectImg;
    engine::Ref<engine::GameObject> undoTileIcon, bonusTileIcon, goldenTileIcon;
    engine::Ref<engine::GameObject> _currentObject;
    std::shared_ptr<engine::Sequence> _moveObjSequence;
    // Where the add-tile reward's tiles land, in this object's space: the last deck tile,
    // or the add-tile button when the deck is empty. Set by the in-game screen.
    std::function<engine::Vector2()> deckTarget;

    // A new flight kills the one before it, whose onComplete then never runs.
    void SpawnEffect(BonusDataReward rewardType, engine::Vector2 posSpawn, engine::Vector2 posEnd,
                     std::function<void()> onComplete);
    engine::Vector2 SpaceOf(engine::Vector3 worldPos) const;

private:
    void SpawnTiles(engine::Vector2 posSpawn, std::function<void()> onComplete);
};

}  // namespace Kavro
