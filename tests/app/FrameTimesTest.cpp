// The window's closing line: frames after a sleep count but not in the pace, and frames that
// drew nothing count in the pace but not as drawn.
#include "app/FrameTimes.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimesTest, PaceIsTakenOverFramesDrawnBackToBack) {
    app::FrameTimes t;
    EXPECT_EQ(t.Quantile(0.95), 0.0);
    t.Frame(5.0, false, true);  // the first frame after sleeping five seconds
    for (int i = 1; i <= 100; ++i) t.Frame(i / 1000.0, true, i % 2 == 0);
    EXPECT_EQ(t.presented(), 51);
    EXPECT_NEAR(t.Quantile(0.5), 0.050, 1e-6);
    EXPECT_NEAR(t.Quantile(0.95), 0.095, 1e-6);
    EXPECT_NEAR(t.Quantile(1.0), 0.100, 1e-6);
    EXPECT_NEAR(t.Quantile(0.0), 0.001, 1e-6);
    EXPECT_NE(t.Summary(2.0).find("51 frames drawn in 2.00 s (25.5 a second)"), std::string::npos)
        << t.Summary(2.0);
    EXPECT_NE(t.Summary(2.0).find("p95 95.0 ms"), std::string::npos) << t.Summary(2.0);
}

}  // namespace
