// The developer menu's cost: closed (what every player pays each frame), open with 60
// entries (what a tester pays), and a whole game frame, drawn, with the menu shut and open.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/CheatReport.h"
#include "app/GameStep.h"
#include "devtools/CheatCode.h"
#include "devtools/CheatCodeSettings.h"
#include "devtools/LogReporter.h"
#include "devtools/ShowFPS.h"
#include "platform/core/GameObject.h"
#include "platform/devui/ImGuiLayer.h"
#include "platform/input/Screen.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/NullRenderer.h"

namespace {

using _KavroModules::CheatCode;
constexpr float kDt = 1.0f / 60.0f;

// The menu and its siblings on their own, as the scene holds them, with 60 entries.
struct MenuScene {
    MenuScene() {
        engine::Log::set_printing(false);
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject* go = scene.CreateGameObject("CheatCode");
        fps = go->AddComponent<_KavroModules::ShowFPS>();
        go->AddComponent<_KavroModules::LogReporter>();
        menu = go->AddComponent<CheatCode>();
        menu->settings = std::make_shared<_KavroModules::CheatCodeSettings>();
        scene.Tick(kDt);
        for (int i = 0; menu->entries().size() < 60; ++i) {
            const std::string text = "Bench entry " + std::to_string(i);
            if (i % 2)
                menu->AddCheatCodeButtonWithInput(text, nullptr, {{"", "42"}});
            else
                menu->AddCheatCodeButton(text, nullptr);
        }
    }
    void Frame() {
        engine::devui::ImGuiLayer::Frame(kDt);
        scene.Tick(kDt);
        engine::devui::ImGuiLayer::Render(renderer);
    }
    engine::Scene scene;
    engine::NullRenderer renderer;
    CheatCode* menu = nullptr;
    _KavroModules::ShowFPS* fps = nullptr;
};

// The module's own per-frame work while shut: the overlay finds no panel to build and the
// gesture sees no release.
void BM_CheatMenuClosed(benchmark::State& state) {
    MenuScene s;
    for (auto _ : state) {
        engine::devui::ImGuiLayer::Frame(kDt);
        s.menu->Update();
        s.fps->Update();
        engine::devui::ImGuiLayer::Render(s.renderer);
    }
}
BENCHMARK(BM_CheatMenuClosed)->Unit(benchmark::kMicrosecond);

// Building, laying out and drawing the open menu with 60 entries.
void BM_CheatMenuOpen60Entries(benchmark::State& state) {
    MenuScene s;
    s.menu->SetCheatCodeState(CheatCode::ShowCheatCodeState::ShowCheatCode);
    s.Frame();
    for (auto _ : state) s.Frame();
    state.counters["entries"] = double(s.menu->entries().size());
    s.menu->SetCheatCodeState(CheatCode::ShowCheatCodeState::Hide);
}
BENCHMARK(BM_CheatMenuOpen60Entries)->Unit(benchmark::kMicrosecond);

// A whole frame of the booted game, logic and drawing (null renderer), menu shut or open.
void GameFrame(benchmark::State& state, bool open) {
    bench::BootedGame& game = bench::TheGame();
    CheatCode* menu = app::CheatReport::Menu();
    engine::NullRenderer renderer;
    if (menu && open) menu->SetCheatCodeState(CheatCode::ShowCheatCodeState::ShowCheatCode);
    const auto draw = [&] { engine::FrameRenderer::Render(game.scene, renderer); };
    for (auto _ : state) app::GameStep::Frame(game.scene, kDt, draw);
    state.counters["overlay"] = engine::devui::ImGuiLayer::drawing() ? 1 : 0;
    state.counters["entries"] = menu ? double(menu->entries().size()) : 0;
    if (menu) menu->SetCheatCodeState(CheatCode::ShowCheatCodeState::Hide);
}
void BM_GameFrameMenuClosed(benchmark::State& state) {
    GameFrame(state, false);
}
void BM_GameFrameMenuOpen(benchmark::State& state) {
    GameFrame(state, true);
}
BENCHMARK(BM_GameFrameMenuClosed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameMenuOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
