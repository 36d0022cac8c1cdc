// Ease curves: exact ends, and the classic equations at the quarter points.
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;
using engine::Easing;

// Checks easing curves by number. Each row of a table pairs a curve with its values at three
// times, and one parameterised test runs per row, taking its case name from Easing::Name. Separate
// tests cover what the table leaves out: the round trip between curves and names, the optional
// shape arguments of Evaluate, and the flash curves, whose third argument is a stroke count.
// Nothing is shared between the tests except the read-only table.
struct EaseCase {
    Ease ease;
    double at[3];  // at 0.25, 0.5, 0.75, from the published closed forms
};

// Rows can be cross-checked by symmetry. An Out value is one minus the In value at the mirrored
// time, so OutQuad at 0.25 is 1 - 0.5625 = 0.4375, and each InOut row passes through 0.5 in the
// middle.
const EaseCase kCases[] = {
    {Ease::Linear, {0.250000000, 0.500000000, 0.750000000}},
    {Ease::InSine, {0.076120467, 0.292893219, 0.617316568}},
    {Ease::OutSine, {0.382683432, 0.707106781, 0.923879533}},
    {Ease::InOutSine, {0.146446609, 0.500000000, 0.853553391}},
    {Ease::InQuad, {0.062500000, 0.250000000, 0.562500000}},
    {Ease::OutQuad, {0.437500000, 0.750000000, 0.937500000}},
    {Ease::InOutQuad, {0.125000000, 0.500000000, 0.875000000}},
    {Ease::InCubic, {0.015625000, 0.125000000, 0.421875000}},
    {Ease::OutCubic, {0.578125000, 0.875000000, 0.984375000}},
    {Ease::InOutCubic, {0.062500000, 0.500000000, 0.937500000}},
    {Ease::InQuart, {0.003906250, 0.062500000, 0.316406250}},
    {Ease::OutQuart, {0.683593750, 0.937500000, 0.996093750}},
    {Ease::InOutQuart, {0.031250000, 0.500000000, 0.968750000}},
    {Ease::InQuint, {0.000976562, 0.031250000, 0.237304688}},
    {Ease::OutQuint, {0.762695312, 0.968750000, 0.999023438}},
    {Ease::InOutQuint, {0.015625000, 0.500000000, 0.984375000}},
    {Ease::InExpo, {0.005524272, 0.031250000, 0.176776695}},
    {Ease::OutExpo, {0.823223305, 0.968750000, 0.994475728}},
    {Ease::InOutExpo, {0.015625000, 0.500000000, 0.984375000}},
    {Ease::InCirc, {0.031754163, 0.133974596, 0.338562172}},
    {Ease::OutCirc, {0.661437828, 0.866025404, 0.968245837}},
    {Ease::InOutCirc, {0.066987298, 0.500000000, 0.933012702}},
    {Ease::InElastic, {-0.005524272, -0.015625000, 0.088388348}},
    {Ease::OutElastic, {0.911611652, 1.015625000, 1.005524272}},
    {Ease::InOutElastic, {0.011969444, 0.500000000, 0.988030556}},
    {Ease::InBack, {-0.064136563, -0.087697500, 0.182590312}},
    {Ease::OutBack, {0.817409688, 1.087697500, 1.064136563}},
    {Ease::InOutBack, {-0.099681844, 0.500000000, 1.099681844}},
    {Ease::InBounce, {0.027343750, 0.234375000, 0.527343750}},
    {Ease::OutBounce, {0.472656250, 0.765625000, 0.972656250}},
    {Ease::InOutBounce, {0.117187500, 0.500000000, 0.882812500}},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, EndsAreExactAndQuarterPointsMatchTheClassicForms) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly because a tween must land on its end value without a residue.
    // The bare exponential form would miss: 2^(10(t - 1)) at t = 0 is 2^-10, about 0.001, so such
    // curves need their ends handled apart.
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    const float ts[3] = {0.25f, 0.5f, 0.75f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Easing::Evaluate(c.ease, ts[i]), c.at[i], 1e-6) << "t=" << ts[i];
}

// GoogleTest wants unique case names made of letters, digits and underscores, so Easing::Name must
// return such names and a curve can have only one row.
INSTANTIATE_TEST_SUITE_P(AllPenner, EaseTable, ::testing::ValuesIn(kCases), [](const auto& info) {
    return std::string(Easing::Name(info.param.ease));
});

TEST(Ease, EveryNameReadsBackAndUnknownNamesAreRefused) {
    // Counts through the enum by value, which needs contiguous enumerators with InOutFlash last. A
    // curve added after it is covered only once this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::FromName(Easing::Name(e)), e);
    }
    // One letter too many, so a lookup that accepted a matching prefix would fail here.
    EXPECT_FALSE(Easing::FromName("OutQuadd").has_value());
    EXPECT_FALSE(Easing::FromName("").has_value());
}

TEST(Ease, ShapeParametersChangeBackAndElastic) {
    // Back with no overshoot is a plain cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125, 1e-6);
    // Elastic with a larger amplitude swings further past the end.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.0f),
              Easing::Evaluate(Ease::OutElastic, 0.1f));
    // A longer period makes fewer, slower swings: OutElastic(0.5) with period 1.
    const double s = 1.0 / 4.0;
    // The sine is at its peak here: (0.5 - 0.25) * 2 pi is a quarter turn, so the expected value
    // is 1/32 + 1 = 1.03125.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 1.0f),
                std::pow(2.0, -5.0) * std::sin((0.5 - s) * 2.0 * 3.14159265358979) + 1.0, 1e-6);
}

TEST(Ease, FlashRunsBackAndForthAndEndsWhereTheStrokeCountSays) {
    // Three strokes: forward, back, forward.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 6.0f, 3.0f), 0.5, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3.0f, 3.0f), 1.0, 1e-6);
    // Time times strokes gives the place on the path: 0.5 * 3 = 1.5, half way through the backward
    // stroke.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3.0f), 0.5, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3.0f, 3.0f), 0.0, 1e-6);
    EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.0f, 3.0f), 1.0f);
    // An even stroke count finishes on a backward stroke, so the curve ends at 0 and not at 1.
    EXPECT_EQ(Easing::Evaluate(Ease::InOutFlash, 1.0f, 2.0f), 0.0f);
    // The in and out forms shape each stroke.
    EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 1.0f / 6.0f, 3.0f), 0.25, 1e-6);
    // Half way into the first stroke, the in form gives 0.5 squared = 0.25 and the out form 1 -
    // 0.25 = 0.75.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutFlash, 1.0f / 6.0f, 3.0f), 0.75, 1e-6);
}

}  // namespace
