// What a window run did: frames run and presented, and the spacing of frames that followed each
// other without sleeping for input (the pace a player sees while something moves).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

class FrameTimes {
public:
    // A frame began `sinceLast` seconds after the previous one; `backToBack` when the loop did
    // not sleep for input in between; `presented` when it put a new picture on screen.
    void Frame(double sinceLast, bool backToBack, bool presented);
    int64_t presented() const { return m_Presented; }
    // The q-quantile (0..1) of back-to-back spacings, in seconds; 0 without any.
    double Quantile(double q) const;
    // One line: frames drawn in `seconds`, their rate, and the median and p95 spacing of frames
    // back to back.
    std::string Summary(double seconds) const;

private:
    int64_t m_Presented = 0;
    std::vector<float> m_Spacings;
};

}  // namespace app
