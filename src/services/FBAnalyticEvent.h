// The social SDK's sink: every event as it is, held until the SDK is initialised.
#pragma once

#include "services/BaseAnalyticModule.h"
#include "services/CachedEventList.h"

namespace Kavro {

class FBAnalyticEvent : public BaseAnalyticModule {
public:
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const EventParams& param) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    size_t cachedCount() const { return m_ListCachedEvents.size(); }

private:
    CachedEventList m_ListCachedEvents{"Facebook"};
};

}  // namespace Kavro
