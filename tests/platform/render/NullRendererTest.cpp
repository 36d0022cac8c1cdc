// The renderer's shared parts, through the null backend: uploads of game pictures, nested
// clips, the active renderer and cached text.
#include "platform/render/NullRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using engine::NullRenderer;
using engine::PixelBuffer;
using engine::Rect;
using engine::Texture2D;

TEST(NullRendererTest, UploadsAPictureOnceAndAgainAfterItChanges) {
    NullRenderer r;
    auto tex = std::make_shared<Texture2D>(PixelBuffer(4, 2), "t");
    const auto h = r.Resolve(tex);
    ASSERT_NE(h, engine::kNoTexture);
    EXPECT_EQ(r.Resolve(tex), h);
    EXPECT_EQ(r.stats().textures, 1);
    auto other = std::make_shared<Texture2D>(PixelBuffer(8, 8));
    EXPECT_NE(r.Resolve(other), h);
    std::const_pointer_cast<Texture2D>(std::shared_ptr<const Texture2D>(tex))
        ->SetPixels(PixelBuffer(6, 3));
    EXPECT_EQ(r.Resolve(tex), h);
    EXPECT_EQ(r.TextureSize(h).x, 6.0f);
    EXPECT_EQ(r.Resolve(nullptr), engine::kNoTexture);
    EXPECT_EQ(r.Resolve(std::make_shared<Texture2D>(PixelBuffer())), engine::kNoTexture);
}

TEST(NullRendererTest, ClipsNestByIntersection) {
    NullRenderer r;
    r.BeginFrame(engine::Color::black());
    r.PushClip({0, 0, 100, 100});
    r.PushClip({50, 60, 100, 100});
    r.FillRect({0, 0, 10, 10}, engine::Color::red());
    r.PushClip({500, 500, 10, 10});  // disjoint: nothing may show
    r.FillRect({0, 0, 10, 10}, engine::Color::red());
    r.PopClip();
    r.PopClip();
    r.FillRect({0, 0, 10, 10}, engine::Color::red());
    r.PopClip();
    r.PopClip();  // one too many is harmless
    r.FillRect({0, 0, 10, 10}, engine::Color::red());
    const auto& d = r.drawn();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(*d[0].clip, (Rect{50, 60, 50, 40}));
    EXPECT_EQ(d[1].clip->width * d[1].clip->height, 0.0f);
    EXPECT_EQ(*d[2].clip, (Rect{0, 0, 100, 100}));
    EXPECT_FALSE(d[3].clip.has_value());
    EXPECT_FALSE(r.clipping());
}

TEST(NullRendererTest, FromRectMapsTheTopOfThePictureToTheTopOfTheRect) {
    const auto q = engine::Quad::FromRect({10, 20, 30, 40}, 7, engine::Color::white(),
                                          {0.5f, 0.25f, 0.5f, 0.5f});
    // Corner 3 is the top left: the picture's top-left of the used part.
    EXPECT_EQ(q.corners[3], engine::Vector2(10, 60));
    EXPECT_EQ(q.uvs[3], engine::Vector2(0.5f, 0.25f));
    EXPECT_EQ(q.corners[1], engine::Vector2(40, 20));
    EXPECT_EQ(q.uvs[1], engine::Vector2(1.0f, 0.75f));
    // Point tests hold for either winding of a slanted quad.
    engine::Quad slant;
    slant.corners = {{{0, 0}, {10, 2}, {12, 12}, {1, 10}}};
    engine::Quad reversed = slant;
    std::reverse(reversed.corners.begin(), reversed.corners.end());
    for (const engine::Quad& s : {slant, reversed}) {
        EXPECT_TRUE(s.Contains({6, 6}));
        EXPECT_TRUE(s.Contains({5, 1.5f}));   // just above the slanted bottom edge
        EXPECT_FALSE(s.Contains({9, 0.5f}));  // just below that edge
        EXPECT_FALSE(s.Contains({-1, 5}));
    }
}

TEST(NullRendererTest, TextIsCachedPerStringAndStyle) {
    NullRenderer r;
    r.BeginFrame(engine::Color::black());
    const auto a = r.Text("Play", {40, false});
    EXPECT_EQ(r.Text("Play", {40, false}).texture, a.texture);
    EXPECT_NE(r.Text("Play", {40, true}).texture, a.texture);
    EXPECT_NE(r.Text("Play", {41, false}).texture, a.texture);
    EXPECT_EQ(r.stats().textUploads, 3);
    EXPECT_GT(r.MeasureText("Play!", {40}).x, a.size.x);
    // Widths count code points, not bytes.
    EXPECT_EQ(r.MeasureText("\xC3\xA9t\xC3\xA9", {40}).x, r.MeasureText("ete", {40}).x);
}

TEST(NullRendererTest, ActiveFallsBackToANullRenderer) {
    engine::Renderer* fallback = &engine::Renderer::Active();
    {
        NullRenderer mine;
        engine::Renderer::SetActive(&mine);
        EXPECT_EQ(&engine::Renderer::Active(), &mine);
    }
    // A renderer that goes away stops being the active one.
    EXPECT_EQ(&engine::Renderer::Active(), fallback);
}

}  // namespace
