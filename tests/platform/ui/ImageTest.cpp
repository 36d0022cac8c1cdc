// Image geometry: fill amounts of every method and origin, nine-slice borders, preserved
// aspect, and what the draw list carries (screen corners, texture coordinates, group alpha).
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "UITest.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using engine::Rect;
using engine::Vector2;
using namespace engine::ui;

// The pixel size matters even though no pixels are drawn: borders, aspect and native size are all
// worked out from it. By default uv takes in the whole texture and there is no border.
engine::Sprite MakeSprite(int w, int h, engine::SpriteBorder border = {}, Rect uv = {0, 0, 1, 1}) {
    engine::Sprite s;
    s.texture = std::make_shared<engine::Texture2D>(engine::PixelBuffer(w, h));
    s.uv = uv;
    s.border = border;
    return s;
}

// Adds up the signed area of each quad by the shoelace formula and drops the sign only at the end.
// So all quads must wind the same way, or they would cancel out, and an overlap counts twice. A 30
// by 100 quad gives two terms of 1500 with the same sign and two of zero, so 3000. A quad with two
// equal corners counts as the triangle it is.
float Area(const std::vector<Image::LocalQuad>& quads) {
    float a = 0;
    for (const auto& q : quads)
        for (size_t i = 0; i < 4; ++i) {
            const Vector2 p = q.pos[i], n = q.pos[(i + 1) % 4];
            a += (p.x * n.y - n.x * p.y) / 2;
        }
    return std::fabs(a);
}

// The smallest upright rectangle around all corners. An empty list leaves the start values in
// place and gives a width and height of about -2e9, which no expected rectangle matches.
Rect Bounds(const std::vector<Image::LocalQuad>& quads) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& q : quads)
        for (const Vector2& p : q.pos) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

class ImageTest : public ui_test::UITest {
protected:
    Image* image = UIBuilder::Image(canvas, "img").Get<Image>();
    // Calls the geometry code directly with a rectangle of the test's choosing, so the image's own
    // RectTransform plays no part. The list is new on each call and never holds quads of an
    // earlier one.
    std::vector<Image::LocalQuad> Generate(Rect r) {
        std::vector<Image::LocalQuad> out;
        image->Generate(r, {0.5f, 0.5f}, out);
        return out;
    }
};

// The expected area is a share of rect's area, kept apart from amount because an amount above 1
// must still give a share of 1. Bounds are in the same units as rect, with y going up, so a fill
// from the top of a 100 square starts at y 75.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Rect rect;
    float areaShare;
    Rect bounds;
};

// Area and bounds are checked together because neither is enough alone. Left and right fills have
// equal areas, while a radial eighth and a radial quarter share the bounds {50, 50, 50, 50}. The
// eighth is the triangle from the centre to the top middle and the top right corner: 50 * 50 / 2 =
// 1250, an eighth of 10000.
TEST_F(ImageTest, FillAmountCoversTheRightPart) {
    using M = Image::FillMethod;
    const Rect sq{0, 0, 100, 100}, wide{0, 0, 200, 100};
    const FillCase cases[] = {
        {"horizontal from the left",
         M::Horizontal,
         Image::Left,
         true,
         0.3f,
         sq,
         0.3f,
         {0, 0, 30, 100}},
        {"horizontal from the right",
         M::Horizontal,
         Image::Right,
         true,
         0.3f,
         sq,
         0.3f,
         {70, 0, 30, 100}},
        {"vertical from the bottom",
         M::Vertical,
         Image::Bottom,
         true,
         0.25f,
         sq,
         0.25f,
         {0, 0, 100, 25}},
        {"vertical from the top",
         M::Vertical,
         Image::Top,
         true,
         0.25f,
         sq,
         0.25f,
         {0, 75, 100, 25}},
        {"radial quarter from the top, clockwise",
         M::Radial360,
         Image::Origin360Top,
         true,
         0.25f,
         sq,
         0.25f,
         {50, 50, 50, 50}},
        {"radial quarter from the top, anticlockwise",
         M::Radial360,
         Image::Origin360Top,
         false,
         0.25f,
         sq,
         0.25f,
         {0, 50, 50, 50}},
        {"radial quarter from the bottom, clockwise",
         M::Radial360,
         Image::Origin360Bottom,
         true,
         0.25f,
         sq,
         0.25f,
         {0, 0, 50, 50}},
        {"radial half from the right",
         M::Radial360,
         Image::Origin360Right,
         true,
         0.5f,
         sq,
         0.5f,
         {0, 0, 100, 50}},
        {"radial eighth",
         M::Radial360,
         Image::Origin360Top,
         true,
         0.125f,
         sq,
         0.125f,
         {50, 50, 50, 50}},
        {"radial three eighths",
         M::Radial360,
         Image::Origin360Top,
         true,
         0.375f,
         sq,
         0.375f,
         {50, 0, 50, 100}},
        {"radial half of a wide rectangle",
         M::Radial360,
         Image::Origin360Top,
         true,
         0.5f,
         wide,
         0.5f,
         {100, 0, 100, 100}},
        {"radial full", M::Radial360, Image::Origin360Left, true, 1.0f, sq, 1.0f, sq},
        {"more than full is full", M::Horizontal, Image::Left, true, 1.7f, sq, 1.0f, sq},
    };
    image->type = Image::Type::Filled;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        const auto quads = Generate(c.rect);
        EXPECT_NEAR(Area(quads), c.areaShare * c.rect.width * c.rect.height, 0.01f);
        const Rect b = Bounds(quads);
        EXPECT_NEAR(b.x, c.bounds.x, 0.01f);
        EXPECT_NEAR(b.y, c.bounds.y, 0.01f);
        EXPECT_NEAR(b.width, c.bounds.width, 0.01f);
        EXPECT_NEAR(b.height, c.bounds.height, 0.01f);
        // Texture coordinates follow the positions: the picture is revealed, not squeezed.
        for (const auto& q : quads)
            for (size_t i = 0; i < 4; ++i) {
                // No sprite is set in this test, so the coordinates run from 0 to 1 over the whole
                // rectangle, v going up with y.
                EXPECT_NEAR(q.uv[i].x, (q.pos[i].x - c.rect.x) / c.rect.width, 1e-4f);
                EXPECT_NEAR(q.uv[i].y, (q.pos[i].y - c.rect.y) / c.rect.height, 1e-4f);
            }
    }
    // An amount of zero or less must give no quads at all, not quads of zero size. The other fill
    // settings are still those of the last case, horizontal from the left.
    for (float none : {0.0f, -0.5f}) {
        image->fillAmount = none;
        EXPECT_TRUE(Generate(sq).empty());
    }
}

