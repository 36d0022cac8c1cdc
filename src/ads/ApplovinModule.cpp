// The mediation module: start-up, loads with retries, shows, banner and paid impressions.
#include "ads/ApplovinModule.h"

#include <cmath>
#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/sdk/AdjustSdk.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/PreBidSdk.h"
#include "services/EventParams.h"

namespace Kavro {

namespace {

using engine::sdk::MediationSdk;
using engine::sdk::PreBidSdk;
using Log = engine::Log;

// A paid impression above this is a broken report, not money: it would swamp every sum.
constexpr double kMaxImpressionRevenue = 100.0;

// Passes ad requests to MediationSdk and turns its callbacks into AdsEventArgs results. Init
// stores the trimmed IDs and starts the SDK; OnSdkInitialized then sets m_IsInit, which Load,
// Show, IsLoaded and Hide check, and registers the listener. A full-screen ad goes through
// LoadFullScreen, sometimes a bid, RequestFullScreen and OnLoaded or OnLoadFailed, then Show and
// the hidden, display-failed or reward callback. Interstitial and rewarded ads keep separate
// AdsStateData, and listener callbacks find theirs by comparing ad unit IDs. Results to callers
// leave through the SafeInvoke queue, not by a direct call.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Trims in place, because these IDs are later compared exactly with those the SDK reports. An ID
// of blanks alone becomes empty, which the code below treats as not configured.
void TrimAll(AdsPlatformConfig& c) {
    c.appID = Trim(c.appID);
    c.bannerID = Trim(c.bannerID);
    c.interstitialID = Trim(c.interstitialID);
    c.rewardID = Trim(c.rewardID);
}

bool IsBanner(AdsEnum t) {
    return t == AdsEnum::BANNER_TOP || t == AdsEnum::BANNER_BOTTOM;
}

}  // namespace

void ApplovinModule::Init(AdsConfig adsConfig, AmazonConfig amazonConfig, bool isAcceptConsent,
                          bool isAutoReload, std::function<void(bool)> afterInitCallback,
                          PushEventAction pushEvent, bool verboseLogging) {
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    // Refers into the by-value parameter, so trimming leaves the caller's config as it was.
    AdsPlatformConfig& ids = android ? adsConfig.android : adsConfig.ios;
    TrimAll(ids);
    Log::Warning("Applovin App ID:" + ids.appID);
    Log::Warning("Applovin Banner ID:" + ids.bannerID);
    Log::Warning("Applovin Inter ID:" + ids.interstitialID);
    Log::Warning("Applovin Reward ID:" + ids.rewardID);
    pushEventAction = std::move(pushEvent);

    AdsPlatformConfig& bids = android ? amazonConfig.android : amazonConfig.ios;
    TrimAll(bids);
    Log::Warning("Amazon AppID:" + bids.appID);
    Log::Warning("Amazon Banner ID:" + bids.bannerID);
    Log::Warning("Amazon Inter ID:" + bids.interstitialID);
    Log::Warning("Amazon Reward ID:" + bids.rewardID);
    // Bidding is optional: without this app ID the bid SDK is not started, and ads can still load
    // through the mediation SDK.
    if (!bids.appID.empty()) PreBidSdk::Initialize(bids.appID);
    m_amazonConfig = bids;

    m_Config = ids;
    m_IsAutoReload = isAutoReload;
    m_IsAcceptConsent = isAcceptConsent;
    m_AfterInit = std::move(afterInitCallback);
    // Returns before the SDK is started, so this call does not lead to m_IsInit being set.
    if (ids.appID.empty()) {
        Log::Error("Applovin: no app key; ads stay off");
        return;
    }
    MediationSdk::SetSdkKey(ids.appID);
    MediationSdk::SetVerboseLogging(verboseLogging);
    // The weak pointer does not keep the module alive. It must be checked before anything reached
    // through this, since the SDK may answer after the module has been destroyed.
    MediationSdk::Initialize([this, alive = std::weak_ptr<char>(m_Alive)] {
        if (!alive.expired()) OnSdkInitialized();
    });
}

void ApplovinModule::OnSdkInitialized() {
    // A repeated start-up answer stops here, so the listener is registered and m_AfterInit called
    // only once.
    if (m_IsInit) return;
    m_IsInit = true;
    MediationSdk::SetHasUserConsent(true);
    std::weak_ptr<char> alive = m_Alive;
    // Wraps a member function so that it runs only while the module lives. The generic argument
    // list lets one wrapper serve both the callbacks that pass just a unit ID and those that add
    // an error code.
    auto guard = [this, alive](auto f) {
        return [this, alive, f](auto&&... args) {
            if (!alive.expired()) (this->*f)(args...);
        };
    };
    MediationSdk::Listener l;
    l.onLoaded = guard(&ApplovinModule::OnLoaded);
    l.onLoadFailed = guard(&ApplovinModule::OnLoadFailed);
    l.onDisplayFailed = guard(&ApplovinModule::OnDisplayFailed);
    l.onHidden = guard(&ApplovinModule::OnHidden);
    l.onRewardReceived = guard(&ApplovinModule::OnRewardReceived);
    // Written out instead of using guard because the AdInfo has to be unpacked into separate
    // arguments.
    l.onRevenuePaid = [this, alive](const std::string& unit, const MediationSdk::AdInfo& info) {
        if (alive.expired()) return;
        OnAdRevenuePaidEvent(unit, info.networkName, info.placement, info.adFormat,
                             info.countryCode, info.revenue);
    };
    MediationSdk::SetListener(std::move(l));
    // Comes last: a Load made from inside this callback needs m_IsInit set and the listener in
    // place to hear its result.
    if (m_AfterInit) m_AfterInit(true);
}

std::string ApplovinModule::GetInfo(AdsEnum adsType) {
    switch (adsType) {
        case AdsEnum::BANNER_TOP:
        case AdsEnum::BANNER_BOTTOM:
            return m_Config.bannerID;
        case AdsEnum::INTERSTITIAL:
            return m_Config.interstitialID;
        case AdsEnum::REWARD:
            return m_Config.rewardID;
    }
    // Reached only if adsType holds a value outside the four enumerators, such as one cast from an
    // integer.
    return "ApplovinAds";
}

// Before start-up the callback is answered with FAIL and nothing is remembered, so the caller has
// to ask again later. Banners are created directly or after a bid; the other formats go to
// LoadFullScreen.
void ApplovinModule::Load(AdsEnum adsType, AdsCallback loadCallback) {
    if (!m_IsInit) {
        AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL);
        return;
    }
    if (IsBanner(adsType)) {
        if (m_Config.bannerID.empty()) {
            Log::Warning("Applovin banner: Empty ads ID");
            AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);
            return;
        }
        if (m_amazonConfig.bannerID.empty()) {
            CreateBanner(adsType, std::move(loadCallback));
            return;
        }
        // The bid only adds information: won or lost, its answer is attached to the banner's unit
        // and the banner is created. The parameter is set first so that it is in place when
        // creation starts.
        PreBidSdk::RequestBid(m_amazonConfig.bannerID, 320, 50, false,
                              [this, alive = std::weak_ptr<char>(m_Alive), adsType,
                               cb = std::move(loadCallback)](bool ok, const std::string& answer) {
                                  if (alive.expired()) return;
                                  MediationSdk::SetLocalExtraParameter(
                                      m_Config.bannerID,
                                      ok ? "amazon_ad_response" : "amazon_ad_error", answer);
                                  CreateBanner(adsType, cb);
                              });
        return;
    }
    LoadFullScreen(adsType, std::move(loadCallback));
}

