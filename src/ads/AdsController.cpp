// The ad moments the game flow raises, handed to the services hub's ad rules.
#include "ads/AdsController.h"

#include <algorithm>
#include <string>

#include "ads/BannerAdsUI.h"
#include "ads/IAdsService.h"
#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "framework/GameConfig.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "services/ServicesController.h"

namespace Kavro {

// Answers two events. When the ads report ready, it converts the banner's height to layout units
// and hands it to each BannerAdsUI in the active scene. At the end of a level it asks the services
// hub for a timed full-screen ad and passes along a callback that raises NEW_GAME.
bool AdsController::IsActive() {
    return gameObject()->activeSelf();
}

void AdsController::LocateController() {
    Controllers::Add<AdsController>(this);
}

void AdsController::UpdateBannerSize() {
    ServicesController* services = Services();
    IAdsService* ads = services ? services->Ads() : nullptr;
    if (!ads) return;
    const float h = ads->GetBannerHeight();
    // At least 1, so the division below holds even when the screen reports no height.
    const float screenH = static_cast<float>(std::max(1, engine::Screen::height()));
    const float referenceH = 1920.0f;
    engine::Log::Warning("UpdateWhiteBannerSize");
    engine::Log::Warning("dpi: " + std::to_string(engine::Screen::dpi()));
    engine::Log::Warning("banner height: " + std::to_string(h));
    engine::Log::Warning("screen height: " + std::to_string(screenH));
    engine::Log::Warning("reference height: " + std::to_string(referenceH));
    // Screen pixels become units of a 1920-high layout, plus a margin of 10: a 150-pixel banner on
    // a 2400-high screen gives 150 * 0.8 + 10 = 130.
    const float scaled = h * (referenceH / screenH) + 10.0f;
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return;
    for (BannerAdsUI* ui : scene->FindObjectsOfType<BannerAdsUI>(true)) ui->SetSize(scaled);
}

void AdsController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::Service::INIT_AD_DONE) {
        UpdateBannerSize();
        return;
    }
    if (gameEvent != EventList::GamePlay::END_LEVEL_ADS) return;
    // Captures nothing, so it can still be called after this controller is gone.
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
