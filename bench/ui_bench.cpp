// A screen of 200 widgets (20 rows of 5 labelled buttons in nested layout groups): one layout
// and placement of the canvas, and that plus finding what a tap hits.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine::ui;

// Builds one canvas holding a vertical column of 20 rows with 5 buttons each, then times
// CanvasUpdater::Update alone or followed by a raycast. Each benchmark constructs its own screen
// before its loop, so creating the widgets and the first layout stay off the clock.
struct Screen200 {
    engine::Scene scene;
    Screen200() {
        engine::Screen::SetSize(1080, 1920);
        UINode canvas = UIBuilder::Canvas("Canvas");
        UINode column = UIBuilder::Panel(canvas, "Column");
        column.With<VerticalLayoutGroup>([](VerticalLayoutGroup& g) {
            g.padding = {20, 20, 20, 20};
            g.spacing = 10;
        });
        for (int r = 0; r < 20; ++r) {
            UINode row = UIBuilder::Panel(column, "Row" + std::to_string(r));
            row.With<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) { g.spacing = 10; });
            // Labels run on across rows: row 3, column 2 gives 3 * 5 + 2 = 17.
            for (int c = 0; c < 5; ++c) UIBuilder::Button(row, "B", std::to_string(r * 5 + c));
        }
        CanvasUpdater::Update();
    }
};

void BM_UILayout200Widgets(benchmark::State& state) {
    Screen200 s;
    for (auto _ : state) CanvasUpdater::Update();
}
BENCHMARK(BM_UILayout200Widgets)->Unit(benchmark::kMicrosecond);

void BM_UILayoutAndHitTest200Widgets(benchmark::State& state) {
    Screen200 s;
    float y = 100;
    for (auto _ : state) {
        CanvasUpdater::Update();
        benchmark::DoNotOptimize(CanvasUpdater::Raycast({540, y}));
        // The tap walks down the middle of the screen in steps of 37: 100, 137 and so on to 1802,
        // then back to 100, staying inside the 1920 height.
        y = y > 1800 ? 100 : y + 37;
    }
}
BENCHMARK(BM_UILayoutAndHitTest200Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
