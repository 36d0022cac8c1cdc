// Turns the end-of-level ad moment into an interstitial attempt, then the next game.
#pragma once

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class AdsController : public _BaseBehaviour, public IController, public IEventListener {
public:
    bool IsActive() override;
    void LocateController() override;
    // "GamePlay.END_LEVEL_ADS": an interstitial when the cool-down allows one, and
    // "GamePlay.NEW_GAME" once it closes, or at once when none can show.
    // "Service.INIT_AD_DONE": sizes every banner placeholder.
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void UpdateBannerSize();
};

}  // namespace Kavro
