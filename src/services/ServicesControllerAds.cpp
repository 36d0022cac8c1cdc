// The services hub's ad decisions: no-ads flags, level gates, the interstitial cool-down, the
// rewarded ad with its "not ready" toast, the banner, and the loop that keeps ads loaded.
#include <string>

#include "ads/AdsEnum.h"
#include "ads/AdsEventArgs.h"
#include "ads/ApplovinModule.h"
#include "ads/IAdsService.h"
#include "data/IDataService.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "platform/app/Log.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/time/Wait.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"

namespace Kavro {

namespace {

// Without a player record the level counts as 1, which the fallback gates below (5 for
// interstitials, 6 for the banner) refuse.
int PlayerLevel() {
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    return player ? player->level : 1;
}

ServiceData* Data() {
    return Pool::Get<ServiceData>();
}

// Calling an empty std::function throws; this check lets callers pass null, as ShowFullAdsWithTime
// does for cantShowCallback.
void Run(const std::function<void()>& f) {
    if (f) f();
}

double Now() {
    return engine::Time::realtimeSinceStartupAsDouble();
}

}  // namespace

bool ServicesController::IsConfigNoAds() {
    return config && config->IsNoAds;
}

bool ServicesController::IsNoAdsNow() {
    if (IsConfigNoAds()) return true;
    if (ServiceData* data = Data(); data && data->isNoAds) return true;
    // The player record is where a purchase lands first; it counts from the very next frame.
    if (PlayerSecret* player = Pool::Get<PlayerSecret>()) {
        if (player->isNoAds) return true;
        // The flag alone is not enough: the end time, in clock ticks, must still lie ahead. At the
        // exact end tick the period is over.
        if (player->isTimeNoAds && engine::Clock::Now().Ticks() < player->noAdsEndTime) return true;
    }
    return false;
}

void ServicesController::InitAds() {
    Step("Ads");
    // InitSDKAfterATT can call this again; the module is built the first time only, while the
    // advertising id is asked for on each call.
    if (!m_AdsModule) {
        auto module = std::make_unique<ApplovinModule>();
        m_AdsModule = module.get();
        m_Ads = std::move(module);
        engine::sdk::MediationSdk::LoadSettings();
        m_AdsModule->Init(
            config->ApplovinConfig, config->AmazonConfig, true, true,
            [this, alive = std::weak_ptr<char>(m_Alive)](bool ok) {
                // A failed start raises no INIT_AD_DONE, so neither the banner nor the load loop
                // starts from it.
                if (alive.expired() || !ok) return;
                m_AdsModule->onAdRevenueAction = [this](AdsEnum kind, float revenue) {
                    if (m_ServiceData) m_ServiceData->OnAdRevenue(kind, revenue);
                };
                engine::Log::Info("Ads:" + m_AdsModule->GetInfo(AdsEnum::INTERSTITIAL));
                RaiseInitEvent(std::string(EventList::Service::INIT_AD_DONE));
            },
            [this](const std::string& name, float value, EventParams* param) {
                PushEvent(name, value, param);
            },
            m_DataNormal && m_DataNormal->GetInt(ApplovinModule::APPLOVIN_VERBOSE_LOGGING, 0) != 0);
    }
    ReadAdvertisingId();
}

void ServicesController::OnAdsReady() {
    // A repeated INIT_AD_DONE would otherwise start a second load loop beside the first.
    if (m_AdsLoopStarted) return;
    m_AdsLoopStarted = true;
    Ads()->Load(bannerPos, nullptr);
    ActiveBannerByLevel();
    StartRoutine(KeepAdsLoaded());
}

// Loads at once, then again every three seconds. Rewarded ads are loaded even under a no-ads
// purchase, since ShowRewardAds does not ask IsNoAdsNow; interstitials are left out because
// ShowFullAds would refuse them.
engine::Routine ServicesController::KeepAdsLoaded() {
    for (;;) {
        if (IAdsService* ads = Ads()) {
            ads->Load(AdsEnum::REWARD, nullptr);
            if (!IsNoAdsNow()) ads->Load(AdsEnum::INTERSTITIAL, nullptr);
        }
        co_await engine::Wait::SecondsRealtime(3.0);
    }
}

void ServicesController::ActiveBannerByLevel() {
    GameConfig* gameConfig = Pool::Get<GameConfig>();
    // With the gate at 6, level 5 hides the banner and level 6 asks for it.
    const int from = gameConfig ? gameConfig->levelShowBanner : 6;
    SetActiveBanner(bannerPos, PlayerLevel() >= from);
}

void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive) {
    IAdsService* ads = Ads();
    if (!ads) return;
    // A no-ads switch overrules the request, and m_BannerWanted keeps the outcome, not the
    // request. A banner refused here therefore needs a new call once the no-ads period ends.
    if (isActive && IsNoAdsNow()) isActive = false;
    m_BannerWanted = isActive;
    if (isActive)
        ads->Show(bannerType, nullptr);
    else
        ads->Hide(bannerType);
}

void ServicesController::ActiveNoAds(bool isActive) {
    // Set first, since the banner calls below read it through IsNoAdsNow. Switching it off does
    // not bring the banner back while another no-ads switch holds.
    if (m_ServiceData) m_ServiceData->isNoAds = isActive;
    SaveData();
    // The end of a no-ads period brings the banner back only where its level gate allows it.
    if (isActive)
        SetActiveBanner(bannerPos, false);
    else
        ActiveBannerByLevel();
}

