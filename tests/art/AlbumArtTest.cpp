// Album art: every shipped picture, put back together from its pieces where each piece says it
// sits, matches the picture drawn whole (so no piece is cut short or misplaced); each piece has
// a ghost of the same size; broken names give empty images and a warning, never a crash.
#include "art/AlbumArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "art/CairoCanvas.h"
#include "meta/AlbumCatalogue.h"
#include "support/LogCapture.h"

namespace {

constexpr int kSize = 96;

// Straight-alpha "over" of `src` at (x0, y0) onto `dst`, in floating point.
void Over(std::vector<float>& dst, const engine::PixelBuffer& src, int x0, int y0) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint8_t* s = src.At(x, y);
            const float a = s[3] / 255.0f;
            float* d = &dst[(static_cast<size_t>(y0 + y) * kSize + x0 + x) * 4];
            for (int c = 0; c < 3; ++c) d[c] = s[c] / 255.0f * a + d[c] * (1 - a);
            d[3] = a + d[3] * (1 - a);
        }
}

TEST(AlbumArtTest, EveryPictureIsItsPiecesPutBackTogether) {
    const auto pictures = Kavro::AlbumCatalogue::Load(&art::AlbumArt::HasDrawing);
    ASSERT_GE(pictures.size(), 24u);
    for (const auto& info : pictures) {
        SCOPED_TRACE(info.drawing);
        const art::AlbumArt::PictureImages images =
            art::AlbumArt::Render(info.drawing, info.pieces, kSize);
        ASSERT_EQ(images.pieces.size(), info.pieces.size());
        std::vector<float> built(static_cast<size_t>(kSize) * kSize * 4, 0.0f);
        for (const auto& piece : images.pieces) {
            ASSERT_FALSE(piece.fill.empty());
            EXPECT_EQ(piece.outline.width, piece.fill.width);
            EXPECT_EQ(piece.outline.height, piece.fill.height);
            ASSERT_GE(piece.x, 0);
            ASSERT_GE(piece.y, 0);
            ASSERT_LE(piece.x + piece.fill.width, kSize);
            ASSERT_LE(piece.y + piece.fill.height, kSize);
            Over(built, piece.fill, piece.x, piece.y);
        }
        const engine::PixelBuffer whole = art::AlbumArt::Whole(info.drawing, info.pieces, kSize);
        // Rounding of the separate pieces moves a channel by a level or two; a lost strip of
        // a piece moves it by far more.
        int off = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const uint8_t* w = whole.At(x, y);
                const float* b = &built[(static_cast<size_t>(y) * kSize + x) * 4];
                const float wa = w[3] / 255.0f;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(w[c] / 255.0f * wa - b[c] * b[3]) > 6 / 255.0f) {
                        ++off;
                        break;
                    }
            }
        EXPECT_LE(off, kSize * kSize / 200) << "pixels that differ from the whole picture";
        EXPECT_FALSE(images.blurred.empty());
    }
}

TEST(AlbumArtTest, BrokenNamesGiveEmptyImagesAndAWarning) {
    testing_support::LogCapture log;
    const auto none = art::AlbumArt::Render("no_such_drawing", {"sky", "sun"}, kSize);
    ASSERT_EQ(none.pieces.size(), 2u);
    EXPECT_TRUE(none.pieces[0].fill.empty());
    EXPECT_TRUE(log.Mentions("no drawing \"no_such_drawing\""));

    const auto some = art::AlbumArt::Render("farm", {"sky", "no_such_part", "barn"}, kSize);
    ASSERT_EQ(some.pieces.size(), 3u);
    EXPECT_FALSE(some.pieces[0].fill.empty());
    EXPECT_TRUE(some.pieces[1].fill.empty());
    EXPECT_FALSE(some.pieces[2].fill.empty());
    EXPECT_TRUE(log.Mentions("has no part \"no_such_part\""));
}

