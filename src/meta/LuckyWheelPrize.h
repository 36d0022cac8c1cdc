// The lucky-wheel spin as the player record keeps it: the spin's count and its drawn prize
// change together at the start and the prize leaves the record in the change that pays it, so
// a save at any moment holds a spin that is either paid or still to be paid, never half of one.
#pragma once

#include <optional>

#include "meta/Reward.h"

namespace Kavro {

class PlayerSecret;

class LuckyWheelPrize {
public:
    // Counts the spin, uses up the free spin when it is one, holds `prize` and asks for the
    // save.
    static void StartSpin(PlayerSecret& player, bool freeSpin, const Reward& prize);
    // The prize of a started spin that is not yet paid.
    static std::optional<Reward> Held(const PlayerSecret& player);
    // Pays the held prize and lets go of it in one change; false when none is held.
    static bool PayHeld(PlayerSecret& player);
};

}  // namespace Kavro