// DONE here means that creation was requested, not that a banner has arrived or is visible.
void ApplovinModule::CreateBanner(AdsEnum adsType, AdsCallback loadCallback) {
    MediationSdk::CreateBanner(m_Config.bannerID, adsType == AdsEnum::BANNER_TOP);
    AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::DONE);
}

void ApplovinModule::LoadFullScreen(AdsEnum adsType, AdsCallback loadCallback) {
    const bool inter = adsType == AdsEnum::INTERSTITIAL;
    const std::string& unit = inter ? m_Config.interstitialID : m_Config.rewardID;
    if (unit.empty()) {
        Log::Warning(std::string(inter ? "Applovin interstitial" : "Applovin reward") +
                     ": Empty ads ID");
        AdsStateData::SafeInvoke(std::move(loadCallback), AdsEventArgs::FAIL_NO_ID);
        return;
    }
    AdsStateData& state = inter ? m_FullAdsState : m_RewardAdsState;
    // Stored before the isLoading check, so a call made during a pending load replaces the waiting
    // callback, even with null.
    state.onLoad = std::move(loadCallback);
    if (state.isLoading) return;  // the pending load answers the newest callback
    if (MediationSdk::IsReady(unit)) {
        if (inter) {
            AdsStateData::SafeInvoke(std::move(state.onLoad), AdsEventArgs::DONE);
            // A moved-from std::function is left in an unspecified state, so it is cleared
            // explicitly; otherwise a later event might call it again. The other handlers do the
            // same after each move.
            state.onLoad = nullptr;
        }
        return;
    }
    // Set before the bid is requested, so a second Load during the bid returns early and does not
    // start another request. OnLoaded, OnLoadFailed, OnHidden and OnDisplayFailed clear it.
    state.isLoading = true;
    state.isLoaded = false;
    state.isWaitToShow = false;
    // A reference, so clearing it below changes the member of the chosen format; the two formats
    // each get their own first bid.
    bool& first = inter ? isFirstLoadInter : isFirstLoadReward;
    const std::string& slot = inter ? m_amazonConfig.interstitialID : m_amazonConfig.rewardID;
    if (!slot.empty() && first) {
        // Only the very first load of a format carries a bid.
        first = false;
        // The unit is captured by copy because the answer comes later, when the local reference is
        // gone. A failed bid still leads to the ad request, with the error attached in place of
        // the response.
        PreBidSdk::RequestBid(slot, 320, 480, true,
                              [this, alive = std::weak_ptr<char>(m_Alive), adsType, unit](
                                  bool ok, const std::string& answer) {
                                  if (alive.expired()) return;
                                  MediationSdk::SetLocalExtraParameter(
                                      unit, ok ? "amazon_ad_response" : "amazon_ad_error", answer);
                                  RequestFullScreen(adsType);
                              });
        return;
    }
    RequestFullScreen(adsType);
}

