// Anchor and pivot arithmetic, the canvas scaler at several screens, and the Transform kept in
// step with the anchored position.
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/ui/CanvasScaler.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class RectTransformTest : public ui_test::UITest {};

// The rect is relative to the pivot, so its corner is minus the pivot times the size: a pivot of
// (1, 1) on 100 by 50 gives (-100, -50).
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 localPosition;  // in the 1080x1920 canvas, whose pivot is its centre
    engine::Rect rect;
};

// The size is the span between the anchors plus sizeDelta, and the pivot sits at the anchor point
// plus anchoredPosition. For the top bar the width is 1080 - 20 = 1060, and since its anchors
// share one y the height is just 120. Its pivot is at (540, 1920 - 30), which is (0, 930) from the
// canvas centre.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    const PlacementCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {0, 0},
         {-100, -50, 200, 100}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {-530, -940},
         {0, 0, 100, 50}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {530, 940},
         {-100, -50, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -100},
         {0, 0},
         {-520, -910, 1040, 1820}},
        {"top bar",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -30},
         {-20, 120},
         {0, 930},
         {-530, -120, 1060, 120}},
        {"middle half, left pivot",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0, 0.5f},
         {5, 0},
         {0, 80},
         {-265, 0},
         {0, -40, 540, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = engine::ui::UIBuilder::Panel(canvas, c.name);
        RectTransform* rt = n.rect();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->set_pivot(c.pivot);
        rt->set_sizeDelta(c.sizeDelta);
        rt->set_anchoredPosition(c.anchoredPosition);
        Layout();
        EXPECT_EQ(Vector2(rt->transform()->localPosition()), c.localPosition);
        EXPECT_EQ(rt->rect(), c.rect);
        // World corners are screen points: the canvas centre is the screen centre.
        const auto corners = rt->GetWorldCorners();
        // Adding (540, 960) turns canvas coordinates into screen points, which holds only at a
        // canvas scale of 1. For the bottom-left case it gives -530 + 0 + 540 = 10 and -940 + 0 +
        // 960 = 20, the anchored position itself.
        EXPECT_EQ(Vector2(corners[0]), c.localPosition + c.rect.min() + Vector2(540, 960));
        EXPECT_EQ(Vector2(corners[2]), c.localPosition + c.rect.max() + Vector2(540, 960));
    }
}

TEST_F(RectTransformTest, OffsetsAndParentEdgesMoveTheRightSides) {
    auto n = engine::ui::UIBuilder::Panel(canvas, "p");
    RectTransform* rt = n.rect();
    // The panel is stretched over the canvas, so the offsets act as margins: the far corner is at
    // 1080 - 40 = 1040 and 1920 - 50 = 1870.
    rt->set_offsetMin({20, 30});
    rt->set_offsetMax({-40, -50});
    Layout();
    auto c = rt->GetWorldCorners();
    EXPECT_EQ(Vector2(c[0]), Vector2(20, 30));
    EXPECT_EQ(Vector2(c[2]), Vector2(1040, 1870));
    EXPECT_EQ(rt->offsetMin(), Vector2(20, 30));

    // Each call sets one axis and leaves the other alone. From the top, 1920 - 100 = 1820 down to
    // 1620; from the right, 1080 - 10 = 1070 back to 770. The corners are read without another
    // Layout, so the setters must take effect at once.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 200);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 300);
    c = rt->GetWorldCorners();
    EXPECT_EQ(Vector2(c[0]), Vector2(770, 1620));
    EXPECT_EQ(Vector2(c[2]), Vector2(1070, 1820));

    // The size asked for is that of the final rectangle, so the check reads rect() and not
    // sizeDelta, which differs from it when the anchors are apart.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(rt->rect().width, 500);
}

TEST_F(RectTransformTest, ScaleAndRotationTurnTheCorners) {
    auto n = engine::ui::UIBuilder::Image(canvas, "img").Size(200, 100).Scale(2).Rotate(90);
    const auto c = n.rect()->GetWorldCorners();
    // (-100, -50) scaled to (-200, -100), turned a quarter anticlockwise to (100, -200).
    EXPECT_NEAR(c[0].x, 640, 1e-3);
    // Relative to the canvas centre, (540 + 100, 960 - 200). Corner 0 stays the rectangle's own
    // bottom left, though after the turn it is on the right.
    EXPECT_NEAR(c[0].y, 760, 1e-3);
    EXPECT_NEAR(c[2].x, 440, 1e-3);
    EXPECT_NEAR(c[2].y, 1160, 1e-3);
    // Turned, the rectangle reaches 100 sideways and 200 up and down from the centre. This point
    // is 180 above it and the next one 180 to the right; without the rotation the answers would be
    // the other way round.
    EXPECT_TRUE(n.rect()->ContainsScreenPoint({540, 1140}));
    EXPECT_FALSE(n.rect()->ContainsScreenPoint({720, 960}));
}

