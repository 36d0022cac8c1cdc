// The win screen: a banner, then the level's coin reward with a multiplier wheel that a
// rewarded ad pays out, or the plain reward; then on to the next level.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/time/Routine.h"
#include "ui/ScreenUI.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Kavro {

class GoldGroup;
class MultiplierWheel;
class SpineAnimOT;

class ScreenLevelWin : public ScreenUI {
public:
    engine::Ref<engine::ui::Text> currentLevelTMP;
    engine::Ref<engine::ui::Text> baseCoinGetTMP;
    engine::Ref<engine::ui::Text> coinAdsGetTMP;
    engine::Ref<engine::ui::Button> getX3Btn;
    engine::Ref<engine::ui::Button> noThanksBtn;
    engine::Ref<engine::GameObject> iapPackedObj;
    engine::Ref<GoldGroup> goldGroup;
    engine::Ref<MultiplierWheel> animWheel;
    std::vector<engine::Ref<engine::ui::Text>> lstTxtBonusReward;
    std::vector<float> lstBonusValue;
    // The selected label wears the pick colour, so the gold label is always the one the amount
    // follows.
    engine::Color wheelPickColor = engine::Color::FromHex(0xFFC83D);
    engine::Color wheelPlainColor = engine::Color::white();
    float valueBonus = 0.0f;
    int32_t endLevelGoldGet = 0;
    engine::Ref<engine::GameObject> objWinAnim;
    engine::Ref<engine::GameObject> objPopup;
    engine::Ref<SpineAnimOT> winBanner;
    engine::Vector2 defaultGoldPos{0.0f, -1250.0f};

    static constexpr float BANNER_SECONDS = 3.0f;
    // Longest the banner's "end" may take before the reward panel shows regardless.
    static constexpr float BANNER_END_LIMIT = 2.0f;

    // valueBonus x endLevelGoldGet, rounded half to even.
    int32_t finalCoinBonus() const;

    void Awake() override;
    // After the tweens, so the selection and the amount match the frame that is drawn.
    void LateUpdate() override;
    void Show() override;
    void SetupUIWin();
    void ActionCompletePopup();
    void OnAdsGetx3Gold();
    void OnNoThanksButtonClick();

private:
    engine::Routine BannerThenReward();
    engine::Routine LeaveAfterAd();
    void ShowRewardPanel();
    // A reward is paid once per win: set when a button has taken it.
    bool m_Claimed = false;
    bool m_WaitingForAd = false;
    bool m_PanelShown = false;
};

}  // namespace Kavro
