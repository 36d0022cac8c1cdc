// Settings: switches through the record, the store and the mixer; links; quitting home.
#include "ui/PopupSettingV2.h"

#include "data/DataController.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "platform/anim/Animator.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "services/ServicesController.h"
#include "tutorial/ScreenTutorial.h"
#include "ui/ScreenInGame.h"
#include "ui/SoundController.h"
#include "ui/UIGroup.h"
#include "ui/UISettings.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

namespace {

// Handles the settings popup: a tap flips a stored value, and UpdateUi then redraws the switches
// from the stored values, not from the buttons. Sound and music are held in the player's record
// and passed on to UISettings, whereas the stuck hint is held by UISettings alone. Leaving for
// home goes through AfterInterstitial, so the change of screen waits for the ad step.
void ShowSwitch(engine::ui::Button* button, bool on) {
    if (!button) return;
    for (auto* animator : button->GetComponentsInChildren<engine::Animator>(true))
        animator->SetBool("IsOn", on);
}

}  // namespace

void PopupSettingV2::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupSettingV2> self(this);
    SetEvent(btnFeedback.get(), [self] {
        if (!self) return;
        if (ServicesController* services = self->Services()) services->SendEmail();
    });
    SetEvent(btnPrivacy.get(), [self] {
        if (!self) return;
        if (ServicesController* services = self->Services()) services->OpenPrivacyPolicyURL();
    });
    // btnVibration switches the sound effects and btnSound the music, whatever their names
    // suggest. UpdateUi uses the same pairing, so the two places must change together.
    SetEvent(btnVibration.get(), [self] {
        if (self) self->OnSoundSwitch();
    });
    SetEvent(btnSound.get(), [self] {
        if (self) self->OnMusicSwitch();
    });
    SetEvent(btnStuckHint.get(), [self] {
        if (self) self->OnStuckHintSwitch();
    });
    SetEvent(btnRestorePurchase.get(),
             [] { EventController::RaiseEvent(EventList::GamePlay::IAP_RESTORE_PRODUCT_REQUEST); });
    // OnButtonQuitClick is virtual, so this one wiring also serves a derived popup that quits in
    // another way.
    SetEvent(btnQuit.get(), [self] {
        if (self) self->OnButtonQuitClick();
    });
}

void PopupSettingV2::Start() {
    // The record is what the game plays by; a device store that says otherwise follows it.
    const PlayerSecret* player = PlayerData();
    if (!player || !uiSettings) return;
    if (UISettings::SoundOn() != player->isSoundOn || UISettings::MusicOn() != player->isMusicOn)
        engine::Log::Warning(
            "the stored sound switches differ from the player's: the player's "
            "are kept");
    if (UISettings::SoundOn() != player->isSoundOn) uiSettings->SetSoundToggle(player->isSoundOn);
    if (UISettings::MusicOn() != player->isMusicOn) uiSettings->SetMusicToggle(player->isMusicOn);
}

void PopupSettingV2::Show() {
    BasePopup::Show();
    UpdateUi();
}

void PopupSettingV2::Hide() {
    BasePopup::Hide();
}

void PopupSettingV2::UpdateUi() {
    const PlayerSecret* player = PlayerData();
    if (!player) return;
    ShowSwitch(btnVibration.get(), player->isSoundOn);
    ShowSwitch(btnSound.get(), player->isMusicOn);
    ShowSwitch(btnStuckHint.get(), UISettings::StuckHintOn());
    const Kavro::Game* game = Game();
    // The button shows only when the popup allows it, a Game exists and purchases are active; a
    // missing Game hides it.
    if (btnRestorePurchase)
        btnRestorePurchase->gameObject()->SetActive(haveRestorePurchase && game && game->activeIAP);
}

void PopupSettingV2::OnSoundSwitch() {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    // The record is flipped before the rest because the toggle and UpdateUi read the new value
    // from it. Starting from on, isSoundOn becomes false, the toggle gets false, and the animators
    // end with IsOn false.
    player->isSoundOn = !player->isSoundOn;
    if (uiSettings) uiSettings->SetSoundToggle(player->isSoundOn);
    DataController::RequestSave();
    EventController::RaiseEvent(EventList::GamePlay::ON_SOUND_SETTING);
    UpdateUi();
}

void PopupSettingV2::OnMusicSwitch() {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    player->isMusicOn = !player->isMusicOn;
    if (uiSettings) uiSettings->SetMusicToggle(player->isMusicOn);
    DataController::RequestSave();
    EventController::RaiseEvent(EventList::GamePlay::ON_MUSIC_SETTING);
    UpdateUi();
}

void PopupSettingV2::OnStuckHintSwitch() {
    UISettings::set_StuckHintOn(!UISettings::StuckHintOn());
    UpdateUi();
}

void PopupSettingV2::AfterInterstitial(std::function<void()> then) {
    ServicesController* services = Services();
    const GameConfig* config = Config();
    // With no services or config no ad can be requested, so `then` runs before this method
    // returns. Callers must not count on it running later.
    if (!services || !config) {
        then();
        return;
    }
    services->ShowFullAdsWithTime(config->GetTimeDelayShowInterAds(), std::move(then), nullptr, "");
}

void PopupSettingV2::GoHome() {
    if (auto* sound = SoundController()) sound->PlaySound("Audio.CLICK_BUTTON");
    engine::Ref<PopupSettingV2> self(this);
    AfterInterstitial([self] {
        if (!self) return;
        UiAnalytics::InterPlacement("HomeSettingInGame");
        UIGroup* ui = self->UI();
        if (ui) {
            // Home is shown before the in-game screen is hidden, so there is no step between them
            // with neither screen up.
            ui->ShowScreen(ui->ScreenHome());
            ui->HideScreen(ui->ScreenInGame(), false);
        }
        self->Hide();
    });
    // This and the banner event stand outside the callback: they follow the ad request without
    // waiting for the ad to close. When AfterInterstitial runs its callback at once, they come
    // after the screen change instead.
    if (UIGroup* ui = UI())
        if (auto* tutorial = Pool::Get<ScreenTutorial>()) ui->HideScreen(tutorial, false);
    EventController::RaiseEvent(EventList::Service::CHECK_SHOW_BANNER_ADS);
}

void PopupSettingV2::OnButtonQuitClick() {
    GoHome();
}

}  // namespace Kavro
