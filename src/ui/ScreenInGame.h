// The overlay of a level in play: level number, gold, the streak bar and its reward icons, the
// three helper buttons with their stock, restart and settings.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "ui/ScreenUI.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Kavro {

class EffectHelperClaim;
class GoldGroup;
class SpineAnimOT;
class StreakRewardHolder;
class StuckHint;
enum class BonusDataReward;

class ScreenInGame : public ScreenUI {
public:
    engine::Ref<engine::ui::Text> txtLevel;
    engine::Ref<engine::ui::Button> btnRestart;
    engine::Ref<engine::ui::Button> btnBack;
    std::vector<engine::Ref<engine::ui::Image>> listStreakBonusImg;
    engine::Sprite emptyStreakBonus, fillStreakBonus;
    engine::Ref<GoldGroup> topBarGoldGroup;
    engine::Ref<EffectHelperClaim> helperClaimGroup;
    engine::Ref<StreakRewardHolder> currentRewardImage, nextRewardImage;
    engine::Ref<SpineAnimOT> streakRewardAnim;
    engine::Ref<engine::ui::Button> addTitleHelper;
    engine::Ref<engine::ui::Text> addTileHelperCountTMP;
    engine::Ref<engine::ui::Button> goldTileHelper;
    engine::Ref<engine::ui::Text> goldTileHelperCountTMP;
    engine::Ref<engine::ui::Button> undoHelper;
    engine::Ref<engine::ui::Text> undoHelperCountTMP;
    engine::Ref<engine::ui::Button> btnLevelWin, btnLevelLose;
    // The word that no line can clear the board any more (hidden until then).
    engine::Ref<StuckHint> stuckHint;
    bool _goldTileHelperUsed = false;
    // Centre-to-centre distance of the helper buttons; the shown ones are spread evenly about
    // the middle of the bar.
    float helperSpacing = 270.0f;

    void Awake() override;
    bool IS_PAUSE_GAME() override { return false; }
    void Show() override;

    void SetLevel(int level);
    void SetupUIInGame();
    void UpdateHelper();
    void SetGoldTopBar();
    void SetStatusAddTileHelper(bool stt);
    void SpreadHelpers();
    void SetupBonusStreakBar(int currentStreak);
    void UpdateStreakRewardImage(bool isUiSetup);
    void ShowSelectGoldTileHelperAnim();
    void AddHelperFromStreakAnim(BonusDataReward rewardType, bool hideOnDone,
                                 std::function<void()> onComplete);
    // Coins of a streak reward fly from the current reward icon to the top-bar counter,
    // which shows the new total when they arrive.
    void AddGoldFromStreakAnim(int amount);

private:
    void OnGoldTileHelperClick();
    engine::ui::Button* HelperButton(BonusDataReward rewardType);
};

}  // namespace Kavro
