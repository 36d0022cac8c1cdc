// The settings popup of the home screen: the sound-effects, music and stuck-hint switches, the
// privacy page, the support mail, restoring purchases, and leaving for home. Each switch button
// carries an animator whose "IsOn" shows its state.
#pragma once

#include "platform/core/Ref.h"
#include "ui/BasePopup.h"

namespace engine::ui {
class Button;
}

namespace Kavro {

class UISettings;

class PopupSettingV2 : public BasePopup {
public:
    engine::Ref<engine::ui::Button> btnPrivacy, btnFeedback, btnVibration, btnSound,
        btnRestorePurchase, btnQuit;
    // The switch of the word that the board can no longer be cleared.
    engine::Ref<engine::ui::Button> btnStuckHint;
    bool haveRestorePurchase = true;
    bool m_IsShowHandTut = false;
    // Where the switches are kept on the device and made heard.
    engine::Ref<UISettings> uiSettings;

    void Awake() override;
    void Start() override;
    void Show() override;
    void Hide() override;
    void UpdateUi();
    virtual void OnButtonQuitClick();

    void OnSoundSwitch();
    void OnMusicSwitch();
    void OnStuckHintSwitch();

protected:
    // Asks for an interstitial at the level's time condition; `then` runs when it closes, or
    // at once when none shows.
    void AfterInterstitial(std::function<void()> then);
    void GoHome();
};

}  // namespace Kavro
