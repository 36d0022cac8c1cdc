// The hub's analytics pipeline: common parameters, the sinks in order, the ad-count
// milestones and the social SDK's purchase report of ad revenue.
#include <string>

#include "data/IDataService.h"
#include "platform/app/Log.h"
#include "platform/sdk/FacebookSdk.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AnalyticEvent.h"
#include "services/EventCountModule.h"
#include "services/IAnalyticEvent.h"
#include "services/RetentionModule.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"

namespace Kavro {

namespace {
// These names are matched exactly: pushing either one raises the counters behind the milestones
// and the purchase report.
constexpr const char* kShowFullAd = "show_full_ad";
constexpr const char* kShowRewardAd = "show_reward_ad";
}  // namespace

void ServicesController::PushEvent(const AnalyticEvent& evt) {
    EventParams param = evt.GetParams();
    PushEvent(evt.Name(), std::string(), evt.GetValue(), &param);
}

void ServicesController::PushEvent(const std::string& eventName, float value, EventParams* param) {
    PushEvent(eventName, std::string(), value, param);
}

// The other overloads end here. The count, retention, revenue, position and custom values are
// written into the caller's own param object, so after the call it holds more than was passed in.
void ServicesController::PushEvent(const std::string& eventName, const std::string& position,
                                   float value, EventParams* param) {
    Init();
    // Events held back by the sinks go out first, so they reach each sink ahead of this newer one.
    PushCachedEvents();
    EventParams local;
    if (!param) param = &local;
    // The counter rises before anything is sent, so the milestone code and OnPushEvent below read
    // totals that include this event.
    param->Set("count", m_EventCount->IncreaseCount(eventName));
    param->Set("Dx", m_Retention->GetCountDate());
    param->Set("Dy", m_Retention->GetCountDay());
    param->Set("cumulative_revenue", m_ServiceData->revTotalAd);
    if (!position.empty()) param->Set("position", position);
    // The provider is called on each push, so its values are those of the moment; an entry holding
    // an empty function is skipped.
    if (const auto it = m_ServiceData->dictCustomParams.find(eventName);
        it != m_ServiceData->dictCustomParams.end() && it->second) {
        for (const auto& [k, v] : it->second()) param->Set(k, v);
    }
    for (auto& sink : m_ListAnalytics) sink->PushEvent(eventName, value, *param);

    if (eventName == kShowFullAd || eventName == kShowRewardAd) {
        const int32_t full = m_EventCount->GetCount(kShowFullAd);
        const int32_t reward = m_EventCount->GetCount(kShowRewardAd);
        if (eventName == kShowFullAd) {
            PushEventMilestoneAd(RevAdType::INTER, full);
        } else {
            PushEventMilestoneAd(RevAdType::REWARD, reward);
        }
        // The combined milestone is tested for either kind: with 6 full and 4 reward ads the count
        // is 10.
        PushEventMilestoneAd(RevAdType::INTER_N_REWARD, full + reward);
    }
    // The default handler is installed only when none was set; a handler set from outside replaces
    // it, and OnPushEvent then runs only if that handler calls it.
    if (!onPushEvent) onPushEvent = [this](const std::string& name) { OnPushEvent(name); };
    onPushEvent(eventName);
}

// Each milestone that divides the count fires: a count of 10 with milestones 5 and 10 pushes two
// events. The nested names end in a digit, so they never equal the two ad names and the recursion
// stops after one level.
void ServicesController::PushEventMilestoneAd(RevAdType adType, int32_t count) {
    if (count <= 0) return;
    const auto it = m_DictListMilestoneAd.find(adType);
    if (it == m_DictListMilestoneAd.end()) return;
    // A copy: the nested push below may not change the list, but it must not matter if it did.
    const std::vector<int32_t> milestones = it->second;
    for (const int32_t m : milestones) {
        if (m <= 0 || count % m != 0) continue;
        const std::string name = ServiceData::GetPrefixEvent(adType) + std::to_string(m);
        // The sum is read before SetValueToSumRevAd runs, so the event carries the value as it
        // stood before that call.
        const float valueToSum = m_ServiceData->GetValueToSumRevAd(adType, m);
        PushEvent(name, std::string(), valueToSum, nullptr);
        m_ServiceData->SetValueToSumRevAd(adType, m);
    }
}

void ServicesController::OnPushEvent(const std::string& eventName) {
    if (eventName != kShowFullAd && eventName != kShowRewardAd) return;
    const int32_t total =
        m_EventCount->GetCount(kShowFullAd) + m_EventCount->GetCount(kShowRewardAd);
    if (total % 10 == 0) PushFBLogPurchase();
}

void ServicesController::PushCachedEvents() {
    for (auto& sink : m_ListAnalytics) sink->PushCachedEvents();
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& property) {
    for (auto& sink : m_ListAnalytics) sink->SetUserProperty(name, property);
}

int32_t ServicesController::GetEventCount(const std::string& eventName) {
    Init();
    return m_EventCount->GetCount(eventName);
}

// Readiness is tested first because GetValueToSum has side effects: it can delete a stored key,
// which must not happen when nothing can be reported.
void ServicesController::PushFBLogPurchase() {
    if (!engine::sdk::FacebookSdk::IsInitialized()) return;
    engine::sdk::FacebookSdk::LogPurchase(GetValueToSum(), "USD");
}

// A value stored under LAST_TOTAL_REV replaces lastRevFBPurchase before the sum is asked for, and
// the key is deleted only after it has been read.
float ServicesController::GetValueToSum() {
    Init();
    if (m_DataNormal->HasKey(LAST_TOTAL_REV)) {
        m_ServiceData->lastRevFBPurchase = m_DataNormal->GetFloat(LAST_TOTAL_REV, 0.0f);
        engine::PlayerPrefs::DeleteKey(LAST_TOTAL_REV);
    }
    return m_ServiceData->GetRevFBPurchaseValueToSum();
}

// Replaces the running total rather than adding to it; later events send it as cumulative_revenue.
void ServicesController::SetRevAllAd(float value) {
    Init();
    m_ServiceData->revTotalAd = value;
}

float ServicesController::GetRevAllAd() {
    Init();
    return m_ServiceData->revTotalAd;
}

}  // namespace Kavro
