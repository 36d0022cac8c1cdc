// Rows, columns and grids: where children land and how big they are for padding, spacing,
// alignment, forced expansion and flexible sizes; text heights that follow the width; fitters.
#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

// Left and top of a child, from its parent's left and top edges, and its size.
struct Box {
    // Top grows downwards, the opposite of the world corners, where y goes up.
    float left, top, width, height;
};

class LayoutGroupTest : public ui_test::UITest {
protected:
    // Lays out first, so a test can change a component and measure at once without a stale result.
    // Corner 0 is the bottom left and corner 2 the top right, so the top is the parent's upper
    // edge minus the child's. The numbers are screen pixels, equal to canvas units only while the
    // canvas scale is 1.
    Box BoxOf(const UINode& child, const UINode& parent) {
        Layout();
        const auto c = child.rect()->GetWorldCorners();
        const auto p = parent.rect()->GetWorldCorners();
        return {c[0].x - p[0].x, p[2].y - c[2].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // The tolerance is needed for thirds such as 313.333. A failure is reported at these lines, so
    // tests that loop over cases name the case with SCOPED_TRACE.
    static void ExpectBox(const Box& got, const Box& want) {
        EXPECT_NEAR(got.left, want.left, 0.01f);
        EXPECT_NEAR(got.top, want.top, 0.01f);
        EXPECT_NEAR(got.width, want.width, 0.01f);
        EXPECT_NEAR(got.height, want.height, 0.01f);
    }
};

// The boxes in want are in child order, and each is measured from the row's outer edge, so padding
// is included in left and top.
struct RowCase {
    const char* name;
    bool expandWidth;
    bool expandHeight;
    TextAnchor alignment;
    float flexibleOfMiddle;  // LayoutElement.flexibleWidth of the second child, -1 unset
    Box want[3];
};

// Padding leaves 980 by 190, and two gaps of 20 leave 940 for the children. Forced to share, each
// gets 940 / 3 = 313.333. Centred, the block is 3 * 100 + 40 = 340 wide, so it starts at 10 + (980
// - 340) / 2 = 330, and the top is 5 + (190 - 50) / 2 = 75. With a flexible middle child the
// surplus of 940 - 300 = 640 goes to it alone: 100 + 640 = 740.
TEST_F(LayoutGroupTest, ARowPlacesAndSizesItsChildren) {
    // A 1000x200 row, padding 10 left and right and 5 top and bottom, 20 apart, three children
    // asking for 100x50.
    const RowCase cases[] = {
        {"packed left, full height",
         false,
         true,
         TextAnchor::UpperLeft,
         -1,
         {{10, 5, 100, 190}, {130, 5, 100, 190}, {250, 5, 100, 190}}},
        {"forced to share the width",
         true,
         true,
         TextAnchor::UpperLeft,
         -1,
         {{10, 5, 313.333f, 190}, {343.333f, 5, 313.333f, 190}, {676.667f, 5, 313.333f, 190}}},
        {"centred, preferred height",
         false,
         false,
         TextAnchor::MiddleCenter,
         -1,
         {{330, 75, 100, 50}, {450, 75, 100, 50}, {570, 75, 100, 50}}},
        {"bottom right",
         false,
         false,
         TextAnchor::LowerRight,
         -1,
         {{650, 145, 100, 50}, {770, 145, 100, 50}, {890, 145, 100, 50}}},
        {"one flexible child takes the surplus",
         false,
         false,
         TextAnchor::UpperLeft,
         1,
         {{10, 5, 100, 50}, {130, 5, 740, 50}, {890, 5, 100, 50}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UINode row = UIBuilder::Panel(canvas, "row").Anchor(AnchorPreset::Center).Size(1000, 200);
        row.With<HorizontalLayoutGroup>([&](HorizontalLayoutGroup& g) {
            // The first two values are left and right, the last two top and bottom.
            g.padding = {10, 10, 5, 5};
            g.spacing = 20;
            g.childForceExpandWidth = c.expandWidth;
            g.childForceExpandHeight = c.expandHeight;
            g.childAlignment = c.alignment;
        });
        UINode kids[3];
        for (int i = 0; i < 3; ++i) {
            kids[i] = UIBuilder::Image(row, "cell");
            kids[i].With<LayoutElement>([&](LayoutElement& e) {
                e.preferredWidth = 100;
                e.preferredHeight = 50;
                // Only the middle child gets a flexible width, so the surplus has a single taker
                // and its neighbours must stay at 100.
                if (i == 1) e.flexibleWidth = c.flexibleOfMiddle;
            });
        }
        for (int i = 0; i < 3; ++i) ExpectBox(BoxOf(kids[i], row), c.want[i]);
        // Removed at once rather than at the end of a frame, so the next case starts without this
        // row on the canvas.
        engine::DestroyImmediate(row.gameObject());
    }
}

// The hidden child asks for 200 like its neighbours and stands between them. If it still counted,
// b would start at 400 instead of 200.
TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenTakeNoPlace) {
    UINode row = UIBuilder::Panel(canvas, "row").Anchor(AnchorPreset::Center).Size(1000, 100);
    // With forced width on, a and b would stretch to share the 1000 and the boxes below would no
    // longer show their preferred 200. Forced height is left as it is, and the children fill the
    // row's 100.
    row.With<HorizontalLayoutGroup>(
        [](HorizontalLayoutGroup& g) { g.childForceExpandWidth = false; });
    UINode a = UIBuilder::Image(row, "a"), hidden = UIBuilder::Image(row, "hidden"),
           free = UIBuilder::Image(row, "free"), b = UIBuilder::Image(row, "b");
    for (UINode* n : {&a, &hidden, &b})
        n->With<LayoutElement>([](LayoutElement& e) { e.preferredWidth = 200; });
    hidden.Active(false);
    free.With<LayoutElement>([](LayoutElement& e) { e.ignoreLayout = true; })
        .Size(50, 50)
        .Pos(0, 0);
    ExpectBox(BoxOf(a, row), {0, 0, 200, 100});
    ExpectBox(BoxOf(b, row), {200, 0, 200, 100});
    // Centred in the row by its own anchors: (1000 - 50) / 2 = 475 and (100 - 50) / 2 = 25.
    ExpectBox(BoxOf(free, row), {475, 25, 50, 50});  // left where it was put
}

// Heights depend on widths here, so the column's width must be settled before the texts can wrap
// and the fitter can add up the heights. At 300 wide "aaaa bbbb" takes 9 * 22 = 198, but a third
// word would make 14 * 22 = 308, so the text breaks into two lines of 48.
TEST_F(LayoutGroupTest, AColumnOfTextsGrowsWithTheirWrappedHeight) {
    // Texts of 40 units: 22 per letter and space, 48 per line, in a 300-wide column.
    UINode column = UIBuilder::Panel(canvas, "column").Anchor(AnchorPreset::Top).Size(300, 0);
    column.With<VerticalLayoutGroup>([](VerticalLayoutGroup& g) {
        g.spacing = 10;
        // Keeps each child at its preferred height, so that the positions below follow from the
        // texts alone.
        g.childForceExpandHeight = false;
    });
    column.With<ContentSizeFitter>(
        [](ContentSizeFitter& f) { f.verticalFit = ContentSizeFitter::FitMode::PreferredSize; });
    UINode wrapped =
        UIBuilder::Text(column, "wrapped", "aaaa bbbb cccc dddd", 40, TextAnchor::UpperLeft);
    UINode single = UIBuilder::Text(column, "single", "x", 40, TextAnchor::UpperLeft);
    UINode spacer = UIBuilder::Panel(column, "spacer");
    // The preferred 60 wins over the minimum 30 because the fitter gives the column all the height
    // it asks for.
    spacer.With<LayoutElement>([](LayoutElement& e) {
        e.minHeight = 30;
        e.preferredHeight = 60;
    });
    ExpectBox(BoxOf(wrapped, column), {0, 0, 300, 96});
    ExpectBox(BoxOf(single, column), {0, 106, 300, 48});
    ExpectBox(BoxOf(spacer, column), {0, 164, 300, 60});
    // 96 + 10 + 48 + 10 + 60 = 224. The height of 0 given at the start is replaced by the fitter.
    EXPECT_NEAR(column.rect()->rect().height, 224, 0.01f);
    EXPECT_EQ(wrapped.Get<Text>()->Layout(300).lines.size(), 2u);

    // Narrower, the first text takes a line per word and everything below moves down.
    column.Size(150, 0);
    // At 150 wide two words no longer fit, so four lines take 4 * 48 = 192, and the gap of 10 puts
    // the next text at 202.
    ExpectBox(BoxOf(single, column), {0, 202, 150, 48});
}

// The first and last child are enough to tell the corner, the axis and the number of columns
// apart.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    float width;
    Box first, last;  // children 0 and 6 of seven
    float height;     // fitted
};

// Cells are 100 by 50 with gaps of 10 and 5, so a column step is 110 and a row step 55. Seven
// children in three columns need three rows: 3 * 50 + 2 * 5 = 160. From the lower right, child 0
// is in the third column and bottom row, at 220 and 110, and child 6 starts the top row from the
// right. Two rows filled column first put child 6 at the head of the fourth column, 3 * 110 = 330.
TEST_F(LayoutGroupTest, AGridFillsCellsFromItsCorner) {
    using G = GridLayoutGroup;
    const GridCase cases[] = {
        {"three columns",
         G::Constraint::FixedColumnCount,
         G::Corner::UpperLeft,
         G::StartAxis::Horizontal,
         500,
         {0, 0, 100, 50},
         {0, 110, 100, 50},
         160},
        {"from the lower right",
         G::Constraint::FixedColumnCount,
         G::Corner::LowerRight,
         G::StartAxis::Horizontal,
         500,
         {220, 110, 100, 50},
         {220, 0, 100, 50},
         160},
        {"two rows, column first",
         G::Constraint::FixedRowCount,
         G::Corner::UpperLeft,
         G::StartAxis::Vertical,
         500,
         {0, 0, 100, 50},
         {330, 0, 100, 50},
         105},
        {"as many as fit in 350",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         G::StartAxis::Horizontal,
         350,
         {0, 0, 100, 50},
         {0, 110, 100, 50},
         160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UINode grid =
            UIBuilder::Panel(canvas, "grid").Anchor(AnchorPreset::TopLeft).Size(c.width, 0);
        grid.With<G>([&](G& g) {
            g.cellSize = {100, 50};
            g.spacing = {10, 5};
            g.constraint = c.constraint;
            // In the flexible case three columns also follow from the width: 3 * 100 + 2 * 10 =
            // 320 fits in 350, while four would need 430.
            g.constraintCount = c.constraint == G::Constraint::FixedRowCount ? 2 : 3;
            g.startCorner = c.corner;
            g.startAxis = c.axis;
        });
        grid.With<ContentSizeFitter>([](ContentSizeFitter& f) {
            f.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        });
        UINode kids[7];
        for (auto& k : kids) k = UIBuilder::Image(grid, "cell");
        ExpectBox(BoxOf(kids[0], grid), c.first);
        ExpectBox(BoxOf(kids[6], grid), c.last);
        EXPECT_NEAR(grid.rect()->rect().height, c.height, 0.01f);
        engine::DestroyImmediate(grid.gameObject());
    }
}

TEST_F(LayoutGroupTest, AspectFitterAndSafeAreaFollowTheScreen) {
    UINode frame = UIBuilder::Panel(canvas, "frame");
    UINode photo = UIBuilder::Image(frame, "photo");
    photo.With<AspectRatioFitter>([](AspectRatioFitter& f) {
        f.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
        f.aspectRatio = 2;
    });
    // The width limits the fit: 1080 / 2 = 540 high, with (1920 - 540) / 2 = 690 above.
    ExpectBox(BoxOf(photo, frame), {0, 690, 1080, 540});
    photo.Get<AspectRatioFitter>()->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    // To cover the parent the height must be 1920, so the width is 3840 and sticks out by (3840 -
    // 1080) / 2 = 1380 on each side.
    ExpectBox(BoxOf(photo, frame), {-1380, 0, 3840, 1920});

    // A notch of 80 pixels at the top and a bar of 40 at the bottom, on a half-size screen.
    engine::Screen::SetSize(540, 960);
    // The rectangle is in pixels with y from the bottom: 20 are lost below and 960 - 20 - 900 = 40
    // above. At a scale of 0.5 these are the 40 and 80 canvas units mentioned above.
    engine::Screen::SetSafeArea({0, 20, 540, 900});
    UINode safe = UIBuilder::Panel(canvas, "safe");
    auto* area = safe.Add<SafeArea>();
    ExpectBox(BoxOf(safe, canvas), {0, 40, 540, 900});  // in screen pixels
    EXPECT_FLOAT_EQ(area->yOffset(), 20);
}

}  // namespace
