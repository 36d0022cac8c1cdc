// Opening the home screen and its popups, game logic only (no drawing): the home screen shown
// over a level (set-up with the album slot, the slide back to the middle), and each popup
// opened, the profile rebuilding its picture grid. A frame between openings, untimed, lets
// the popup's effects and the deferred removal of old picture buttons run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/ClockSetting.h"
#include "app/GameStep.h"
#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "scene/GameScene.h"
#include "services/ConsentController.h"
#include "ui/BasePopup.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace {

namespace fs = std::filesystem;

struct Home {
    Home() {
        engine::Log::set_printing(false);
        folder = fs::temp_directory_path() / ("domino-home-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        engine::Application::set_persistentDataPath(folder.string());
        engine::PlayerPrefs::UseFile((folder / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(7);
        app::ClockSetting::Parse("2026-01-05T10:00:00Z")->Apply();
        // A measured start is one past the consent screen, as every start after the first.
        Kavro::ConsentController::s_AcceptForTools = true;
        scene.Load(scene::BuildGameScene);
        for (int i = 0; i < 120; ++i) Frame();
        Kavro::Pool::Get<Kavro::PlayerSecret>()->level = 9;
        ui = Kavro::Pool::Get<Kavro::UIGroup>();
    }
    ~Home() { fs::remove_all(folder); }
    void Frame() { app::GameStep::Frame(scene, app::GameStep::kFrameSeconds); }
    fs::path folder;
    engine::Scene scene;
    Kavro::UIGroup* ui = nullptr;
};

Home& TheHome() {
    static Home home;
    return home;
}

void BM_HomeScreenShow(benchmark::State& state) {
    Home& h = TheHome();
    Kavro::ScreenUI* home = h.ui->ScreenHome();
    for (auto _ : state) {
        h.ui->ShowScreen(home);
        state.PauseTiming();
        h.Frame();
        h.ui->HideScreen(home, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeScreenShow)->Unit(benchmark::kMicrosecond);

// 0 settings, 1 in-game settings, 2 profile, 3 quit question.
void BM_HomePopupOpen(benchmark::State& state) {
    Home& h = TheHome();
    h.ui->ShowScreen(h.ui->ScreenHome());
    Kavro::BasePopup* popups[] = {h.ui->popupSettingV2.get(), h.ui->popupSettingInGame.get(),
                                  h.ui->popupPlayerProfile.get(), h.ui->popupQuitGame.get()};
    Kavro::BasePopup* popup = popups[state.range(0)];
    for (auto _ : state) {
        popup->Show();
        state.PauseTiming();
        h.Frame();
        popup->SetActive(false);
        h.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomePopupOpen)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
