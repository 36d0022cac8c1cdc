// The logging sink: sends nothing, logs each event and user property, writes every event to
// `analytics/logging.jsonl`, and keeps a record of the last kKeptEvents so that tests and the
// developer tools can see the analytics traffic.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/IAnalyticEvent.h"

namespace Kavro {

class AnalyticEventMock : public IAnalyticEvent {
public:
    static constexpr size_t kKeptEvents = 10000;
    struct Logged {
        std::string eventName;
        float value = 0;
        EventParams param;
    };

    void Init() override {}
    void Init(const AdjustAnalyticEventConfig*) override {}
    void PushCachedEvents() override {}
    void PushEvent(const std::string& eventName, float value, const EventParams& param) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool disable) override { m_IsDisable = disable; }

    const std::deque<Logged>& loggedEvents() const { return m_Events; }
    const std::vector<std::pair<std::string, std::string>>& loggedProperties() const {
        return m_Properties;
    }

private:
    bool m_IsDisable = false;
    std::deque<Logged> m_Events;
    std::vector<std::pair<std::string, std::string>> m_Properties;
};

}  // namespace Kavro
