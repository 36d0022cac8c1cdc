// The common base of the SDK sinks: the event table they were given, and the once-per-install
// rule of unique events, kept in the shared AnalyticSaveData record.
#pragma once

#include <string>

#include "services/AnalyticSaveData.h"
#include "services/IAnalyticEvent.h"

namespace Kavro {

class BaseAnalyticModule : public IAnalyticEvent {
public:
    static constexpr const char* ANALYTIC_DATA_KEY = "AnalyticEventData";

    void Init() override {}
    void Init(const AdjustAnalyticEventConfig* adjustAnalyticEventConfig) override {
        eventConfig = adjustAnalyticEventConfig;
    }
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool disable) override { m_IsDisable = disable; }

    // True when `eventName` is a unique event this sink has already sent (drop it). The first
    // time, the sink is recorded for it and the hub is asked to save at once.
    bool CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type);

    const AdjustAnalyticEventConfig* eventConfig = nullptr;

protected:
    bool m_IsDisable = false;
};

}  // namespace Kavro
