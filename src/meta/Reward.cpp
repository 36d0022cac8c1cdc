// Paying rewards.
#include "meta/Reward.h"

#include "data/PlayerSecret.h"

namespace Kavro {

bool Reward::PayTo(PlayerSecret& player) const {
    switch (typeReward) {
        case BonusDataReward::Gold:
            player.AddGold(rewardAmount);
            return true;
        case BonusDataReward::UndoHelper:
            player.undoHelperCount += rewardAmount;
            return true;
        case BonusDataReward::AddTileHelper:
            player.addTileHelperCount += rewardAmount;
            return true;
        case BonusDataReward::GoldTileHelper:
            player.goldTileHelperCount += rewardAmount;
            return true;
    }
    return false;
}

}  // namespace Kavro
