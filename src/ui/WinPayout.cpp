// Win reward arithmetic.
#include "ui/WinPayout.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>

namespace Kavro {

int WinPayout::EndLevelGold(int coinRewardEndGame, int coinPerTileOnDeck, int tilesInDeck) {
    return coinRewardEndGame + coinPerTileOnDeck * std::max(0, tilesInDeck);
}

int WinPayout::FinalCoinBonus(float valueBonus, int endLevelGoldGet) {
    const float product = valueBonus * static_cast<float>(endLevelGoldGet);
    // nearbyint honours the rounding mode; ties go to even only under the default mode, so set
    // it for the call rather than trust whatever a library left behind.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(product);
    std::fesetround(saved);
    return static_cast<int>(rounded);
}

std::string WinPayout::WheelLabel(float value) {
    char text[32];
    const float whole = std::round(value);
    if (std::fabs(value - whole) < 1e-4f)
        std::snprintf(text, sizeof text, "x%d", static_cast<int>(whole));
    else
        std::snprintf(text, sizeof text, "x%g", static_cast<double>(value));
    return text;
}

const std::vector<float>& WinPayout::WheelValues() {
    static const std::vector<float> kValues = {2.0f, 3.0f, 2.5f, 5.0f, 2.5f, 3.0f, 2.0f};
    return kValues;
}

}  // namespace Kavro
