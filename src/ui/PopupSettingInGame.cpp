// The in-game settings: retry, and quitting by the level.
#include "ui/PopupSettingInGame.h"

#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/SoundController.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

// Adds a retry button to the shared settings popup and changes what its quit button does. Retrying
// and an early quit both deactivate the popup first, then raise NEW_GAME from the callback given
// to AfterInterstitial, so the new game waits for the ad step.
void PopupSettingInGame::Awake() {
    PopupSettingV2::Awake();
    engine::Ref<PopupSettingInGame> self(this);
    SetEvent(retryButton.get(), [self] {
        if (self) self->OnRetryButtonClicked();
    });
}

void PopupSettingInGame::OnButtonQuitClick() {
    const PlayerSecret* player = PlayerData();
    const GameConfig* config = Config();
    // Without a record or a config the player goes home. With levelBackHome at 5, level 4 restarts
    // and level 5 goes home.
    if (!player || !config || player->level >= config->levelBackHome) {
        GoHome();
        return;
    }
    // The early levels have no home screen to go to: the level starts again.
    if (auto* sound = SoundController()) sound->PlaySound("Audio.CLICK_BUTTON");
    ScreenUI::SetActive(false);
    AfterInterstitial([] {
        UiAnalytics::InterPlacement("HomeSettingInGame");
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    });
}

void PopupSettingInGame::OnRetryButtonClicked() {
    if (auto* sound = SoundController()) sound->PlaySound("Audio.CLICK_BUTTON");
    ScreenUI::SetActive(false);
    // The callback captures nothing, so it needs no check that this popup still exists.
    AfterInterstitial([] {
        UiAnalytics::InterPlacement("RetryButton");
        EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
    });
}

}  // namespace Kavro
