// The persisted services record ("ServiceData"): no-ads switches, the time-server mode and
// the ad-revenue bookkeeping, plus the hub's push action and per-event parameter functions
// (not stored).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/AdsEnum.h"
#include "services/EventParams.h"
#include "services/RevAdType.h"
#include "services/RevMilestone.h"
#include "services/TimeCheckType.h"

namespace Kavro {

class AdjustAnalyticEventConfig;

class ServiceData {
public:
    using PushEventAction = std::function<void(const std::string&, float, EventParams*)>;
    using ParamsFunction = std::function<EventParams()>;

    bool isNoAds = false;
    bool isNoAdsReward = false;
    bool isInterFallbackForReward = false;
    TimeCheckType timeCheckType = TimeCheckType::AllOffline;
    std::map<std::string, ParamsFunction> dictCustomParams;  // not stored
    PushEventAction m_PushEventAction;                       // not stored
    float revTotalAd = 0;
    float revInterAd = 0;
    std::map<int32_t, float> dictMilestoneInter;
    float revRewardAd = 0;
    std::map<int32_t, float> dictMilestoneReward;
    float revBannerAd = 0;
    std::map<int32_t, float> dictMilestoneBanner;
    float revInterNReward = 0;
    std::map<int32_t, float> dictMilestoneRewardNInter;
    float lastRevFBPurchase = 0;
    std::map<float, float> dictMilestoneCentRev;
    std::vector<RevMilestone> ListRevMilestones;
    std::vector<RevMilestone> m_ListSetup = {
        {"rev_all_ad_1_cent", 0.01f}, {"rev_all_ad_5_cent", 0.05f},  {"rev_all_ad_10_cent", 0.1f},
        {"rev_all_ad_50_cent", 0.5f}, {"rev_all_ad_100_cent", 1.0f},
    };  // not stored

    // Rebuilds the cent milestones (the table's "rev_all_ad_N_cent" rows, else the built-in
    // ones) from their firing history and keeps the hub's push action.
    void Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction);
    // A null function is ignored.
    void SetDictEventParam(const std::string& eventName, ParamsFunction funcParams);

    // One paid impression: the sums grow, and each cent milestone whose threshold the total
    // passed fires once with the revenue since its previous firing.
    void OnAdRevenue(AdsEnum adType, float revenue);
    // The kind's revenue since milestone `milestone` last fired (the entry starts at 0).
    float GetValueToSumRevAd(RevAdType adType, int32_t milestone);
    // Records the kind's current revenue as milestone `milestone`'s last firing.
    void SetValueToSumRevAd(RevAdType adType, int32_t milestone);
    std::map<int32_t, float>& GetDictMilestoneAd(RevAdType adType);
    static const char* GetPrefixEvent(RevAdType adType);
    float GetRevAd(RevAdType adType) const;
    // The total ad revenue since the last purchase report, which it becomes.
    float GetRevFBPurchaseValueToSum();
};

void WriteJson(nlohmann::ordered_json& j, const ServiceData& d);
bool ReadJson(const nlohmann::ordered_json& j, ServiceData& d);

}  // namespace Kavro
