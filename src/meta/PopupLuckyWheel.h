// The daily lucky-wheel popup: the day's spins (the first free, the rest paid by a rewarded
// ad), the status line with the spins left or the time to the reset, and the prize handed to
// the chest panel, which pays it when the player taps to claim.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Kavro {

class ClaimBonusRewardPanel;
class PickerWheel;
struct WheelPiece;

class PopupLuckyWheel : public BasePopup {
public:
    engine::Ref<PickerWheel> pickerWheel;
    engine::Ref<engine::ui::Button> spinButton, noThanksButton;
    engine::Ref<engine::ui::Image> spinButtonImage;
    engine::Ref<engine::ui::Text> spinCaption, statusText;
    // The ad mark beside the caption of a paid spin.
    engine::Ref<engine::GameObject> adIcon;
    engine::Ref<ClaimBonusRewardPanel> panelReward;
    // The mascot beside the spin button: idle at rest, a jump as a spin starts, then cheering.
    engine::Ref<engine::SkeletonGraphic> mascot;
    static constexpr const char* MASCOT_IDLE = "1-Vevo_Idle";
    static constexpr const char* MASCOT_SPIN = "2-Vevo_Spin";
    static constexpr const char* MASCOT_AFTER_SPIN = "3-Vevo_After_Spin";
    engine::Color spinEnabledColor = engine::Color::white();
    engine::Color spinDisabledColor = engine::Color(0.55f, 0.55f, 0.55f, 1.0f);
    std::string freeSpinCaption = "Free Spin";
    std::string adSpinCaption = "Spin";

    void Awake() override;
    void Show() override;
    void Hide() override;

    void SetupUI();
    void SetTextSpin();
    void OnSpinButtonCLick();
    void OnNoThanksButtonCLick();
    void OnWheelSpinEnd(const WheelPiece& piece);
    void ClosePanelReward();
    // Spins left today, the free one included, as the player can use them.
    int SpinsLeft() const;
    // The status line for the record as it stands: empty while the free spin is unused.
    std::string StatusText() const;

private:
    void ActionSpin(bool freeSpin);
    bool m_WaitingForAd = false;
};

}  // namespace Kavro
