// Events a sink holds until its SDK is ready, in push order. Capped: an SDK that never
// becomes ready must not grow the game's memory for the whole session; past the cap the
// oldest events go, with one warning.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "services/EventParams.h"

namespace Kavro {

struct AnalyticEventData {
    std::string eventName;
    float value = 0;
    EventParams param;
};

class CachedEventList {
public:
    static constexpr size_t kMaxEvents = 1000;

    explicit CachedEventList(std::string sinkName) : m_SinkName(std::move(sinkName)) {}
    void Add(AnalyticEventData event);
    bool empty() const { return m_Events.empty(); }
    size_t size() const { return m_Events.size(); }
    // Hands over every held event and empties the list.
    std::deque<AnalyticEventData> Take();

private:
    std::string m_SinkName;
    std::deque<AnalyticEventData> m_Events;
    bool m_Warned = false;
};

}  // namespace Kavro
