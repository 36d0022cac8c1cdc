// Base of the tracking events: a name, a value and a fresh parameter map per push.
#pragma once

#include <string>

#include "services/EventParams.h"

namespace Kavro {

class AnalyticEvent {
public:
    virtual ~AnalyticEvent() = default;
    virtual std::string Name() const { return "EVENT"; }
    virtual float GetValue() const { return 1.0f; }
    virtual EventParams GetParams() const { return {}; }
};

}  // namespace Kavro
