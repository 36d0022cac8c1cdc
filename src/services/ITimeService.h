// Turns a number of seconds into countdown parts and text.
#pragma once

#include <cstdint>
#include <string>

namespace Kavro {

class ITimeService {
public:
    virtual ~ITimeService() = default;
    virtual void SetTotalSeconds(int64_t seconds) = 0;
    virtual int32_t GetSeconds() = 0;
    virtual int32_t GetMinutes() = 0;
    virtual int32_t GetHours() = 0;
    virtual std::string GetTimeString(bool withSpace) = 0;
};

}  // namespace Kavro
