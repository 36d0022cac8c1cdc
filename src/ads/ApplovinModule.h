// The ad service over the mediation SDK: per-format load state, retries after failed loads,
// bids attached to the first full-screen loads, and every paid impression reported to
// analytics and to the revenue bookkeeping.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsStateData.h"
#include "ads/IAdsService.h"
#include "services/ServicesConfigRecords.h"

namespace Kavro {

class EventParams;

class ApplovinModule : public IAdsService {
public:
    static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    using PushEventAction = std::function<void(const std::string&, float, EventParams*)>;

    // `verboseLogging`: the preference store's switch, read by the caller.
    void Init(AdsConfig adsConfig, AmazonConfig amazonConfig, bool isAcceptConsent,
              bool isAutoReload, std::function<void(bool)> afterInitCallback,
              PushEventAction pushEvent, bool verboseLogging = false);
    void ResetLoadCount() { m_LoadFullAdCount = m_LoadRewardCount = 0; }

    std::string GetInfo(AdsEnum adsType) override;
    bool IsAcceptGDPR() override { return m_IsAcceptConsent; }
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum adsType) override;
    void Hide(AdsEnum adsType) override;
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override;

    std::function<void(AdsEnum, float)> onAdRevenueAction;

    // The SDK's callbacks (public so that tests can replay odd ones: unknown units, twice).
    void OnLoaded(const std::string& adUnitId);
    void OnLoadFailed(const std::string& adUnitId, int errorCode);
    void OnDisplayFailed(const std::string& adUnitId, int errorCode);
    void OnHidden(const std::string& adUnitId);
    void OnRewardReceived(const std::string& adUnitId);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const std::string& networkName,
                              const std::string& placement, const std::string& adFormat,
                              const std::string& countryCode, double revenue);

    const AdsStateData& fullAdsState() const { return m_FullAdsState; }
    const AdsStateData& rewardAdsState() const { return m_RewardAdsState; }
    bool isInit() const { return m_IsInit; }
    const AdsPlatformConfig& config() const { return m_Config; }

private:
    void OnSdkInitialized();
    void LoadFullScreen(AdsEnum adsType, AdsCallback loadCallback);
    void RequestFullScreen(AdsEnum adsType);
    void CreateBanner(AdsEnum adsType, AdsCallback loadCallback);

    AdsPlatformConfig m_Config;
    AdsPlatformConfig m_amazonConfig;
    bool m_IsAutoReload = true;
    bool m_IsAcceptConsent = false;
    bool m_IsInit = false;
    int32_t m_LoadFullAdCount = 0;
    int32_t m_LoadRewardCount = 0;
    AdsStateData m_FullAdsState;
    AdsStateData m_RewardAdsState;
    PushEventAction pushEventAction;
    std::function<void(bool)> m_AfterInit;
    bool isFirstLoadInter = true;
    bool isFirstLoadReward = true;
    // SDK answers that arrive after the module is gone do nothing.
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace Kavro
