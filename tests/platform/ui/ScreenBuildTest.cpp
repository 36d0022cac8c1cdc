// A whole screen made with the builder, at phone, half-size, notched and tablet screens: where
// its parts land, which widget each tap reaches, typing a name, scrolling the grid, and the
// frame drawn through the null renderer.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/input/Screen.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestScene.h"
#include "support/UITestScreen.h"

namespace {

using engine::Rect;
using engine::Vector2;
using namespace engine::ui;

struct ScreenCase {
    const char* name;
    int width, height;
    float match;
    Rect safe;  // empty: the whole screen
    float scale;
};

class ScreenBuildTest : public testing_support::SceneTest,
                        public testing::WithParamInterface<ScreenCase> {
protected:
    ScreenBuildTest() {
        const ScreenCase& c = GetParam();
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetSafeArea(c.safe);
        UIBuilder::EventSystem();
        screen = std::make_unique<testing_support::UITestScreen>(c.match);
        Frames(1);
    }
    ~ScreenBuildTest() override {
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeArea({});
    }
    Rect Box(const UINode& n) {
        Canvas::ForceUpdateCanvases();
        const auto c = n.rect()->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    Vector2 Centre(const UINode& n) { return Box(n).center(); }
    void Tap(Vector2 p) {
        engine::Input::FeedPointerButton(0, true, p);
        Frames(1);
        engine::Input::FeedPointerButton(0, false, p);
        Frames(1);
    }
    static void ExpectNear(const Rect& got, const Rect& want) {
        EXPECT_NEAR(got.x, want.x, 0.05f);
        EXPECT_NEAR(got.y, want.y, 0.05f);
        EXPECT_NEAR(got.width, want.width, 0.05f);
        EXPECT_NEAR(got.height, want.height, 0.05f);
    }
    std::unique_ptr<testing_support::UITestScreen> screen;
};

TEST_P(ScreenBuildTest, PartsLandInsideTheSafeAreaAtTheCanvasScale) {
    const ScreenCase& c = GetParam();
    const Rect safe = engine::Screen::safeArea();
    const float k = c.scale;
    EXPECT_NEAR(screen->canvas.Get<Canvas>()->scaleFactor, k, 1e-4f);
    // Three equal tabs across the bottom bar, inside its padding.
    const float tabWidth = (safe.width / k - 80) / 3 * k;
    for (int i = 0; i < 3; ++i)
        ExpectNear(
            Box(screen->tabs[static_cast<size_t>(i)]),
            {safe.x + (20 + i * (tabWidth / k + 20)) * k, safe.y + 20 * k, tabWidth, 160 * k});
    ExpectNear(Box(screen->settings),
               {safe.x + safe.width - 140 * k, safe.y + safe.height - 140 * k, 120 * k, 120 * k});
    // The grid is centred in the list: three cells of 300 and two gaps of 20.
    const Rect list = Box(screen->list);
    ExpectNear(list,
               {safe.x + 40 * k, safe.y + 240 * k, safe.width - 80 * k, safe.height - 580 * k});
    const float left = list.x + (list.width - 940 * k) / 2;
    ExpectNear(Box(screen->cells[4]),
               {left + 320 * k, list.y + list.height - 420 * k, 300 * k, 200 * k});
}

TEST_P(ScreenBuildTest, TapsTypingAndScrollingReachTheRightWidgets) {
    for (int i = 0; i < 3; ++i) Tap(Centre(screen->tabs[static_cast<size_t>(i)]));
    EXPECT_EQ(screen->tabClicks, (std::vector<int>{1, 1, 1}));
    Tap(Centre(screen->settings));
    EXPECT_EQ(screen->settingsClicks, 1);
    Tap(Centre(screen->cells[4]));
    EXPECT_EQ(screen->cellClicks[4], 1);

    Tap(Centre(screen->name));
    engine::Input::FeedText("Mia");
    Frames(1);
    engine::Input::FeedKey(engine::KeyCode::Return, true);
    Frames(1);
    EXPECT_EQ(screen->names, (std::vector<std::string>{"Mia"}));

    // Drag the grid up by 300 pixels: the cells follow, and a tap finds the moved cell.
    const Vector2 before = Centre(screen->cells[10]);
    const Vector2 from = Centre(screen->list);
    engine::Input::FeedPointerButton(0, true, from);
    Frames(1);
    for (int i = 1; i <= 6; ++i) {
        engine::Input::FeedPointerMove(from + Vector2(0, 50.0f * i));
        Frames(1);
    }
    screen->list.Get<ScrollRect>()->inertia = false;
    engine::Input::FeedPointerButton(0, false, from + Vector2(0, 300));
    Frames(1);
    const Vector2 after = Centre(screen->cells[10]);
    EXPECT_NEAR(after.y - before.y, 300, 0.05f);
    EXPECT_EQ(std::accumulate(screen->cellClicks.begin(), screen->cellClicks.end(), 0),
              1);  // no click from the drag
    Tap(after);
    EXPECT_EQ(screen->cellClicks[10], 1);
}

TEST_P(ScreenBuildTest, TheFrameIsDrawnWithTheGridClippedToTheList) {
    engine::NullRenderer renderer;
    engine::Renderer::SetActive(&renderer);
    engine::FrameRenderer::Render(scene, renderer);  // no world here: only the UI pass draws
    UIDrawList list;
    CanvasUpdater::BuildDrawList(list);
    engine::Renderer::SetActive(nullptr);
    // Every quad and every text run reaches the renderer once (no outlines here).
    EXPECT_EQ(renderer.drawn().size(), list.quads.size() + list.texts.size());
    const Rect view = Box(screen->list.Child("Viewport"));
    int clipped = 0;
    for (const auto& d : renderer.drawn()) {
        if (!d.clip) continue;
        ++clipped;
        EXPECT_NEAR(d.clip->y, view.y, 0.05f);
        EXPECT_NEAR(d.clip->height, view.height, 0.05f);
    }
    EXPECT_EQ(clipped, 60);  // the 30 cells and their labels
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenBuildTest,
    testing::Values(ScreenCase{"Phone", 1080, 1920, 0, {}, 1.0f},
                    ScreenCase{"HalfSize", 540, 960, 0, {}, 0.5f},
                    ScreenCase{"NotchedPhone", 1080, 2340, 0, {0, 60, 1080, 2180}, 1.0f},
                    ScreenCase{"Tablet", 1536, 2048, 1, {}, 2048.0f / 1920.0f}),
    [](const testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.name); });

}  // namespace
