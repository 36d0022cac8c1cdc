// An icon slot of the in-game screen that shows a streak reward's type: one icon per type,
// the one showing, and a hidden flag. Its look and flights come with the screens work; this
// keeps which icon shows and runs the completion at the moments the flights would end.
#pragma once

#include <functional>

#include "framework/_BaseBehaviour.h"
#include "meta/BonusDataReward.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace Kavro {

class StreakRewardHolder : public _BaseBehaviour {
public:
    engine::GameObject* goldIcon = nullptr;
    engine::GameObject* undoIcon = nullptr;
    engine::GameObject* bonusTileIcon = nullptr;
    engine::GameObject* goldenTileIcon = nullptr;
    engine::GameObject* currentIcon = nullptr;
    bool hidden = false;

    void SetRewardImage(BonusDataReward rewardType, bool haveAnim, bool moveOnShow,
                        engine::Vector3 moveStartPos, std::function<void()> onComplete);
    void HideRewardImage();
    // The icon of that type, or null for a type outside the four.
    engine::GameObject* getRewardImage(BonusDataReward rewardType) const;
};

}  // namespace Kavro