TEST_F(RectTransformTest, AMoveThroughTheTransformBecomesTheAnchoredPosition) {
    auto n = engine::ui::UIBuilder::Image(canvas, "img")
                 .Anchor(engine::ui::AnchorPreset::Bottom)
                 .Pos(0, 100);
    RectTransform* rt = n.rect();
    Layout();
    rt->transform()->set_localPosition({50, -800, 3});  // a tween of the local position, say
    // The bottom anchor is at y -960 from the canvas centre, so a local y of -800 is 160 above it.
    // The new value is visible before any layout has run.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 160));
    Layout();
    // Layout must not write the old position back; Pos(0, 100) would have given a local y of -860.
    EXPECT_EQ(Vector2(rt->transform()->localPosition()), Vector2(50, -800));
    EXPECT_FLOAT_EQ(rt->transform()->localPosition().z, 3);
    // Resizing keeps the adopted position instead of snapping back.
    rt->set_sizeDelta({300, 300});
    Layout();
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 160));
    rt->set_anchoredPosition({0, 0});
    // The way back works without a layout as well: at zero the pivot lies on the anchor, 960 below
    // the centre.
    EXPECT_EQ(Vector2(rt->transform()->localPosition()), Vector2(0, -960));
}

// The canvas size is the screen size divided by the scale.
struct ScreenCase {
    int width, height;
    float match;  // below 0: expand, so that the whole reference fits
    float scale;
    Vector2 canvasSize;
};

// The reference is 1080 by 1920. A match of 0 follows the width, 1440 / 1080 = 4 / 3, and 1
// follows the height. In between, the two ratios are blended as powers: 2160 by 1920 has ratios 2
// and 1, and halfway gives the square root of 2, not 1.5. Expand takes the smaller ratio: for 1600
// by 900 that is 900 / 1920 = 0.46875, and the canvas becomes 1600 / 0.46875 = 3413.33 wide.
TEST_F(RectTransformTest, TheScalerFitsTheReferenceResolutionToTheScreen) {
    const ScreenCase cases[] = {
        {1080, 1920, 0, 1, {1080, 1920}},
        {540, 960, 0, 0.5f, {1080, 1920}},
        {1080, 2340, 0, 1, {1080, 2340}},
        {1440, 1920, 1, 1, {1440, 1920}},
        {1440, 1920, 0, 4.0f / 3, {1080, 1440}},
        {2160, 1920, 0.5f, 1.41421356f, {1527.35f, 1357.65f}},
        {1600, 900, -1, 0.46875f, {3413.33f, 1920}},
        {540, 1200, -1, 0.5f, {1080, 2400}},
        {3413, 1920, -1, 1, {3413, 1920}},
    };
    auto* scaler = canvas.Get<engine::ui::CanvasScaler>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine::Screen::SetSize(c.width, c.height);
        // The negative value only marks Expand in the table and is not passed on. Both fields are
        // written in each pass because the same scaler serves all cases and would otherwise keep
        // the previous mode.
        scaler->matchWidthOrHeight = c.match < 0 ? 0.0f : c.match;
        scaler->screenMatchMode =
            c.match < 0 ? engine::ui::CanvasScaler::ScreenMatchMode::Expand
                        : engine::ui::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        Layout();
        EXPECT_NEAR(canvas.Get<engine::ui::Canvas>()->scaleFactor, c.scale, 1e-4);
        const engine::Rect r = canvas.rect()->rect();
        EXPECT_NEAR(r.width, c.canvasSize.x, 0.05);
        EXPECT_NEAR(r.height, c.canvasSize.y, 0.05);
        // The canvas covers the screen exactly.
        const auto corners = canvas.rect()->GetWorldCorners();
        EXPECT_NEAR(corners[2].x, c.width, 0.05);
        EXPECT_NEAR(corners[2].y, c.height, 0.05);
    }
}

}  // namespace
