// The arithmetic of the win screen's reward: the base coins of a win, the multiplied payout,
// and the labels of the multiplier wheel.
#pragma once

#include <string>
#include <vector>

namespace Kavro {

class WinPayout {
public:
    // The coins a win offers: the fixed reward plus a bonus for every tile left in the deck.
    static int EndLevelGold(int coinRewardEndGame, int coinPerTileOnDeck, int tilesInDeck);
    // valueBonus x endLevelGoldGet in single precision, rounded to the nearest whole number,
    // halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static int FinalCoinBonus(float valueBonus, int endLevelGoldGet);
    // "x" and the multiplier without a trailing ".0": "x2", "x2.5".
    static std::string WheelLabel(float value);
    // The multiplier of each wheel segment, in the order the selector sweeps them.
    static const std::vector<float>& WheelValues();
};

}  // namespace Kavro