TEST_F(ImageTest, SlicedKeepsItsBordersAndShrinksThemWhenTooSmall) {
    image->sprite = MakeSprite(100, 100, {20, 20, 20, 20});
    image->type = Image::Type::Sliced;
    auto quads = Generate({0, 0, 300, 200});
    // The nine parts come row by row from the bottom left: 0 is that corner, 4 the centre and 8
    // the top right corner. The test stops here on another count because the lines below index up
    // to 8.
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(Bounds({quads[0]}), (Rect{0, 0, 20, 20}));
    // The border is 20 of the sprite's 100 pixels, so its inner corner is at 0.2 in the texture
    // however large the rectangle is.
    EXPECT_EQ(quads[0].uv[2], Vector2(0.2f, 0.2f));
    EXPECT_EQ(Bounds({quads[4]}), (Rect{20, 20, 260, 160}));
    EXPECT_EQ(Bounds({quads[8]}), (Rect{280, 180, 20, 20}));
    // The parts together fill the rectangle: a gap would lower the sum and an overlap would raise
    // it.
    EXPECT_NEAR(Area(quads), 300 * 200, 0.01f);

    // Two borders of 20 need 40 but only 30 is there, so each shrinks by 30 / 40 to 15 and they
    // meet in the middle.
    quads = Generate({0, 0, 30, 30});
    EXPECT_EQ(Bounds({quads[0]}), (Rect{0, 0, 15, 15}));
    image->fillCenter = false;
    EXPECT_EQ(Generate({0, 0, 300, 200}).size(), 8u);
}

TEST_F(ImageTest, PreservedAspectFitsThePictureInside) {
    image->sprite = MakeSprite(200, 100);
    image->preserveAspect = true;
    // The picture is 2:1. At 100 wide it is 50 high, leaving 25 below and above; in the 400 by 100
    // rectangle the height limits it to 200 wide, leaving 100 on each side.
    EXPECT_EQ(Bounds(Generate({0, 0, 100, 100})), (Rect{0, 25, 100, 50}));
    EXPECT_EQ(Bounds(Generate({0, 0, 400, 100})), (Rect{100, 0, 200, 100}));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(200, 100));
}

TEST_F(ImageTest, TheDrawListCarriesScreenCornersSpriteCoordinatesAndGroupAlpha) {
    // The top-right quarter of the picture (v runs down from the top row).
    image->sprite = MakeSprite(64, 64, {}, {0.5f, 0, 0.5f, 0.5f});
    image->color = engine::Color(1, 0, 0, 1);
    UINode(image->gameObject()).Anchor(AnchorPreset::BottomLeft).Pos(100, 200).Size(300, 100);
    // The group sits on the canvas, above the image, and its alpha multiplies the image's own: 1 *
    // 0.5 gives the 0.5 expected below, with red, green and blue unchanged.
    canvas.Add<CanvasGroup>()->alpha = 0.5f;
    UIDrawList list;
    CanvasUpdater::BuildDrawList(list);
    ASSERT_EQ(list.quads.size(), 1u);
    const DrawQuad& q = list.quads[0];
    EXPECT_EQ(q.pos[0], Vector2(100, 200));
    EXPECT_EQ(q.pos[2], Vector2(400, 300));
    // Here v is turned over to run down the texture: the bottom edge gets 0 + 0.5 = 0.5 and the
    // top edge 0.
    EXPECT_EQ(q.uv[0], Vector2(0.5f, 0.5f));  // bottom-left of the quarter
    EXPECT_EQ(q.uv[2], Vector2(1.0f, 0.0f));  // top-right
    EXPECT_EQ(q.texture, image->sprite.texture);
    EXPECT_EQ(q.color, engine::Color(1, 0, 0, 0.5f));
}

}  // namespace