// The album's sprites hold no pixels until a renderer asks; then they paint exactly what the
// rendered pieces hold, where the pieces sit. Broken names give empty sprites.
TEST(AlbumArtTest, SpritesPaintTheRenderedPiecesOnlyWhenAsked) {
    const auto pictures = Kavro::AlbumCatalogue::Load(&art::AlbumArt::HasDrawing);
    ASSERT_FALSE(pictures.empty());
    for (const auto& info : pictures) {
        SCOPED_TRACE(info.drawing);
        const auto images = art::AlbumArt::Render(info.drawing, info.pieces, kSize);
        const auto sprites = art::AlbumArt::Sprites(info.drawing, info.pieces, kSize);
        ASSERT_EQ(sprites.pieces.size(), images.pieces.size());
        for (size_t k = 0; k < images.pieces.size(); ++k) {
            const auto& piece = images.pieces[k];
            const auto& sprite = sprites.pieces[k];
            EXPECT_EQ(sprite.x, piece.x);
            EXPECT_EQ(sprite.y, piece.y);
            EXPECT_EQ(sprite.width, piece.fill.width);
            EXPECT_EQ(sprite.height, piece.fill.height);
            const std::pair<const engine::Sprite*, const engine::PixelBuffer*> both[] = {
                {&sprite.fill, &piece.fill}, {&sprite.outline, &piece.outline}};
            for (const auto& [made, rendered] : both) {
                ASSERT_TRUE(made->valid());
                EXPECT_FALSE(made->texture->holdsPixels());
                EXPECT_EQ(made->texture->width(), rendered->width);
                EXPECT_EQ(made->texture->height(), rendered->height);
                EXPECT_TRUE(made->texture->pixels().rgba == rendered->rgba);
            }
        }
        ASSERT_TRUE(sprites.blurred.valid());
        EXPECT_FALSE(sprites.blurred.texture->holdsPixels());
        EXPECT_TRUE(sprites.blurred.texture->pixels().rgba == images.blurred.rgba);
    }
    testing_support::LogCapture log;
    const auto some = art::AlbumArt::Sprites("farm", {"sky", "no_such_part"}, kSize);
    ASSERT_EQ(some.pieces.size(), 2u);
    EXPECT_TRUE(some.pieces[0].fill.valid());
    EXPECT_FALSE(some.pieces[1].fill.valid());
    EXPECT_FALSE(some.pieces[1].outline.valid());
    EXPECT_TRUE(log.Mentions("has no part \"no_such_part\""));
    const auto none = art::AlbumArt::Sprites("no_such_drawing", {"sky"}, kSize);
    ASSERT_EQ(none.pieces.size(), 1u);
    EXPECT_FALSE(none.pieces[0].fill.valid());
    EXPECT_FALSE(none.blurred.valid());
}

// Straight alpha out of cairo's premultiplied pixels, channel by channel.
TEST(AlbumArtTest, CanvasPixelsAreStraightRgba) {
    struct Case {
        engine::Color in;
        uint8_t r, g, b, a;
    };
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, 255, 128, 0, 255},
        {{1.0f, 0.5f, 0.0f, 0.5f}, 255, 128, 0, 128},
        {{0.2f, 0.4f, 0.8f, 0.75f}, 51, 102, 204, 191},
        {{0.3f, 0.3f, 0.3f, 0.0f}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        art::CairoCanvas canvas(4, 4);
        canvas.RoundedRect(-1, -1, 6, 6, 1);
        canvas.FillShaded(c.in, c.in, c.in, 0);
        const engine::PixelBuffer pixels = canvas.Pixels();
        const uint8_t* p = pixels.At(1, 1);
        EXPECT_NEAR(p[0], c.r, 2);
        EXPECT_NEAR(p[1], c.g, 2);
        EXPECT_NEAR(p[2], c.b, 2);
        EXPECT_NEAR(p[3], c.a, 1);
    }
}

}  // namespace
