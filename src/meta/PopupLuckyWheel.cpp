// The lucky-wheel popup's spins, captions and prize.
#include "meta/PopupLuckyWheel.h"

#include <algorithm>

#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"
#include "meta/ClaimBonusRewardPanel.h"
#include "meta/LuckyWheelPrize.h"
#include "meta/PickerWheel.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ServicesController.h"
#include "ui/ConfettiGroup.h"
#include "ui/ScreenHome.h"
#include "ui/SoundController.h"
#include "ui/UIGroup.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

// Runs the popup from opening to paid prize. Awake ties the buttons and the wheel's end event to
// their handlers, and Show sets up the wheel before the captions and buttons that depend on it. A
// tap reaches ActionSpin directly for the free spin, or through the ad's reward callback; there
// the wheel starts and the drawn prize goes into the player record at once. When the wheel stops,
// OnWheelSpinEnd opens the reward panel, whose callbacks pay the held prize and call
// ClosePanelReward, which brings the controls back for the next spin.
void PopupLuckyWheel::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupLuckyWheel> self(this);
    if (spinButton)
        spinButton->onClick.AddListener([self] {
            if (self) self->OnSpinButtonCLick();
        });
    if (noThanksButton)
        noThanksButton->onClick.AddListener([self] {
            if (self) self->OnNoThanksButtonCLick();
        });
    if (pickerWheel)
        pickerWheel->onSpinEndEvent.AddListener([self](const WheelPiece& piece) {
            if (self) self->OnWheelSpinEnd(piece);
        });
}

void PopupLuckyWheel::Show() {
    if (PlayerSecret* player = PlayerData()) player->SetDataLuckyWheel();
    BasePopup::Show();
    if (pickerWheel) {
        if (GameConfig* config = Config())
            pickerWheel->dataWheel = config->dataRewardLuckyWheelConfig;
        // Has to come before SetupUI: the status line and the spin button ask CanSpin, which is
        // false until the weights have been summed.
        pickerWheel->SetupWheel();
    }
    SetTextSpin();
    SetupUI();
}

// The home screen is refreshed after closing, since spins made here may have changed what it
// shows. The cast gives null for a screen of another type, and the refresh is then skipped.
void PopupLuckyWheel::Hide() {
    BasePopup::Hide();
    if (UIGroup* ui = UI())
        if (auto* home = dynamic_cast<ScreenHome*>(ui->ScreenHome())) home->SettingUILuckyWheel();
}

int PopupLuckyWheel::SpinsLeft() const {
    const PlayerSecret* player = PlayerData();
    const GameConfig* config = Config();
    if (!player || !config) return 0;
    // Clamped so that a daily limit set below the spins already made, such as 3 after 5 spins,
    // reads as 0 and not as -2.
    return std::max(0, config->maxSpinWheelDay - player->timesSpinLuckyWheel);
}

std::string PopupLuckyWheel::StatusText() const {
    const PlayerSecret* player = PlayerData();
    const GameConfig* config = Config();
    if (!player || !config) return "";
    // The cases go from strongest to weakest: a wheel with nothing to pick hides the countdown,
    // and a used-up day is reported before the free spin is looked at.
    if (pickerWheel && !pickerWheel->CanSpin()) return "The wheel is resting today";
    if (player->timesSpinLuckyWheel >= config->maxSpinWheelDay) {
        std::string countdown;
        player->GetEndTimeDay(countdown);
        return "Resetin: " + countdown;
    }
    if (player->haveFreeSpinLuckyWheel) return "";
    // The total leaves out the free spin. With a limit of 5, the line after the free spin reads
    // 4/4, and after one more spin 3/4.
    return "Available: " + std::to_string(SpinsLeft()) + "/" +
           std::to_string(std::max(0, config->maxSpinWheelDay - 1));
}

void PopupLuckyWheel::SetTextSpin() {
    const PlayerSecret* player = PlayerData();
    const bool free = player && player->haveFreeSpinLuckyWheel;
    if (spinCaption) spinCaption->text = free ? freeSpinCaption : adSpinCaption;
    if (adIcon) adIcon->SetActive(!free);
}

// Undoes the hiding done by ActionSpin, so it serves both the opening of the popup and the return
// from the reward panel.
void PopupLuckyWheel::SetupUI() {
    if (mainPanel) mainPanel->SetActive(true);
    if (pickerWheel) pickerWheel->gameObject()->SetActive(true);
    if (statusText) {
        statusText->text = StatusText();
        statusText->gameObject()->SetActive(true);
    }
    // Both conditions are needed: spins may be left on a wheel without weights, and a good wheel
    // may have no spins left today.
    const bool usable = SpinsLeft() > 0 && pickerWheel && pickerWheel->CanSpin();
    if (spinButton) {
        spinButton->gameObject()->SetActive(true);
        spinButton->interactable = usable;
    }
    if (spinButtonImage) spinButtonImage->color = usable ? spinEnabledColor : spinDisabledColor;
    if (noThanksButton) noThanksButton->gameObject()->SetActive(true);
    if (btnClose) btnClose->gameObject()->SetActive(true);
    if (mascot && mascot->AnimationState())
        mascot->AnimationState()->SetAnimation(0, MASCOT_IDLE, true);
}