// Only sends the request and touches no state: LoadFullScreen must have set isLoading beforehand,
// and the result arrives through OnLoaded or OnLoadFailed.
void ApplovinModule::RequestFullScreen(AdsEnum adsType) {
    const bool inter = adsType == AdsEnum::INTERSTITIAL;
    MediationSdk::LoadAd(
        inter ? MediationSdk::Format::Interstitial : MediationSdk::Format::Rewarded,
        inter ? m_Config.interstitialID : m_Config.rewardID);
}

void ApplovinModule::OnLoaded(const std::string& adUnitId) {
    // The empty check keeps an unconfigured ID from matching a callback whose unit ID is empty
    // too.
    const bool inter = !m_Config.interstitialID.empty() && adUnitId == m_Config.interstitialID;
    const bool reward = !m_Config.rewardID.empty() && adUnitId == m_Config.rewardID;
    if (!inter && !reward) {
        Log::Warning("Applovin: loaded callback for an unknown ad unit '" + adUnitId + "' ignored");
        return;
    }
    AdsStateData& state = inter ? m_FullAdsState : m_RewardAdsState;
    AdsStateData::DebugLog(inter ? "InterstitialAd_OnAdLoaded" : "RewardedAdsView_OnAdLoaded");
    state.isLoading = false;
    state.isLoaded = true;
    AdsStateData::SafeInvoke(std::move(state.onLoad), AdsEventArgs::DONE);
    state.onLoad = nullptr;
}

