// Which streak icon shows.
#include "meta/StreakRewardHolder.h"

#include "platform/core/GameObject.h"

namespace Kavro {

engine::GameObject* StreakRewardHolder::getRewardImage(BonusDataReward rewardType) const {
    switch (rewardType) {
        case BonusDataReward::Gold:
            return goldIcon;
        case BonusDataReward::UndoHelper:
            return undoIcon;
        case BonusDataReward::AddTileHelper:
            return bonusTileIcon;
        case BonusDataReward::GoldTileHelper:
            return goldenTileIcon;
    }
    return nullptr;
}

void StreakRewardHolder::SetRewardImage(BonusDataReward rewardType, bool /*haveAnim*/,
                                        bool /*moveOnShow*/, engine::Vector3 /*moveStartPos*/,
                                        std::function<void()> onComplete) {
    for (engine::GameObject* icon : {goldIcon, undoIcon, bonusTileIcon, goldenTileIcon})
        SetActive(icon, false);
    currentIcon = getRewardImage(rewardType);
    SetActive(currentIcon, true);
    hidden = false;
    if (onComplete) onComplete();
}

void StreakRewardHolder::HideRewardImage() {
    SetActive(currentIcon, false);
    hidden = true;
}

}  // namespace Kavro
