// The analytics service's sink.
#include "services/FirebaseAnalyticModule.h"

#include <type_traits>

#include "platform/app/Log.h"
#include "platform/sdk/FirebaseSdk.h"
#include "services/ISetUpSdkService.h"
#include "services/SdkParams.h"

namespace Kavro {

using engine::sdk::FirebaseSdk;

// Filters, converts and sends events to Firebase once the set-up service reports ready; until then
// events and user properties wait in separate caches. PushCachedEvents feeds both caches back
// through the normal calls, so each check is made again at replay. While the sink is disabled, new
// items are dropped and cached ones stay.
FirebaseAnalyticModule::FirebaseAnalyticModule(ISetUpSdkService* firebaseSDK,
                                               std::vector<std::string> ignoredEvents)
    : m_FirebaseSDK(firebaseSDK), m_ListIgnoredEvent(ignoredEvents.begin(), ignoredEvents.end()) {}

// Only these two characters are rewritten: "level-up 1" becomes "level_up_1".
std::string FirebaseAnalyticModule::FirebaseName(const std::string& eventName) {
    std::string out = eventName;
    for (char& c : out)
        if (c == ' ' || c == '-') c = '_';
    return out;
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value,
                                       const EventParams& param) {
    if (m_IsDisable) return;
    // Tested before the ignore and unique rules, so an event that only waits is not yet recorded
    // as sent; those rules apply when it is replayed.
    if (!m_FirebaseSDK || !m_FirebaseSDK->IsReady()) {
        engine::Log::Info("Push Firebase Event Failed: " + eventName);
        m_ListCachedEvents.Add({eventName, value, param});
        return;
    }
    // The list is matched against the name as pushed, before spaces and dashes are replaced.
    if (m_ListIgnoredEvent.count(eventName)) return;
    // Last of the checks, because passing it marks a unique event as sent.
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Firebase)) return;

    double eventValue = SdkNumber(value);
    // An int32 "level" parameter takes the place of the pushed value: value 1 with level 12 sends
    // 12. A level held as another type leaves the value alone.
    if (const auto* level = param.Find("level")) {
        if (const auto* l = std::get_if<int32_t>(level)) eventValue = *l;
    }
    engine::sdk::SdkParameters params;
    // Two more than the event's own parameters, for the value and currency added first.
    params.reserve(param.size() + 2);
    params.emplace_back("value", eventValue);
    params.emplace_back("currency", std::string("USD"));
    for (const auto& [name, v] : param) {
        // Each stored type is converted at compile time: both integer widths become int64, floats
        // go through SdkNumber, and bools become 1 or 0.
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                    params.emplace_back(name, static_cast<int64_t>(x));
                } else if constexpr (std::is_same_v<T, float>) {
                    params.emplace_back(name, SdkNumber(x));
                } else if constexpr (std::is_same_v<T, double>) {
                    params.emplace_back(name, x);
                } else if constexpr (std::is_same_v<T, bool>) {
                    params.emplace_back(name, static_cast<int64_t>(x ? 1 : 0));
                } else if constexpr (std::is_same_v<T, std::string>) {
                    params.emplace_back(name, x);
                } else {
                    engine::Log::Warning("Firebase doesn't support this type");
                }
            },
            v);
    }
    engine::Log::Info("Push Firebase Event: " + eventName + ", " + std::to_string(eventValue));
    FirebaseSdk::LogEvent(FirebaseName(eventName), params);
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& property) {
    if (m_IsDisable) return;
    if (m_FirebaseSDK && m_FirebaseSDK->IsReady()) {
        FirebaseSdk::SetUserProperty(name, property);
    } else {
        // A map keeps only the latest value per name, so setting a property twice while waiting
        // sends it once.
        m_CacheSetProperty[name] = property;
    }
}

void FirebaseAnalyticModule::PushCachedEvents() {
    if (m_IsDisable) return;
    if (!m_ListCachedEvents.empty() && m_FirebaseSDK && m_FirebaseSDK->IsReady()) {
        engine::Log::Info("Push Firebase Cached Events: " +
                          std::to_string(m_ListCachedEvents.size()));
        // Events that still cannot go return to the cache.
        for (const AnalyticEventData& e : m_ListCachedEvents.Take())
            PushEvent(e.eventName, e.value, e.param);
    }
    if (!m_CacheSetProperty.empty() && m_FirebaseSDK && m_FirebaseSDK->IsReady()) {
        engine::Log::Info("Set Firebase Cached Property: " +
                          std::to_string(m_CacheSetProperty.size()));
        // SetUserProperty writes to this same map when the service is not ready, so the loop walks
        // a separate copy. The clear makes the moved-from map certainly empty.
        const auto copy = std::move(m_CacheSetProperty);
        m_CacheSetProperty.clear();
        for (const auto& [name, value] : copy) SetUserProperty(name, value);
    }
}

}  // namespace Kavro