void ApplovinModule::OnLoadFailed(const std::string& adUnitId, int errorCode) {
    const bool inter = !m_Config.interstitialID.empty() && adUnitId == m_Config.interstitialID;
    const bool reward = !m_Config.rewardID.empty() && adUnitId == m_Config.rewardID;
    if (!inter && !reward) {
        Log::Warning("Applovin: load-failed callback for an unknown ad unit '" + adUnitId +
                     "' ignored");
        return;
    }
    AdsStateData& state = inter ? m_FullAdsState : m_RewardAdsState;
    Log::Info(std::string(inter ? "InterstitialAd_OnAdFailedToLoad : "
                                : "RewardedAdsView_OnAdFailedToLoad : ") +
              std::to_string(errorCode));
    state.isLoading = false;
    state.isLoaded = false;
    // The caller hears of the failure now. The retry below passes a null callback, so a later
    // success does not answer the same caller twice.
    AdsStateData::SafeInvoke(std::move(state.onLoad), AdsEventArgs::FAIL);
    state.onLoad = nullptr;
    int32_t& count = inter ? m_LoadFullAdCount : m_LoadRewardCount;
    // Each format counts its own retries. From a count of 0, the first three failures raise it to
    // 1, 2 and 3 and reload; the fourth finds 3 and gives up.
    if (count <= 2) {
        ++count;
        Log::Info(std::string(inter ? "Reload full ad after failed to load:"
                                    : "Reload reward after failed to load:") +
                  std::to_string(count));
        // Works only because isLoading was cleared above; otherwise LoadFullScreen would take the
        // failed load for a pending one and return.
        Load(inter ? AdsEnum::INTERSTITIAL : AdsEnum::REWARD, nullptr);
    }
}

// An ad that is not ready is answered with a failure at once and is not queued for later. For
// full-screen ads that do start, the answer comes from the SDK callbacks, while a banner is
// answered right after the show request.
void ApplovinModule::Show(AdsEnum adsType, AdsCallback showCallback) {
    if (!m_IsInit) {
        AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::FAIL);
        return;
    }
    if (IsBanner(adsType)) {
        MediationSdk::ShowBanner(m_Config.bannerID);
        AdsStateData::SafeInvoke(std::move(showCallback), AdsEventArgs::DONE);
        return;
    }
    const bool inter = adsType == AdsEnum::INTERSTITIAL;
    AdsStateData& state = inter ? m_FullAdsState : m_RewardAdsState;
    // Set before the readiness check, so it stays true after a refused show until the next
    // full-screen request resets it.
    if (inter) state.isWaitToShow = true;
    if (!IsLoaded(adsType)) {
        AdsStateData::SafeInvoke(std::move(showCallback),
                                 inter ? AdsEventArgs::FAIL : AdsEventArgs::FAIL_NOT_LOADED);
        return;
    }
    // Must precede ShowAd, so that a callback raised while the ad is starting already finds it.
    state.onShow = std::move(showCallback);
    MediationSdk::ShowAd(
        inter ? MediationSdk::Format::Interstitial : MediationSdk::Format::Rewarded,
        inter ? m_Config.interstitialID : m_Config.rewardID, "");
}

