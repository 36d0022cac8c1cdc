// The services record's start-up and its saved document.
#include "services/ServiceData.h"

#include <cmath>

#include "data/JsonFields.h"
#include "platform/app/Log.h"
#include "services/AdjustAnalyticEventConfig.h"

namespace Kavro {

// Accumulates ad revenue, decides when cent milestones fire and converts the whole record to and
// from JSON. Init must run after a saved record is read, because it rebuilds the milestone list
// from the firing history in dictMilestoneCentRev. OnAdRevenue then adds each payment to the sums
// and pushes an event for each threshold reached. Milestones per ad kind use separate maps, where
// the caller asks for the amount and then records the firing. A given config supplies the list
// even if that list is empty; only a null one selects m_ListSetup.
void ServiceData::Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction) {
    ListRevMilestones = config ? config->GetListRevAllAdCentMilestone() : m_ListSetup;
    m_PushEventAction = std::move(pushEventAction);
    for (RevMilestone& m : ListRevMilestones) {
        // A step without history gets an entry of 0, so its first threshold is the step itself; an
        // existing entry is kept. The key is the step, so milestones with equal steps would share
        // one history.
        const float saved = dictMilestoneCentRev.try_emplace(m.step, 0.0f).first->second;
        m.InitRev(saved);
    }
}

void ServiceData::OnAdRevenue(AdsEnum adType, float revenue) {
    // A revenue report that is not a number or below zero would poison every sum for good.
    if (!std::isfinite(revenue) || revenue < 0) {
        engine::Log::Warning("ad revenue " + std::to_string(revenue) + " ignored");
        return;
    }
    // The total must grow before the milestone loop below, which tests it.
    revTotalAd += revenue;
    switch (adType) {
        case AdsEnum::BANNER_TOP:
        case AdsEnum::BANNER_BOTTOM:
            revBannerAd += revenue;
            engine::Log::Info("Rev Banner:" + std::to_string(revBannerAd));
            break;
        case AdsEnum::INTERSTITIAL:
            revInterAd += revenue;
            // Interstitial and reward revenue also feed a combined sum, kept apart so it can have
            // milestones of its own. It is not added to the total again.
            revInterNReward += revenue;
            engine::Log::Info("Rev Inter:" + std::to_string(revInterAd));
            engine::Log::Info("Rev Reward & Inter:" + std::to_string(revInterNReward));
            break;
        case AdsEnum::REWARD:
            revRewardAd += revenue;
            revInterNReward += revenue;
            engine::Log::Info("Rev Reward:" + std::to_string(revRewardAd));
            engine::Log::Info("Rev Reward & Inter:" + std::to_string(revInterNReward));
            break;
    }
    engine::Log::Info("Total Rev:" + std::to_string(revTotalAd));
    for (RevMilestone& m : ListRevMilestones) {
        // A step of zero or less can't define a threshold and would break the division below.
        if (m.step <= 0 || !m.IsEnoughRev(revTotalAd)) continue;
        // Skips every threshold already passed, so one large payment causes one firing: step 0.5
        // and a total of 1.3 give floor(2.6) + 1 = 3, so the next threshold is 1.5.
        m.value = m.step * (std::floor(revTotalAd / m.step) + 1.0f);
        engine::Log::Info(m.eventName + " new milestone: " + std::to_string(m.value));
        // Read before the entry is overwritten below, or the reported difference would be 0. With
        // 0.6 at the last firing and a total of 1.3, the event carries 0.7.
        const float lastRev = dictMilestoneCentRev[m.step];
        const float valueToSum = m.RaiseRev(revTotalAd, lastRev);
        dictMilestoneCentRev[m.step] = revTotalAd;
        // The threshold and history have already moved on, even when no push action is set, so
        // this revenue is not reported later.
        if (m_PushEventAction) m_PushEventAction(m.eventName, valueToSum, nullptr);
    }
}

