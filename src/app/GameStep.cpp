// Frames, pauses and clock changes, each shown to the observer.
#include "app/GameStep.h"

#include "platform/ui/CanvasUpdater.h"

#include "platform/core/Scene.h"
#include "platform/devui/ImGuiLayer.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/web/WebRequest.h"

namespace app {

void GameStep::Frame(engine::Scene& scene, float unscaledDelta,
                     const std::function<void()>& render) {
    if (s_Observer.beforeFrame) s_Observer.beforeFrame();
    // Answers that came in since the last frame are handed over before its logic.
    engine::WebRequest::Poll();
    // Developer overlays take the frame's input before the game's UI and board see it.
    engine::devui::ImGuiLayer::Frame(unscaledDelta);
    scene.RunFrame(unscaledDelta);
    // The UI is laid out at the end of every frame's logic, drawn or not: layout moves
    // objects, and a frame must leave the same state headless as in a window.
    engine::ui::CanvasUpdater::Update();
    if (render) render();
    scene.RunEndOfFrame();
    if (s_Observer.afterFrame) s_Observer.afterFrame();
    engine::Input::NewFrame();
}

void GameStep::Pause(engine::Scene& scene, bool pause) {
    if (s_Observer.paused) s_Observer.paused(pause);
    scene.ApplicationPause(pause);
}

void GameStep::SetClock(const ClockSetting& setting) {
    if (s_Observer.clockSet) s_Observer.clockSet(setting);
    setting.Apply();
}

bool GameStep::AdvanceClock(double seconds) {
    if (!engine::Clock::Advance(seconds)) return false;
    if (s_Observer.clockAdvanced) s_Observer.clockAdvanced(seconds);
    return true;
}

void GameStep::Quit(engine::Scene& scene) {
    // The observer may stop observing from this call.
    const auto quitting = s_Observer.quitting;
    if (quitting) quitting();
    scene.ApplicationQuit();
}

}  // namespace app
