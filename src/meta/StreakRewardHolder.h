// An icon slot of the streak bar that shows one reward type, popping or flying in when it
// changes.
#pragma once

#include <functional>
#include <map>

#include "framework/_BaseBehaviour.h"
#include "meta/BonusDataReward.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace Kavro {

class StreakRewardHolder : public _BaseBehaviour {
public:
    engine::Ref<engine::GameObject> goldIcon;
    engine::Ref<engine::GameObject> undoIcon;
    engine::Ref<engine::GameObject> bonusTileIcon;
    engine::Ref<engine::GameObject> goldenTileIcon;
    // The icon showing, and whether the holder was hidden since.
    engine::Ref<engine::GameObject> currentIcon;
    bool hidden = false;

    // Shows the icon of `rewardType`. With `haveAnim` the icon shown before shrinks away
    // first, and the new one flies in from `moveStartPos` (a world point) with `moveOnShow`,
    // or pops up in place without it. `onComplete` runs once the new icon is in place.
    void SetRewardImage(BonusDataReward rewardType, bool haveAnim, bool moveOnShow,
                        engine::Vector3 moveStartPos, std::function<void()> onComplete);
    void HideRewardImage();
    // The icon of that type, or null for a type without one.
    engine::GameObject* getRewardImage(BonusDataReward rewardType) const;

private:
    void SetShowNewIcon(engine::GameObject* icon, bool haveAnim, bool moveOnShow,
                        engine::Vector3 moveStartPos, std::function<void()> onComplete);
    engine::Vector2 HomeOf(engine::GameObject* icon);

    std::map<const engine::GameObject*, engine::Vector2> m_Home;
};

}  // namespace Kavro
