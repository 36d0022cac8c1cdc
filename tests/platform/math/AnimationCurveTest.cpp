// Keyed curves: Hermite values between keys, flat beyond the ends, steps on infinite tangents.
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    // An arc that rises from 0 to 1 at the middle and comes back, with slopes 4 at the ends.
    const AnimationCurve arc({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    const AnimationCurve line = AnimationCurve::Linear(0, 2, 2, 6);
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        const char* what;
        const AnimationCurve* curve;
        float t, expected;
    };
    const Case cases[] = {
        {"arc start", &arc, 0, 0},
        {"arc top", &arc, 0.5f, 1},
        {"arc end", &arc, 1, 0},
        // s = 0.5 in the first span: h00*0 + h10*0.5*4 + h01*1 = 0.125*2 + 0.5 = 0.75.
        {"arc quarter", &arc, 0.25f, 0.75f},
        {"arc symmetric", &arc, 0.75f, 0.75f},
        {"before first", &arc, -1, 0},
        {"after last", &line, 9, 6},
        {"linear middle", &line, 1, 4},
        {"linear quarter", &line, 0.5f, 3},
        {"step holds", &step, 0.99f, 1},
        {"step lands", &step, 1, 5},
        {"ease middle", &ease, 0.5f, 0.5f},
        {"ease slow start", &ease, 0.1f, 0.028f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << c.what;
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurveTest, KeysStaySortedAndReplaceAtEqualTime) {
    AnimationCurve c;
    c.AddKey({1, 10, 0, 0});
    c.AddKey({0, 0, 0, 0});
    EXPECT_EQ(c.AddKey({1, 20, 0, 0}), 1);
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_EQ(c.keys()[1].value, 20.0f);
}

}  // namespace
