// The per-run game record kept in Pool: A/B switches, the debug-reset flag and the level's
// start and end times. A fresh one replaces it whenever an A/B test is applied.
#pragma once

#include <cstdint>

#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace Kavro {

class Game {
public:
    // Set by the developer tools after a data reset: while set, the player record is not saved.
    bool isDebugReset = false;
    int32_t emptyData = 0;
    int32_t abVersion = 0;
    float timeDelayFullAds = 0;
    bool activeIAP = true;
    bool fastTileClick = true;
    engine::DateTime timeStartLevel;
    engine::DateTime timeEndLevel;

    // Whole seconds from the level's start to its end, truncated towards zero.
    int32_t TimeFinishLevel() const {
        return static_cast<int32_t>((timeEndLevel.Ticks() - timeStartLevel.Ticks()) /
                                    engine::DateTime::TicksPerSecond);
    }
    void SetTimeStartLevel() { timeStartLevel = engine::Clock::Now(); }
    void SetTimeEndLevel() { timeEndLevel = engine::Clock::Now(); }
};

}  // namespace Kavro