// Returns the live map, so callers' changes alter the saved record. BANNER and any value outside
// the enum end at the banner map, which means there is always a map to refer to.
std::map<int32_t, float>& ServiceData::GetDictMilestoneAd(RevAdType adType) {
    switch (adType) {
        case RevAdType::INTER:
            return dictMilestoneInter;
        case RevAdType::REWARD:
            return dictMilestoneReward;
        case RevAdType::INTER_N_REWARD:
            return dictMilestoneRewardNInter;
        case RevAdType::BANNER:
            break;
    }
    return dictMilestoneBanner;
}

// The milestone number is appended to this text: INTER with 5 gives "rev_inter_5".
const char* ServiceData::GetPrefixEvent(RevAdType adType) {
    switch (adType) {
        case RevAdType::INTER:
            return "rev_inter_";
        case RevAdType::REWARD:
            return "rev_reward_";
        case RevAdType::INTER_N_REWARD:
            return "rev_inter_n_reward_";
        case RevAdType::BANNER:
            break;
    }
    return "rev_banner_";
}

// Must pair each kind with the same ad type as GetDictMilestoneAd does, because the amounts to
// report subtract one from the other.
float ServiceData::GetRevAd(RevAdType adType) const {
    switch (adType) {
        case RevAdType::INTER:
            return revInterAd;
        case RevAdType::REWARD:
            return revRewardAd;
        case RevAdType::INTER_N_REWARD:
            return revInterNReward;
        case RevAdType::BANNER:
            break;
    }
    return revBannerAd;
}

// Only computes the difference: 0.5 earned with 0.2 at the last firing gives 0.3. The history
// moves on only through SetValueToSumRevAd, so repeated calls give the same revenue again.
float ServiceData::GetValueToSumRevAd(RevAdType adType, int32_t milestone) {
    const float last = GetDictMilestoneAd(adType).try_emplace(milestone, 0.0f).first->second;
    const float valueToSum = GetRevAd(adType) - last;
    const std::string name = GetPrefixEvent(adType) + std::to_string(milestone);
    engine::Log::Info(name + " valueToSum:" + std::to_string(valueToSum));
    engine::Log::Info(name + " lastRev:" + std::to_string(last));
    return valueToSum;
}

// Call it after GetValueToSumRevAd; in the reverse order the difference would be 0.
void ServiceData::SetValueToSumRevAd(RevAdType adType, int32_t milestone) {
    GetDictMilestoneAd(adType)[milestone] = GetRevAd(adType);
}

// Reading the amount also uses it up: a second call with no ad revenue in between returns 0.
float ServiceData::GetRevFBPurchaseValueToSum() {
    const float valueToSum = revTotalAd - lastRevFBPurchase;
    engine::Log::Info("Last Rev For Purchase:" + std::to_string(lastRevFBPurchase));
    lastRevFBPurchase = revTotalAd;
    engine::Log::Info("Value to sum purchase:" + std::to_string(valueToSum));
    return valueToSum;
}

// Setting a function for an event that already has one replaces it.
void ServiceData::SetDictEventParam(const std::string& eventName, ParamsFunction funcParams) {
    if (!funcParams) return;
    dictCustomParams[eventName] = std::move(funcParams);
}

namespace {

using Json = JsonFields::Json;

// JSON object keys must be strings, so the milestone numbers are written as decimal text.
Json IntFloatMap(const std::map<int32_t, float>& m) {
    Json out = Json::object();
    for (const auto& [k, v] : m) out[std::to_string(k)] = JsonFields::FloatValue(v);
    return out;
}

// Fixes Take to float as one callable object that can be handed to ReadMap.
auto TakeFloat = [](const Json& v, float& out) { return JsonFields::Take(v, out); };

// Returning false for anything but an object lets ReadJson drop that element and keep the rest of
// the list.
bool TakeMilestone(const Json& v, RevMilestone& m) {
    if (!v.is_object()) return false;
    JsonFields::Read(v, "step", m.step);
    JsonFields::Read(v, "value", m.value);
    JsonFields::Read(v, "eventName", m.eventName);
    return true;
}

}  // namespace

