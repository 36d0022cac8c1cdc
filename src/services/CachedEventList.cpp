// The capped cache of unsent events.
#include "services/CachedEventList.h"

#include "platform/app/Log.h"

namespace Kavro {

// Holds events in push order up to kMaxEvents: adding number 1001 drops the oldest and keeps 1000.
// The warning flag is not reset when the list is taken, so each list warns once at most.
void CachedEventList::Add(AnalyticEventData event) {
    if (m_Events.size() >= kMaxEvents) {
        m_Events.pop_front();
        if (!m_Warned) {
            m_Warned = true;
            engine::Log::Warning(m_SinkName + ": more than " + std::to_string(kMaxEvents) +
                                 " events wait for the SDK; the oldest are dropped");
        }
    }
    m_Events.push_back(std::move(event));
}

std::deque<AnalyticEventData> CachedEventList::Take() {
    std::deque<AnalyticEventData> out;
    // Swapping leaves the member empty at once, so events added while the caller replays the
    // result do not disturb its loop.
    out.swap(m_Events);
    return out;
}

}  // namespace Kavro
