// A cent milestone of the total ad revenue: fires each time the total passes the next
// multiple of its step.
#pragma once

#include <string>

namespace Kavro {

class RevMilestone {
public:
    RevMilestone() = default;
    RevMilestone(std::string eventName, float step)
        : step(step), value(step), eventName(std::move(eventName)) {}

    // `value` = the first multiple of the step above the revenue at the last firing.
    void InitRev(float savedRev);
    bool IsEnoughRev(float revCheck) const { return revCheck >= value; }
    // The revenue since the last firing, logged.
    float RaiseRev(float rev, float lastRev) const;

    float step = 0;
    float value = 0;
    std::string eventName;

    bool operator==(const RevMilestone&) const = default;
};

}  // namespace Kavro