// For an interstitial, closing is what counts as success, so onShow is answered here. A rewarded
// ad gets its success from OnRewardReceived instead.
void ApplovinModule::OnHidden(const std::string& adUnitId) {
    if (!m_Config.interstitialID.empty() && adUnitId == m_Config.interstitialID) {
        // Cleared before the reload, which would otherwise stop at the isLoading check.
        m_FullAdsState.isLoading = m_FullAdsState.isLoaded = false;
        AdsStateData::SafeInvoke(std::move(m_FullAdsState.onShow), AdsEventArgs::DONE);
        m_FullAdsState.onShow = nullptr;
        if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
    } else if (!m_Config.rewardID.empty() && adUnitId == m_Config.rewardID) {
        // Closed with or without the reward: the reward, if earned, has already answered.
        m_RewardAdsState.isLoading = m_RewardAdsState.isLoaded = false;
        // A callback still held here means that no reward came. It is dropped without a call, and
        // a reward reported after this point is ignored by OnRewardReceived.
        m_RewardAdsState.onShow = nullptr;
        if (m_IsAutoReload) Load(AdsEnum::REWARD, nullptr);
    } else {
        Log::Warning("Applovin: hidden callback for an unknown ad unit '" + adUnitId + "' ignored");
    }
}

void ApplovinModule::OnDisplayFailed(const std::string& adUnitId, int errorCode) {
    if (!m_Config.interstitialID.empty() && adUnitId == m_Config.interstitialID) {
        Log::Info("InterstitialAd_OnAdFailedToShow : " + std::to_string(errorCode));
        // Answering and clearing here means that a hidden callback for the same showing finds
        // nothing left to call, and SafeInvoke ignores an empty function.
        AdsStateData::SafeInvoke(std::move(m_FullAdsState.onShow), AdsEventArgs::FAIL);
        m_FullAdsState.onShow = nullptr;
        m_FullAdsState.isLoading = m_FullAdsState.isLoaded = false;
        if (m_IsAutoReload) Load(AdsEnum::INTERSTITIAL, nullptr);
    } else if (!m_Config.rewardID.empty() && adUnitId == m_Config.rewardID) {
        m_RewardAdsState.isLoading = m_RewardAdsState.isLoaded = false;
        Log::Info("RewardedAdsView_OnAdFailedToShow : " + std::to_string(errorCode));
        AdsStateData::SafeInvoke(std::move(m_RewardAdsState.onShow), AdsEventArgs::FAIL);
        m_RewardAdsState.onShow = nullptr;
    } else {
        Log::Warning("Applovin: display-failed callback for an unknown ad unit '" + adUnitId +
                     "' ignored");
    }
}

void ApplovinModule::OnRewardReceived(const std::string& adUnitId) {
    if (m_Config.rewardID.empty() || adUnitId != m_Config.rewardID) {
        Log::Warning("Applovin: reward callback for an unknown ad unit '" + adUnitId + "' ignored");
        return;
    }
    if (!m_RewardAdsState.onShow) {
        // A second reward for one showing, or one nobody asked for: nothing more is paid.
        Log::Warning("Applovin: reward callback with no rewarded ad waiting for it ignored");
        return;
    }
    // The success result with isSkip false, which tells the caller that the ad was watched for its
    // reward.
    AdsStateData::SafeInvoke(std::move(m_RewardAdsState.onShow), AdsEventArgs::DONE_NO_SKIP);
    // This clearing is what makes the check above catch a repeated reward: the second one finds
    // onShow empty.
    m_RewardAdsState.onShow = nullptr;
}

// Asks the SDK for readiness and also requires its network setting, instead of relying on the
// isLoaded flag. Banners count as loaded as soon as the SDK has started.
bool ApplovinModule::IsLoaded(AdsEnum adsType) {
    if (!m_IsInit) return false;
    if (IsBanner(adsType)) return true;
    const std::string& unit =
        adsType == AdsEnum::INTERSTITIAL ? m_Config.interstitialID : m_Config.rewardID;
    return !unit.empty() && MediationSdk::IsReady(unit) && MediationSdk::settings().network;
}

void ApplovinModule::Hide(AdsEnum adsType) {
    if (m_IsInit && IsBanner(adsType)) MediationSdk::HideBanner(m_Config.bannerID);
}

