// What a window run drew: frames presented, over how long, and the spacing of frames drawn back
// to back (the pace a player sees while something moves), logged when the window closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameTimes {
public:
    // A frame was presented `sinceLast` seconds after the previous one; `backToBack` when the
    // loop did not sleep for input in between.
    void Presented(double sinceLast, bool backToBack);
    int64_t presented() const { return m_Presented; }
    // The q-quantile (0..1) of back-to-back spacings, in seconds; 0 without any.
    double Quantile(double q) const;
    // One line: frames drawn in `seconds`, their rate, and the median and p95 spacing.
    std::string Summary(double seconds) const;

private:
    int64_t m_Presented = 0;
    std::vector<float> m_Spacings;
};

}  // namespace app
