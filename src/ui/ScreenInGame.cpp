// The overlay's state changes.
#include "ui/ScreenInGame.h"

#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "meta/StreakRewardHolder.h"

namespace Kavro {

void ScreenInGame::SetStatusAddTileHelper(bool stt) {
    const PlayerSecret* player = PlayerData();
    addTileButtonShown = stt && player && player->level >= 2;
}

void ScreenInGame::UpdateStreakRewardImage(bool isUiSetup) {
    const PlayerSecret* player = PlayerData();
    const int s = player ? player->currentStreakCount : 0;
    if (currentRewardImage)
        currentRewardImage->SetRewardImage(GamePlayGroup::GetRewardType(s), !isUiSetup, false, {}, nullptr);
    if (nextRewardImage)
        nextRewardImage->SetRewardImage(GamePlayGroup::GetRewardType(s + 1), !isUiSetup, false, {}, nullptr);
}

void ScreenInGame::AddHelperFromStreakAnim(BonusDataReward /*rewardType*/, bool /*hideOnDone*/,
                                           std::function<void()> onComplete) {
    if (onComplete) onComplete();
    UpdateHelper();
}

}  // namespace Kavro