// Names here must match those in ReadJson exactly, or a field is lost on the next load. The
// parameter functions, push action and built-in list are left out.
void WriteJson(Json& j, const ServiceData& d) {
    j = Json::object();
    j["isNoAds"] = d.isNoAds;
    j["isNoAdsReward"] = d.isNoAdsReward;
    j["isInterFallbackForReward"] = d.isInterFallbackForReward;
    j["timeCheckType"] = static_cast<int32_t>(d.timeCheckType);
    j["revTotalAd"] = JsonFields::FloatValue(d.revTotalAd);
    j["revInterAd"] = JsonFields::FloatValue(d.revInterAd);
    j["dictMilestoneInter"] = IntFloatMap(d.dictMilestoneInter);
    j["revRewardAd"] = JsonFields::FloatValue(d.revRewardAd);
    j["dictMilestoneReward"] = IntFloatMap(d.dictMilestoneReward);
    j["revBannerAd"] = JsonFields::FloatValue(d.revBannerAd);
    j["dictMilestoneBanner"] = IntFloatMap(d.dictMilestoneBanner);
    j["revInterNReward"] = JsonFields::FloatValue(d.revInterNReward);
    j["dictMilestoneRewardNInter"] = IntFloatMap(d.dictMilestoneRewardNInter);
    j["lastRevFBPurchase"] = JsonFields::FloatValue(d.lastRevFBPurchase);
    Json cents = Json::object();
    // The key text must read back as the same float. Otherwise Init would not find the step and
    // would restart its history at 0.
    for (const auto& [k, v] : d.dictMilestoneCentRev)
        cents[JsonFields::FloatKeyText(k)] = JsonFields::FloatValue(v);
    j["dictMilestoneCentRev"] = std::move(cents);
    Json list = Json::array();
    for (const RevMilestone& m : d.ListRevMilestones)
        list.push_back(Json{{"step", JsonFields::FloatValue(m.step)},
                            {"value", JsonFields::FloatValue(m.value)},
                            {"eventName", m.eventName}});
    j["ListRevMilestones"] = std::move(list);
}

// Returns false without touching the record unless the document is an object.
bool ReadJson(const Json& j, ServiceData& d) {
    if (!j.is_object()) return false;
    using F = JsonFields;
    F::Read(j, "isNoAds", d.isNoAds);
    F::Read(j, "isNoAdsReward", d.isNoAdsReward);
    F::Read(j, "isInterFallbackForReward", d.isInterFallbackForReward);
    int32_t check = static_cast<int32_t>(d.timeCheckType);
    F::Read(j, "timeCheckType", check);
    // A number outside the range, such as 7, keeps the current mode instead of being cast to an
    // undefined enumerator.
    if (check >= 0 && check <= 2) d.timeCheckType = static_cast<TimeCheckType>(check);
    F::Read(j, "revTotalAd", d.revTotalAd);
    F::Read(j, "revInterAd", d.revInterAd);
    F::ReadMap(j, "dictMilestoneInter", d.dictMilestoneInter, F::IntKey, TakeFloat);
    F::Read(j, "revRewardAd", d.revRewardAd);
    F::ReadMap(j, "dictMilestoneReward", d.dictMilestoneReward, F::IntKey, TakeFloat);
    F::Read(j, "revBannerAd", d.revBannerAd);
    F::ReadMap(j, "dictMilestoneBanner", d.dictMilestoneBanner, F::IntKey, TakeFloat);
    F::Read(j, "revInterNReward", d.revInterNReward);
    F::ReadMap(j, "dictMilestoneRewardNInter", d.dictMilestoneRewardNInter, F::IntKey, TakeFloat);
    F::Read(j, "lastRevFBPurchase", d.lastRevFBPurchase);
    F::ReadMap(j, "dictMilestoneCentRev", d.dictMilestoneCentRev, F::FloatKey, TakeFloat);
    // The current list is cleared only when an array is there to replace it.
    if (const auto it = j.find("ListRevMilestones"); it != j.end() && it->is_array()) {
        d.ListRevMilestones.clear();
        for (const auto& m : *it) {
            RevMilestone r;
            if (TakeMilestone(m, r)) d.ListRevMilestones.push_back(std::move(r));
        }
    }
    return true;
}

}  // namespace Kavro
