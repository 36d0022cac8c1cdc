// Opening the home screen and its popups, game logic only (no drawing): the home screen shown
// over a level (set-up with the album slot, the slide back to the middle), and each popup
// opened, the profile rebuilding its picture grid. A frame between openings, untimed, lets
// the popup's effects and the deferred removal of old picture buttons run.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "framework/Pool.h"
#include "ui/BasePopup.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace {

void BM_HomeScreenShow(benchmark::State& state) {
    bench::BootedGame& g = bench::GameAtHome();
    auto* ui = Kavro::Pool::Get<Kavro::UIGroup>();
    Kavro::ScreenUI* home = ui->ScreenHome();
    for (auto _ : state) {
        ui->ShowScreen(home);
        state.PauseTiming();
        g.Frame();
        ui->HideScreen(home, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeScreenShow)->Unit(benchmark::kMicrosecond);

// 0 settings, 1 in-game settings, 2 profile, 3 quit question.
void BM_HomePopupOpen(benchmark::State& state) {
    bench::BootedGame& g = bench::GameAtHome();
    auto* ui = Kavro::Pool::Get<Kavro::UIGroup>();
    ui->ShowScreen(ui->ScreenHome());
    Kavro::BasePopup* popups[] = {ui->popupSettingV2.get(), ui->popupSettingInGame.get(),
                                  ui->popupPlayerProfile.get(), ui->popupQuitGame.get()};
    Kavro::BasePopup* popup = popups[state.range(0)];
    for (auto _ : state) {
        popup->Show();
        state.PauseTiming();
        g.Frame();
        popup->SetActive(false);
        g.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomePopupOpen)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
