// Painted pictures: drawn only when first needed, let go after an upload and painted again
// the same, with a painter that breaks its size shown as clear.
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/NullRenderer.h"
#include "support/LogCapture.h"

namespace {

using engine::PixelBuffer;
using engine::Texture2D;

// A 3x2 picture whose every pixel holds the number of times it was painted.
struct CountingPainter {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    int width = 3, height = 2;
    PixelBuffer operator()() const {
        PixelBuffer px(width, height);
        ++*calls;
        for (auto& b : px.rgba) b = uint8_t(*calls);
        return px;
    }
};

TEST(Texture2DTest, APaintedPictureIsDrawnWhenFirstNeededAndAgainAfterAnUpload) {
    CountingPainter paint;
    auto tex = std::make_shared<const Texture2D>(3, 2, paint, "lazy");
    EXPECT_EQ(*paint.calls, 0) << "made but not yet drawn";
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_FALSE(tex->holdsPixels());

    engine::NullRenderer r;
    const auto h = r.Resolve(tex);
    ASSERT_NE(h, engine::kNoTexture);
    EXPECT_EQ(*paint.calls, 1);
    EXPECT_EQ(r.TextureSize(h).x, 3.0f);
    EXPECT_FALSE(tex->holdsPixels()) << "the renderer's copy is enough";
    EXPECT_EQ(r.Resolve(tex), h);
    EXPECT_EQ(*paint.calls, 1) << "an uploaded picture is not painted again for the same renderer";

    // Another renderer (a screenshot) asks again: painted once more, in full.
    EXPECT_EQ(tex->pixels().width, 3);
    EXPECT_EQ(tex->pixels().rgba[0], 2);
    EXPECT_EQ(*paint.calls, 2);
}

TEST(Texture2DTest, GivenPixelsSurviveAnUploadAndReplacedPixelsStopThePainter) {
    engine::NullRenderer r;
    auto given = std::make_shared<const Texture2D>(PixelBuffer(4, 4), "given");
    r.Resolve(given);
    EXPECT_TRUE(given->holdsPixels()) << "nothing could make these pixels again";

    CountingPainter paint;
    auto tex = std::make_shared<Texture2D>(3, 2, paint, "lazy");
    tex->SetPixels(PixelBuffer(5, 1));
    tex->ReleasePixels();
    EXPECT_EQ(tex->width(), 5);
    EXPECT_EQ(tex->pixels().width, 5) << "set pixels are kept for good";
    EXPECT_EQ(*paint.calls, 0);
}

TEST(Texture2DTest, APainterThatBreaksItsSizeGivesAClearPictureOfTheStatedSize) {
    testing_support::LogCapture log;
    CountingPainter paint;
    paint.width = 7;
    const Texture2D tex(3, 2, paint, "wrong");
    const PixelBuffer& px = tex.pixels();
    EXPECT_EQ(px.width, 3);
    EXPECT_EQ(px.height, 2);
    for (uint8_t b : px.rgba) EXPECT_EQ(b, 0);
    EXPECT_TRUE(
        log.Contains("picture 'wrong' painted at 7x2, not its 3x2", engine::LogType::Error));
}

}  // namespace