void ServicesController::ResetTimeShowFullAds() {
    // Besides restarting the cool-down, this ends the "none shown yet" state, as the time is no
    // longer negative.
    lastFullAdsTime = Now();
}

void ServicesController::UpdateAds() {
    engine::sdk::MediationSdk::Tick();
    // A no-ads purchase or period takes the banner away from the next frame on.
    if (m_BannerWanted && engine::sdk::MediationSdk::IsBannerVisible() && IsNoAdsNow())
        SetActiveBanner(bannerPos, false);
}

bool ServicesController::IsRewardLoaded() {
    IAdsService* ads = Ads();
    return ads && ads->IsLoaded(AdsEnum::REWARD);
}

bool ServicesController::IsCanShowFullAds() {
    IAdsService* ads = Ads();
    return ads && ads->IsLoaded(AdsEnum::INTERSTITIAL);
}

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    // A negative time means no interstitial yet, so only loading counts. With the last one at 100
    // and a condition of 30, second 129 is refused and 130 passes if an ad is loaded.
    if (lastFullAdsTime < 0.0) return IsCanShowFullAds();
    return Now() - lastFullAdsTime >= timeCondition && IsCanShowFullAds();
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition,
                                             std::function<void()> closeCallback,
                                             std::function<void()> canShowCallback,
                                             const std::string& position) {
    GameConfig* gameConfig = Pool::Get<GameConfig>();
    const int firstLevelAds = gameConfig ? gameConfig->firstLevelAds : 5;
    const int level = PlayerLevel();
    if (IsNoAdsNow() || level < firstLevelAds) {
        Run(closeCallback);
        return false;
    }
    const bool noneYet = lastFullAdsTime < 0.0;
    // The first interstitial of a run needs only the level gate; later ones need a level above it.
    // With the gate at 5, level 5 gets one when none has been shown, and level 6 gets more after
    // each cool-down.
    const bool cooled = Now() - lastFullAdsTime >= timeCondition && level > firstLevelAds;
    if (noneYet || cooled) {
        ShowFullAds(std::move(closeCallback), std::move(canShowCallback), nullptr, position);
        return true;
    }
    Run(closeCallback);
    return false;
}

// Checks neither level nor cool-down; that is left to the caller. closeCallback runs last on each
// path, shown or not, unless the hub is gone when the ad answers.
void ServicesController::ShowFullAds(std::function<void()> closeCallback,
                                     std::function<void()> canShowCallback,
                                     std::function<void()> cantShowCallback,
                                     const std::string& position) {
    IAdsService* ads = Ads();
    if (IsNoAdsNow()) {
        engine::Log::Info("show full ads");
        Run(closeCallback);
        return;
    }
    if (!ads) {
        Run(cantShowCallback);
        Run(closeCallback);
        return;
    }
    ads->Show(AdsEnum::INTERSTITIAL,
              [this, alive = std::weak_ptr<char>(m_Alive), closeCallback, canShowCallback,
               cantShowCallback, position](const AdsEventArgs& result) {
                  if (alive.expired()) return;
                  if (result.isSuccess) {
                      PushEvent("show_full_ad", position, 1.0f, nullptr);
                      // The cool-down counts from a successful result; a failed show leaves it as
                      // it was.
                      lastFullAdsTime = Now();
                      const int32_t count = GetEventCount("show_full_ad");
                      if (count >= 1 && count <= 99)
                          EventController::RaiseEvent(EventList::Service::PUSH_SHOW_INTER,
                                                      EventParam(nullptr, int64_t{count}));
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
    // Here closeCallback runs without an ad. A plain no-ads purchase does not lead here, so that
    // player still watches rewarded ads.
    if (IsConfigNoAds() || (data && data->isNoAdsReward)) {
        Run(closeCallback);
        return;
    }
    if (!IsRewardLoaded()) {
        if (ToastGroup* toasts = Pool::Get<ToastGroup>())
            if (ToastNotify* notify = toasts->Notify()) notify->ShowAdsNotReady();
        return;
    }
    engine::Log::Info("Show reward ads");
    Ads()->Show(AdsEnum::REWARD, [this, alive = std::weak_ptr<char>(m_Alive), closeCallback,
                                  skipCallback, isResetInterCD](const AdsEventArgs& result) {
        if (alive.expired()) return;
        if (!result.isSuccess) {
            Run(skipCallback);
            return;
        }
        GameConfig* gameConfig = Pool::Get<GameConfig>();
        // Without a GameConfig the cool-down is left alone; this level gate has no fallback
        // number.
        if (isResetInterCD && gameConfig && PlayerLevel() >= gameConfig->levelResetCooldown)
            lastFullAdsTime = Now();
        PushEvent("show_reward_ad", 1.0f, nullptr);
        const int32_t count = GetEventCount("show_reward_ad");
        // Counts 5, 10 and so on up to 95 push "reward_5" to "reward_95"; 7 and 100 push nothing.
        if (count >= 1 && count <= 99 && count % 5 == 0)
            PushEvent("reward_" + std::to_string(count), 1.0f, nullptr);
        // A skipped ad that reports success has already been counted and may have reset the
        // cool-down; only the callback differs.
        Run(result.isSkip ? skipCallback : closeCallback);
    });
}

}  // namespace Kavro