void PopupLuckyWheel::OnSpinButtonCLick() {
    PlayerSecret* player = PlayerData();
    // The handler checks for itself that no spin or ad request is under way, rather than relying
    // on the button's look.
    if (!player || !pickerWheel || pickerWheel->_isSpinning || m_WaitingForAd) return;
    if (SpinsLeft() <= 0 || !pickerWheel->CanSpin()) return;
    if (auto* sound = SoundController()) sound->PlaySound("Audio.CLICK_BUTTON");
    if (player->haveFreeSpinLuckyWheel) {
        ActionSpin(true);
        return;
    }
    ServicesController* services = Services();
    if (!services) return;
    engine::Ref<PopupLuckyWheel> self(this);
    // Raised before the request: set afterwards, it could stay up when the callback runs inside
    // ShowRewardAds and has already cleared it.
    m_WaitingForAd = true;
    // Only a granted reward calls back; without a ready ad the service shows its toast.
    services->ShowRewardAds(
        [self] {
            if (!self) return;
            self->m_WaitingForAd = false;
            UiAnalytics::RewardPlacement("spinLuckyWheel");
            self->ActionSpin(false);
        },
        nullptr, true);
    if (!services->IsRewardLoaded()) m_WaitingForAd = false;
}

void PopupLuckyWheel::ActionSpin(bool freeSpin) {
    PlayerSecret* player = PlayerData();
    // When the wheel refuses, the method leaves before StartSpin, so no spin is counted and no
    // prize is held. When it accepts, the piece is already drawn and lastPicked is a valid index,
    // although the disc has only begun to turn.
    if (!player || !pickerWheel || !pickerWheel->Spin()) return;
    // The prize is drawn by now: it enters the record together with the spin's count.
    const WheelPiece& piece = pickerWheel->wheelPieces[size_t(pickerWheel->lastPicked())];
    LuckyWheelPrize::StartSpin(*player, freeSpin, piece.dataReward.dataReward);
    if (mascot && mascot->AnimationState()) {
        // The jump plays once, and the cheering loop is queued behind it on the same track.
        mascot->AnimationState()->SetAnimation(0, MASCOT_SPIN, false);
        mascot->AnimationState()->AddAnimation(0, MASCOT_AFTER_SPIN, true, 0);
    }
    // The controls stay hidden until ClosePanelReward calls SetupUI, so these buttons can't close
    // the popup or start a second spin while the prize is being shown.
    if (spinButton) spinButton->gameObject()->SetActive(false);
    if (noThanksButton) noThanksButton->gameObject()->SetActive(false);
    if (statusText) statusText->gameObject()->SetActive(false);
    if (btnClose) btnClose->gameObject()->SetActive(false);
}

void PopupLuckyWheel::OnWheelSpinEnd(const WheelPiece& piece) {
    if (auto* confetti = Pool::Get<ConfettiGroup>()) confetti->ShowConfetti();
    if (auto* sound = SoundController()) sound->PlaySound("Audio.LUCKY_WHEEL_REWARD");
    // Copied because the piece is a reference into the wheel's list, while the delayed call runs
    // 0.1 s later.
    const Reward reward = piece.dataReward.dataReward;
    engine::Ref<PopupLuckyWheel> self(this);
    engine::Tweens::DelayedCall(0.1f, [self, reward] {
        if (!self) return;
        // The chest panel of the screen group, unless the scene gave the wheel its own.
        if (!self->panelReward)
            if (UIGroup* ui = self->UI(); ui && ui->rewardPanel)
                self->panelReward = ui->rewardPanel->GetComponent<ClaimBonusRewardPanel>();
        // Without a panel there is no claim to wait for, so the held prize is paid here and the
        // controls are restored; otherwise the spin would never finish.
        if (!self->panelReward) {
            engine::Log::Warning("the lucky wheel has no reward panel: the prize is paid at once");
            if (PlayerSecret* player = self->PlayerData()) LuckyWheelPrize::PayHeld(*player);
            self->ClosePanelReward();
            return;
        }
        self->panelReward->SetupRewardPanel(
            {reward},
            [self] {
                if (self) self->ClosePanelReward();
            },
            false,
            [self] {
                if (!self) return;
                // The payment comes from the record, not from the captured reward, and PayHeld
                // pays nothing once the prize is gone, so a repeated call does not pay twice.
                if (PlayerSecret* player = self->PlayerData()) LuckyWheelPrize::PayHeld(*player);
            });
        self->panelReward->ShowingRewardPanel("");
    });
}

// Both ends of a spin come through here, with a panel or without one. The caption is set again
// because the spin just made may have used up the free one.
void PopupLuckyWheel::ClosePanelReward() {
    if (auto* confetti = Pool::Get<ConfettiGroup>()) confetti->StopConfetti();
    if (panelReward) panelReward->gameObject()->SetActive(false);
    SetTextSpin();
    SetupUI();
}

void PopupLuckyWheel::OnNoThanksButtonCLick() {
    // Leaving is refused during the turn, so the popup stays open for the wheel's end event.
    if (pickerWheel && pickerWheel->_isSpinning) return;
    if (auto* confetti = Pool::Get<ConfettiGroup>()) confetti->StopConfetti();
    OnHideClick();
}

}  // namespace Kavro
