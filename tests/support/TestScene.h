// A fresh scene, clock and input for each test, so that static engine state never leaks
// from one test into the next.
#pragma once

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/SdkStandIns.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "support/TempFolder.h"

namespace testing_support {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::sdk::SdkStandIns::ResetAll();
        // Ads never fill unless a test says so: tests of other things play on undisturbed.
        engine::sdk::MediationSettings noFill;
        noFill.fillRate = 0.0;
        engine::sdk::MediationSdk::set_settings(noFill);
        // Files the game writes (analytics, support log) go to a folder of this test, never
        // to the player's own; fixtures with their own folder set it after this.
        engine::Application::set_persistentDataPath(dataFolder.path());
    }
    ~SceneTest() override {
        engine::Clock::UseSystemClock();
        // Nothing may land in the test's folder after it is gone.
        engine::sdk::SdkStandIns::ResetAll();
    }

    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            scene.Tick(dt);
            engine::Input::NewFrame();
        }
    }

    TempFolder dataFolder{"data"};
    engine::Scene scene;
};

}  // namespace testing_support
