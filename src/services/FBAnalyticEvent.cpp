// The social sink.
#include "services/FBAnalyticEvent.h"

#include "platform/app/Log.h"
#include "platform/sdk/FacebookSdk.h"
#include "services/SdkParams.h"

namespace Kavro {

using engine::sdk::FacebookSdk;

// Sends events to the Facebook SDK, or caches them while it is not initialised. PushCachedEvents
// replays the cache through PushEvent, so a replayed event passes the same checks and returns to
// the cache if the SDK is not ready. A disabled sink drops new events and leaves cached ones
// waiting.
void FBAnalyticEvent::PushEvent(const std::string& eventName, float value,
                                const EventParams& param) {
    if (m_IsDisable) return;
    if (FacebookSdk::IsInitialized()) {
        engine::Log::Info("Push Facebook Event: " + eventName + ", " + std::to_string(value));
        FacebookSdk::LogAppEvent(eventName, SdkNumber(value), ToSdkParameters(param));
    } else {
        engine::Log::Info("Push Facebook Event Failed: " + eventName);
        m_ListCachedEvents.Add({eventName, value, param});
    }
}

void FBAnalyticEvent::PushCachedEvents() {
    if (m_IsDisable || !FacebookSdk::IsInitialized() || m_ListCachedEvents.empty()) return;
    engine::Log::Info("Push Facebook CachedEvents: " + std::to_string(m_ListCachedEvents.size()));
    // Take empties the member first, so an event cached again during the loop does not alter the
    // list being walked.
    for (const AnalyticEventData& e : m_ListCachedEvents.Take())
        PushEvent(e.eventName, e.value, e.param);
}

}  // namespace Kavro
