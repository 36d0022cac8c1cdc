// The services hub's ad decisions: no-ads flags, level gates, the interstitial cool-down, and
// the rewarded ad with its "not ready" toast.
#include <string>

#include "ads/AdsEnum.h"
#include "ads/AdsEventArgs.h"
#include "ads/IAdsService.h"
#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "platform/app/Log.h"
#include "platform/time/Time.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"

namespace Kavro {

namespace {

int PlayerLevel() {
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    return player ? player->level : 1;
}

ServiceData* Data() {
    return Pool::Get<ServiceData>();
}

void Run(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

bool ServicesController::IsRewardLoaded() {
    IAdsService* ads = Ads();
    return ads && ads->IsLoaded(AdsEnum::REWARD);
}

bool ServicesController::IsCanShowFullAds() {
    IAdsService* ads = Ads();
    return ads && ads->IsLoaded(AdsEnum::INTERSTITIAL);
}

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    if (lastFullAdsTime < 0.0) return IsCanShowFullAds();
    return engine::Time::realtimeSinceStartupAsDouble() - lastFullAdsTime >= timeCondition &&
           IsCanShowFullAds();
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition,
                                             std::function<void()> closeCallback,
                                             std::function<void()> canShowCallback,
                                             const std::string& position) {
    ServiceData* data = Data();
    GameConfig* config = Pool::Get<GameConfig>();
    const int firstLevelAds = config ? config->firstLevelAds : 5;
    const int level = PlayerLevel();
    if ((data && data->isNoAds) || level < firstLevelAds) {
        Run(closeCallback);
        return false;
    }
    const bool noneYet = lastFullAdsTime < 0.0;
    const bool cooled =
        engine::Time::realtimeSinceStartupAsDouble() - lastFullAdsTime >= timeCondition &&
        level > firstLevelAds;
    if (noneYet || cooled) {
        ShowFullAds(std::move(closeCallback), std::move(canShowCallback), nullptr, position);
        return true;
    }
    Run(closeCallback);
    return false;
}

void ServicesController::ShowFullAds(std::function<void()> closeCallback,
                                     std::function<void()> canShowCallback,
                                     std::function<void()> cantShowCallback,
                                     const std::string& position) {
    ServiceData* data = Data();
    IAdsService* ads = Ads();
    if (data && data->isNoAds) {
        engine::Log::Info("show full ads");
        Run(closeCallback);
        return;
    }
    if (!ads) {
        Run(cantShowCallback);
        Run(closeCallback);
        return;
    }
    ads->Show(AdsEnum::INTERSTITIAL, [this, closeCallback, canShowCallback, cantShowCallback,
                                      position](const AdsEventArgs& result) {
        if (result.isSuccess) {
            PushEvent("show_full_ad", position, 1.0f, nullptr);
            lastFullAdsTime = engine::Time::realtimeSinceStartupAsDouble();
            Run(canShowCallback);
        } else {
            Run(cantShowCallback);
        }
        Run(closeCallback);
    });
}

void ServicesController::ShowRewardAds(std::function<void()> closeCallback,
                                       std::function<void()> skipCallback, bool isResetInterCD) {
    ServiceData* data = Data();
    if (data && data->isNoAdsReward) {
        Run(closeCallback);
        return;
    }
    if (!IsRewardLoaded()) {
        if (ToastGroup* toasts = Pool::Get<ToastGroup>())
            if (ToastNotify* notify = toasts->Notify()) notify->ShowAdsNotReady();
        return;
    }
    engine::Log::Info("Show reward ads");
    Ads()->Show(AdsEnum::REWARD,
                [this, closeCallback, skipCallback, isResetInterCD](const AdsEventArgs& result) {
                    if (!result.isSuccess) {
                        Run(skipCallback);
                        return;
                    }
                    GameConfig* config = Pool::Get<GameConfig>();
                    if (isResetInterCD && config && PlayerLevel() >= config->levelResetCooldown)
                        lastFullAdsTime = engine::Time::realtimeSinceStartupAsDouble();
                    PushEvent("show_reward_ad", 1.0f, nullptr);
                    const int32_t count = GetEventCount("show_reward_ad");
                    if (count >= 1 && count <= 99 && count % 5 == 0)
                        PushEvent("reward_" + std::to_string(count), 1.0f, nullptr);
                    Run(result.isSkip ? skipCallback : closeCallback);
                });
}

}  // namespace Kavro
