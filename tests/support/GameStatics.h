// Puts every process-wide piece of game and engine state back as a fresh start finds it, for
// tests that boot the whole scene more than once in a process.
#pragma once

#include "app/GameStep.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/SdkStandIns.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/KeyboardFocus.h"

namespace testing_support {

inline void ResetGameStatics() {
    Kavro::ModuleController::ResetStatics();
    Kavro::EventController::ResetStatics();
    Kavro::Controllers::Clear();
    Kavro::Pool::ClearAll();
    engine::TweenManager::Clear();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Application::ClearQuit();
    app::GameStep::ClearObserver();
    engine::Input::set_feedHook({});
    engine::sdk::SdkStandIns::ResetAll();
    // Ads never fill unless a test says so (the driver's "ads" command, set_settings).
    engine::sdk::MediationSettings noFill;
    noFill.fillRate = 0.0;
    engine::sdk::MediationSdk::set_settings(noFill);
    engine::ui::KeyboardFocus::Clear();
}

}  // namespace testing_support
