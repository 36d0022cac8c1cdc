// Puts back every process-wide piece of the game a booted scene leaves behind, so that the
// next boot in the same test process starts as a fresh program would.
#pragma once

#include "app/GameStep.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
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
    engine::ui::KeyboardFocus::Clear();
    app::GameStep::ClearObserver();
    engine::Input::set_feedHook({});
}

}  // namespace testing_support
