// The logging sink's messages.
#include "services/AnalyticEventMock.h"

#include "platform/app/Log.h"

namespace Kavro {

void AnalyticEventMock::PushEvent(const std::string& eventName, float value,
                                  const EventParams& param) {
    if (m_IsDisable) return;
    engine::Log::Info("AnalyticMockEvent " + eventName + ": " + param.ToJson());
    m_Events.push_back({eventName, value, param});
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& property) {
    if (m_IsDisable) return;
    engine::Log::Info("AnalyticMock SetUserProperty: " + name + "; " + property);
    m_Properties.emplace_back(name, property);
}

}  // namespace Kavro
