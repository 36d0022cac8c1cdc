// The in-game overlay as the board and the game flow drive it: helper stock, the streak bar,
// the streak reward icons, the add-tiles button. It keeps what it was told so that tests and
// the log can see it; drawing it comes with the screens work.
#pragma once

#include <functional>

#include "framework/Pool.h"
#include "meta/BonusDataReward.h"
#include "ui/ScreenUI.h"

namespace Kavro {

class StreakRewardHolder;

class ScreenInGame : public ScreenUI {
public:
    StreakRewardHolder* currentRewardImage = nullptr;
    StreakRewardHolder* nextRewardImage = nullptr;

    // What the overlay shows now.
    int shownStreak = 0;
    bool addTileButtonShown = false;
    int helperRefreshes = 0;

    void LocateScreen() override { Pool::Set<ScreenInGame>(this); }
    void UpdateHelper() { ++helperRefreshes; }
    void SetGoldTopBar() {}
    // The add-tiles button offers itself from level 2 on, once the deck is empty.
    void SetStatusAddTileHelper(bool stt);
    void SetupBonusStreakBar(int currentStreak) { shownStreak = currentStreak; }
    // The icons of the current and the next streak reward.
    void UpdateStreakRewardImage(bool isUiSetup);
    // The helper icon flies to its button; then `onComplete` runs and the stock is refreshed.
    void AddHelperFromStreakAnim(BonusDataReward rewardType, bool hideOnDone,
                                 std::function<void()> onComplete);
};

}  // namespace Kavro
