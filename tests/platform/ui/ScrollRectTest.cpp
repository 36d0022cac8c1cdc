// Scroll views: clamped at both ends, dragged, gliding and stopping, the wheel, scrolling to
// the top after a refill, and no click on a button that a drag started on.
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

class ScrollRectTest : public ui_test::UITest {
protected:
    // An 800x1000 view in the middle of the screen (y 460 to 1460) over rows of 100.
    ScrollRectTest() {
        view = UIBuilder::ScrollView(canvas, "list").Anchor(AnchorPreset::Center).Size(800, 1000);
        scroll = view.Get<ScrollRect>();
        UIBuilder::Content(view).With<VerticalLayoutGroup>(
            [](VerticalLayoutGroup& g) { g.childForceExpandHeight = false; });
        AddRows(20);
        Frames(1);
    }
    void AddRows(int n) {
        for (int i = 0; i < n; ++i) {
            UINode row = UIBuilder::Button(UIBuilder::Content(view), "row", "Row");
            row.With<LayoutElement>([](LayoutElement& e) { e.preferredHeight = 100; });
            row.Get<Button>()->onClick.AddListener([this] { ++clicks; });
        }
    }
    float offset() { return UIBuilder::Content(view).rect()->anchoredPosition().y; }

    UINode view;
    ScrollRect* scroll = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentButNeverPastItsEnds) {
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->inertia = false;
    Drag({540, 700}, {540, 1000});
    EXPECT_NEAR(offset(), 300, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.7f, 1e-4f);
    Drag({540, 1000}, {540, 200}, 10);  // far past the top edge of the content's travel
    EXPECT_NEAR(offset(), 0, 0.01f);
    Drag({540, 500}, {540, 1450}, 10);
    Drag({540, 500}, {540, 1450}, 10);  // and past the bottom
    EXPECT_NEAR(offset(), 1000, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_EQ(clicks, 0);  // every drag began on a row button
}

TEST_F(ScrollRectTest, AFlickGlidesOnSlowsDownAndStopsAtTheEnd) {
    Drag({540, 600}, {540, 900}, 3);  // 100 per frame
    const float released = offset();
    EXPECT_GT(scroll->velocity().y, 1000);
    Frames(10);
    const float later = offset();
    EXPECT_GT(later, released);
    const float speed = scroll->velocity().y;
    Frames(10);
    EXPECT_LT(scroll->velocity().y, speed);
    Frames(600);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    EXPECT_LE(offset(), 1000.01f);
    // A long flick ends clamped at the bottom, not beyond it.
    scroll->set_velocity({0, 50000});
    Frames(30);
    EXPECT_NEAR(offset(), 1000, 0.01f);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndTopAfterARefillIsTheTop) {
    engine::Input::FeedPointerMove({540, 960});
    engine::Input::FeedScroll({0, -2});  // two steps towards the user: further down the list
    Frames(1);
    EXPECT_NEAR(offset(), 120, 0.01f);
    engine::Input::FeedScroll({0, 10});
    Frames(1);
    EXPECT_NEAR(offset(), 0, 0.01f);

    scroll->set_verticalNormalizedPosition(0);
    EXPECT_NEAR(offset(), 1000, 0.01f);
    // New rows are not measured yet when the list asks for its top; the top still wins.
    AddRows(10);
    scroll->ScrollToTop();
    Frames(1);
    EXPECT_NEAR(offset(), 0, 0.01f);
    scroll->set_verticalNormalizedPosition(0);
    EXPECT_NEAR(offset(), 2000, 0.01f);
}

TEST_F(ScrollRectTest, ATapOnARowStillClicksAndShortContentStaysAtTheTop) {
    Tap({540, 1400});
    EXPECT_EQ(clicks, 1);
    for (engine::Transform* t = UIBuilder::Content(view).transform(); t->childCount() > 3;)
        engine::DestroyImmediate(t->GetChild(0)->gameObject());
    Frames(1);
    Drag({540, 1400}, {540, 600});
    Frames(30);
    EXPECT_NEAR(offset(), 0, 0.01f);
}

TEST_F(ScrollRectTest, AHorizontalStripScrollsSidewaysOnly) {
    UINode strip = UIBuilder::ScrollView(canvas, "strip", false, true)
                       .Anchor(AnchorPreset::Bottom)
                       .Size(600, 200);
    UIBuilder::Content(strip).With<HorizontalLayoutGroup>(
        [](HorizontalLayoutGroup& g) { g.childForceExpandWidth = false; });
    for (int i = 0; i < 5; ++i)
        UIBuilder::Image(UIBuilder::Content(strip), "card")
            .With<LayoutElement>([](LayoutElement& e) { e.preferredWidth = 300; });
    auto* sideways = strip.Get<ScrollRect>();
    sideways->inertia = false;
    Frames(1);
    auto x = [&] { return UIBuilder::Content(strip).rect()->anchoredPosition(); };
    Drag({700, 100}, {500, 150});  // mostly left, a little up
    EXPECT_NEAR(x().x, -200, 0.01f);
    EXPECT_NEAR(x().y, 0, 0.01f);
    EXPECT_NEAR(sideways->horizontalNormalizedPosition(), 200.0f / 900, 1e-4f);
    Drag({500, 100}, {900, 100});
    EXPECT_NEAR(x().x, 0, 0.01f);  // no gap before the first card
}

}  // namespace
