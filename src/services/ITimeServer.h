// "Now" as the game trusts it: from the time endpoint or the device clock, refreshed on demand
// or automatically.
#pragma once

#include <functional>
#include <string>

#include "platform/time/DateTime.h"
#include "services/TimeCheckType.h"

namespace Kavro {

class ITimeServer {
public:
    using Callback = std::function<void(bool)>;
    virtual ~ITimeServer() = default;
    virtual void SetCheckType(TimeCheckType checkType) = 0;
    // Refreshes from the frame after this call, then every `delayTime` seconds of real time;
    // `callback` learns after each refresh whether it succeeded.
    virtual void RequestTimeAuto(float delayTime, Callback callback) = 0;
    virtual void RequestTimeNow(Callback callback) = 0;
    virtual bool IsHaveTimeNow() = 0;
    virtual engine::DateTime GetTimeNowToLocal() = 0;
    virtual engine::DateTime GetTimeNow() = 0;
    virtual void SetServerURL(const std::string& url) = 0;
};

}  // namespace Kavro
