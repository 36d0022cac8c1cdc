// The fixed-step driver: calls per frame, the carried timer, the real-time budget, bad
// arguments.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/CustomFixedUpdate.h"

namespace {

using Kavro::CustomFixedUpdate;

TEST(CustomFixedUpdateTest, CallsPerFrameAndCarry) {
    struct Case {
        float step;
        std::vector<float> frames;
        int calls;
        float timer;
    };
    const Case cases[] = {
        // A frame that takes the timer below zero calls at least once, running up to a
        // step ahead; the lead is spent by the next frames.
        {0.01f, {0.035f}, 4, 0.005f},
        {0.01f, {0.005f}, 1, 0.005f},
        {0.01f, {0.005f, 0.005f}, 1, 0.0f},
        {0.01f, {0.0f}, 0, 0.0f},
        {0.02f, {1.0f / 60, 1.0f / 60, 1.0f / 60}, 3, 0.01f},
        {0.5f, {0.25f, 0.25f, 0.25f}, 2, 0.25f},
    };
    for (const Case& c : cases) {
        int calls = 0;
        CustomFixedUpdate timer(c.step, [&](float dt) {
            ++calls;
            EXPECT_FLOAT_EQ(dt, c.step);
        });
        for (float f : c.frames) timer.Update(f);
        EXPECT_EQ(calls, c.calls) << "step " << c.step << ", " << c.frames.size() << " frames";
        EXPECT_NEAR(timer.timer(), c.timer, 1e-5f) << "step " << c.step;
    }
}

TEST(CustomFixedUpdateTest, BudgetStopsTheCallsAndCarriesTheRest) {
    double now = 0.0;
    CustomFixedUpdate::set_realTimeSource([&now] { return now; });
    int calls = 0;
    // Each call costs 4 ms of real time; the budget is 10 ms.
    CustomFixedUpdate timer(
        0.01f,
        [&](float) {
            ++calls;
            now += 0.004;
        },
        0.010f);
    timer.Update(0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(timer.timer(), -0.07f, 1e-5f);
    timer.Update(0.0f);
    EXPECT_EQ(calls, 6) << "carried steps run in the next frame";

    CustomFixedUpdate::set_realTimeSource(nullptr);
}

TEST(CustomFixedUpdateTest, ArgumentsAndRates) {
    auto noop = [](float) {};
    try {
        CustomFixedUpdate bad(0.01f, nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "CustomFixedUpdate needs a valid callback");
    }
    for (float step : {0.0f, -1.0f}) {
        try {
            CustomFixedUpdate bad(step, noop);
            FAIL() << step;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "TimeStep needs to be greater than 0");
        }
    }
    EXPECT_FLOAT_EQ(CustomFixedUpdate(noop).deltaTime(), 0.01f);
    CustomFixedUpdate byFps(noop, 50.0f);
    EXPECT_FLOAT_EQ(byFps.deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(byFps.updateRate(), 50.0f);
    byFps.set_deltaTime(0.0f);
    EXPECT_FLOAT_EQ(byFps.deltaTime(), CustomFixedUpdate::kMinTimeStep);
    byFps.set_updateRate(-4.0f);
    EXPECT_FLOAT_EQ(byFps.deltaTime(), CustomFixedUpdate::kMinTimeStep);
}

}  // namespace
