// The countdown formatter: "01:02:03", the leading parts dropped while they are zero.
#pragma once

#include "services/ITimeService.h"

namespace Kavro {

class TimeModule : public ITimeService {
public:
    void SetTotalSeconds(int64_t seconds) override;
    int32_t GetSeconds() override { return seconds; }
    int32_t GetMinutes() override { return minutes; }
    int32_t GetHours() override { return hours; }
    std::string GetTimeString(bool withSpace) override;
    // Always hours, minutes and seconds; days in front when there are any.
    std::string GetTimeStringMin3(bool withSpace);

    int64_t totalSeconds = 0;
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    const char* format = "00";
    const char* split = ":";
    const char* split2 = " : ";

private:
    std::string Join(int parts, bool withSpace) const;
};

}  // namespace Kavro
