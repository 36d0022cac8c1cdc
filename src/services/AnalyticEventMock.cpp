// The logging sink's messages.
#include "services/AnalyticEventMock.h"

#include "platform/app/Log.h"
#include "platform/sdk/AnalyticsFile.h"
#include "services/SdkParams.h"

namespace Kavro {

void AnalyticEventMock::PushEvent(const std::string& eventName, float value,
                                  const EventParams& param) {
    if (m_IsDisable) return;
    const engine::sdk::SdkParameters params = ToSdkParameters(param);
    engine::Log::Info("AnalyticMockEvent " + eventName + ": " + param.ToJson());
    // Every push as the pipeline made it, whatever the SDK sinks accept: the file QA reads.
    const double v = SdkNumber(value);
    engine::sdk::AnalyticsFile::Append(
        "logging", engine::sdk::AnalyticsFile::EventLine(eventName, params, &v).Finish());
    // A long session must not keep every event in memory.
    if (m_Events.size() >= kKeptEvents) m_Events.pop_front();
    m_Events.push_back({eventName, value, param});
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& property) {
    if (m_IsDisable) return;
    engine::Log::Info("AnalyticMock SetUserProperty: " + name + "; " + property);
    m_Properties.emplace_back(name, property);
}

}  // namespace Kavro