float ApplovinModule::GetBannerHeight() {
    const float height = MediationSdk::AdaptiveBannerHeight();
    const float density = MediationSdk::ScreenDensity();
    Log::Warning("GetAdaptiveBannerHeight: " + std::to_string(height));
    Log::Warning("GetScreenDensity: " + std::to_string(density));
    // Scales the SDK's height by the screen density: 50 at a density of 3 gives 150.
    return height * density;
}

void ApplovinModule::OnAdRevenuePaidEvent(const std::string& adUnitId,
                                          const std::string& networkName,
                                          const std::string& placement, const std::string& adFormat,
                                          const std::string& countryCode, double revenue) {
    Log::Warning("Ads Revenue Event:" + adUnitId);
    Log::Warning("rev:" + std::to_string(revenue));
    Log::Warning("country code:" + countryCode);
    Log::Warning("network name:" + networkName);
    Log::Warning("ad unit identifier:" + adUnitId);
    Log::Warning("placement:" + placement);
    // NaN compares false with both bounds, so it needs the isfinite test. The limits themselves
    // pass: 0 and 100 are counted, while -0.01 and 100.01 are logged and dropped before any total
    // or tracker sees them.
    if (!std::isfinite(revenue) || revenue < 0.0 || revenue > kMaxImpressionRevenue) {
        Log::Error("Applovin: impression revenue " + std::to_string(revenue) + " for '" + adUnitId +
                   "' is not believable; not counted");
        return;
    }
    // These defaults stand when the unit matches no configured ID: the revenue is still reported,
    // as a bottom banner under the plain name "rev". A banner placed at the top is also reported
    // as BANNER_BOTTOM, since the unit ID does not tell the position.
    AdsEnum kind = AdsEnum::BANNER_BOTTOM;
    std::string eventName = "rev";
    if (!adUnitId.empty() && adUnitId == m_Config.bannerID) {
        eventName = "rev_banner_ad";
    } else if (!adUnitId.empty() && adUnitId == m_Config.interstitialID) {
        kind = AdsEnum::INTERSTITIAL;
        eventName = "rev_full_ad";
    } else if (!adUnitId.empty() && adUnitId == m_Config.rewardID) {
        kind = AdsEnum::REWARD;
        eventName = "rev_reward_ad";
    }
    // Narrowed to float for the callbacks' value argument; the event parameters and the Adjust
    // call keep the full double.
    const float value = static_cast<float>(revenue);
    if (onAdRevenueAction) onAdRevenueAction(kind, value);
    // One impression raises three events: one named for its format, "rev_all_ad" across formats,
    // and "ad_impression" with platform, source and currency. Adding up all three would count the
    // same money three times.
    if (pushEventAction) {
        EventParams rev{
            {"revenue", revenue}, {"ad_unit_id", adUnitId}, {"network_name", networkName}};
        // The parameters are a local passed by address, so the receiver may use the pointer only
        // during the call and must copy what it keeps.
        pushEventAction(eventName, value, &rev);
        EventParams all{{"ad_type", eventName}, {"network_name", networkName}};
        pushEventAction("rev_all_ad", value, &all);
        EventParams impression{{"ad_platform", std::string("AppLovin")},
                               {"ad_source", networkName},
                               {"ad_unit_name", adUnitId},
                               {"ad_format", adFormat},
                               {"value", revenue},
                               {"currency", std::string("USD")}};
        pushEventAction("ad_impression", value, &impression);
    }
    // Outside the check above, so Adjust gets the revenue even when no pushEventAction was given.
    engine::sdk::AdjustSdk::TrackAdRevenue(
        {"applovin_max_sdk", revenue, "USD", networkName, adUnitId, placement});
    Log::Info("[Adjust ad track] revenue: " + std::to_string(revenue) +
              "-USD | network: " + networkName + " | adUnit: " + adUnitId);
}

}  // namespace Kavro
