// The ad moments the game flow raises, handed to the services hub's ad rules.
#include "ads/AdsController.h"

#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "framework/GameConfig.h"
#include "platform/core/GameObject.h"
#include "services/ServicesController.h"

namespace Kavro {

bool AdsController::IsActive() {
    return gameObject()->activeSelf();
}

void AdsController::LocateController() {
    Controllers::Add<AdsController>(this);
}

void AdsController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent != EventList::GamePlay::END_LEVEL_ADS) return;
    auto newGame = [] { EventController::RaiseEvent(EventList::GamePlay::NEW_GAME, EventParam()); };
    ServicesController* services = Services();
    const GameConfig* config = Config();
    // Without the hub there is no ad to wait for: the player must still get the new game.
    if (!services || !config) {
        newGame();
        return;
    }
    services->ShowFullAdsWithTime(config->GetTimeDelayShowInterAds(), newGame, nullptr, "");
}

}  // namespace Kavro
