// One analytics sink of the push pipeline.
#pragma once

#include <string>

#include "services/EventParams.h"

namespace Kavro {

class AdjustAnalyticEventConfig;  // the editor-made event table; may be absent (null)

class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;
    virtual void Init() = 0;
    virtual void Init(const AdjustAnalyticEventConfig* adjustAnalyticEventConfig) = 0;
    virtual void PushCachedEvents() = 0;
    virtual void PushEvent(const std::string& eventName, float value, const EventParams& param) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    virtual bool IsDisable() const = 0;
    virtual void SetIsDisable(bool disable) = 0;
};

}  // namespace Kavro
