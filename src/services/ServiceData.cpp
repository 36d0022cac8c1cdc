// The services record's start-up and its saved document.
#include "services/ServiceData.h"

#include "data/JsonFields.h"

namespace Kavro {

void ServiceData::Init(const AdjustAnalyticEventConfig* config, PushEventAction pushEventAction) {
    // The event table's own cent rows replace the built-in list once the table exists; until
    // then there is no table to read.
    (void)config;
    ListRevMilestones = m_ListSetup;
    m_PushEventAction = std::move(pushEventAction);
    for (RevMilestone& m : ListRevMilestones) {
        const float saved = dictMilestoneCentRev.try_emplace(m.step, 0.0f).first->second;
        m.InitRev(saved);
    }
}

void ServiceData::SetDictEventParam(const std::string& eventName, ParamsFunction funcParams) {
    if (!funcParams) return;
    dictCustomParams[eventName] = std::move(funcParams);
}

namespace {

using Json = JsonFields::Json;

Json IntFloatMap(const std::map<int32_t, float>& m) {
    Json out = Json::object();
    for (const auto& [k, v] : m) out[std::to_string(k)] = JsonFields::FloatValue(v);
    return out;
}

auto TakeFloat = [](const Json& v, float& out) { return JsonFields::Take(v, out); };

bool TakeMilestone(const Json& v, RevMilestone& m) {
    if (!v.is_object()) return false;
    JsonFields::Read(v, "step", m.step);
    JsonFields::Read(v, "value", m.value);
    JsonFields::Read(v, "eventName", m.eventName);
    return true;
}

}  // namespace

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

bool ReadJson(const Json& j, ServiceData& d) {
    if (!j.is_object()) return false;
    using F = JsonFields;
    F::Read(j, "isNoAds", d.isNoAds);
    F::Read(j, "isNoAdsReward", d.isNoAdsReward);
    F::Read(j, "isInterFallbackForReward", d.isInterFallbackForReward);
    int32_t check = static_cast<int32_t>(d.timeCheckType);
    F::Read(j, "timeCheckType", check);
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
