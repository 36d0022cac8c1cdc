// Frame spacing quantiles for the window's closing line.
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {
// Enough for a long session at 60 Hz; past it the oldest half goes.
constexpr size_t kMaxSpacings = 1u << 20;
}  // namespace

void FrameTimes::Frame(double sinceLast, bool backToBack, bool presented) {
    if (presented) ++m_Presented;
    // A frame after a sleep still counts as drawn above, but its spacing includes the sleep and
    // would distort the quantiles.
    if (!backToBack) return;
    // Dropping half at once keeps the costly shift of the vector rare; m_Presented still covers
    // the whole run.
    if (m_Spacings.size() >= kMaxSpacings)
        m_Spacings.erase(m_Spacings.begin(), m_Spacings.begin() + kMaxSpacings / 2);
    m_Spacings.push_back(static_cast<float>(sinceLast));
}

double FrameTimes::Quantile(double q) const {
    if (m_Spacings.empty()) return 0.0;
    // Works on a copy because nth_element reorders, and Frame needs arrival order to drop the
    // oldest.
    std::vector<float> sorted = m_Spacings;
    // Nearest rank: with 10 spacings, q 0.95 gives ceil(9.5) - 1 = index 9. At q 0 nothing is
    // subtracted, as the unsigned index would wrap.
    const size_t i =
        std::min(sorted.size() - 1,
                 static_cast<size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * double(sorted.size()))) -
                     (q > 0.0 ? 1 : 0));
    std::nth_element(sorted.begin(), sorted.begin() + i, sorted.end());
    return sorted[i];
}

std::string FrameTimes::Summary(double seconds) const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "window: %lld frames drawn in %.2f s (%.1f a second); frames back to back: "
                  "median %.1f ms, p95 %.1f ms",
                  static_cast<long long>(m_Presented), seconds,
                  seconds > 0 ? double(m_Presented) / seconds : 0.0, Quantile(0.5) * 1000.0,
                  Quantile(0.95) * 1000.0);
    return line;
}

}  // namespace app
