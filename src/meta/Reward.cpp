// Paying rewards.
#include "meta/Reward.h"

#include "data/PlayerSecret.h"
#include "data/Wallet.h"

namespace Kavro {

// Turns a reward into one Wallet call chosen by its type, passing rewardAmount on unchanged; a
// type value that matches no case falls past the switch, leaves the record as it was and returns
// false.
bool Reward::PayTo(PlayerSecret& player) const {
    switch (typeReward) {
        case BonusDataReward::Gold:
            Wallet::GrantGold(player, rewardAmount);
            return true;
        case BonusDataReward::UndoHelper:
            Wallet::GrantHelper(player, HelperKind::Undo, rewardAmount);
            return true;
        case BonusDataReward::AddTileHelper:
            Wallet::GrantHelper(player, HelperKind::AddTile, rewardAmount);
            return true;
        case BonusDataReward::GoldTileHelper:
            Wallet::GrantHelper(player, HelperKind::GoldTile, rewardAmount);
            return true;
    }
    return false;
}

}  // namespace Kavro
