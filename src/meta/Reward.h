// A reward: how many of what. Paying it puts the goods into the player record.
#pragma once

#include <cstdint>

#include "meta/BonusDataReward.h"

namespace Kavro {

class PlayerSecret;

struct Reward {
    int32_t rewardAmount = 0;
    BonusDataReward typeReward = BonusDataReward::Gold;

    Reward() = default;
    Reward(int32_t amount, BonusDataReward type) : rewardAmount(amount), typeReward(type) {}

    // Gold or one of the three helper stocks grows by the amount; a type outside the four is
    // not paid. Returns whether anything was paid.
    bool PayTo(PlayerSecret& player) const;
};

}  // namespace Kavro
