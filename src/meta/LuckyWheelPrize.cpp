// Holding and paying the prize of a lucky-wheel spin.
#include "meta/LuckyWheelPrize.h"

#include "data/DataController.h"
#include "data/PlayerSecret.h"
#include "util/SaturatingAdd.h"

namespace Kavro {

// Keeps a spin's prize in the player record between the spin and its payout. StartSpin writes the
// prize and requests a save, Held reads it back, and PayHeld clears it and pays it once.
void LuckyWheelPrize::StartSpin(PlayerSecret& player, bool freeSpin, const Reward& prize) {
    player.timesSpinLuckyWheel = SaturatingAdd(player.timesSpinLuckyWheel, 1);
    if (freeSpin) player.haveFreeSpinLuckyWheel = false;
    player.luckyWheelPrizeAmount = prize.rewardAmount;
    player.luckyWheelPrizeType = static_cast<int32_t>(prize.typeReward);
    DataController::RequestSave();
}

std::optional<Reward> LuckyWheelPrize::Held(const PlayerSecret& player) {
    // An amount of 0 or less means no prize is held, whatever the type field says.
    if (player.luckyWheelPrizeAmount <= 0) return std::nullopt;
    return Reward(player.luckyWheelPrizeAmount,
                  static_cast<BonusDataReward>(player.luckyWheelPrizeType));
}

bool LuckyWheelPrize::PayHeld(PlayerSecret& player) {
    // Copied out before the fields are cleared, so a second call finds nothing to pay and returns
    // false.
    const std::optional<Reward> prize = Held(player);
    player.luckyWheelPrizeAmount = 0;
    player.luckyWheelPrizeType = 0;
    if (!prize) return false;
    prize->PayTo(player);
    DataController::RequestSave();
    return true;
}

}  // namespace Kavro
