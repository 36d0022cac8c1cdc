// The builder's test screen drawn by the software renderer through the frame's UI pass: its
// bars, buttons, grid and rich-text title show in their colours, and the frame is saved as
// ui_test_screen.png in the test folder for a look.
#include <gtest/gtest.h>

#include "platform/render/FrameRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "support/TestScene.h"
#include "support/UITestScreen.h"

namespace {

using engine::Color;
using engine::PixelBuffer;

bool Near(const PixelBuffer& p, float x, float yFromBottom, Color want, int tol = 4) {
    const uint8_t* c = p.At(static_cast<int>(x), p.height - 1 - static_cast<int>(yFromBottom));
    const int w[3] = {int(want.r * 255 + 0.5f), int(want.g * 255 + 0.5f), int(want.b * 255 + 0.5f)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(c[i] - w[i]) > tol) return false;
    return true;
}

class UIScreenshotTest : public testing_support::SceneTest {};

TEST_F(UIScreenshotTest, TheTestScreenShowsInItsColours) {
    auto renderer = engine::SdlRenderer::CreateSoftware(1080, 1920);
    ASSERT_TRUE(renderer);
    engine::Renderer::SetActive(renderer.get());
    testing_support::UITestScreen screen;
    Frames(1);
    engine::FrameRenderer::Render(scene, *renderer);
    PixelBuffer p;
    ASSERT_TRUE(renderer->ReadPixels(p));
    renderer->EndFrame();
    engine::Renderer::SetActive(nullptr);
    EXPECT_TRUE(engine::PngFile::Write(p, "ui_test_screen.png"));

    EXPECT_TRUE(Near(p, 20, 1000, Color::FromHex(0x1B4332)));   // the background
    EXPECT_TRUE(Near(p, 55, 1000, Color::FromHex(0x315445)));   // the list's faint white over it
    EXPECT_TRUE(Near(p, 10, 100, Color::FromHex(0x081C15)));    // bottom bar padding
    EXPECT_TRUE(Near(p, 40, 40, Color::FromHex(0xE76F51)));     // Theme tab, away from its label
    EXPECT_TRUE(Near(p, 1040, 40, Color::FromHex(0xE9C46A)));   // Shop tab
    EXPECT_TRUE(Near(p, 960, 1860, Color::FromHex(0xF4A261)));  // settings button
    EXPECT_TRUE(Near(p, 200, 1540, Color::FromHex(0xF4EEDC)));  // first grid cell
    // The title's first word is in the tag's gold, the rest in white.
    int gold = 0, white = 0;
    for (int y = 1780; y < 1880; ++y)
        for (int x = 40; x < 700; ++x) {
            gold += Near(p, x, y, Color::FromHex(0xFFD166), 10);
            white += Near(p, x, y, Color::white(), 10);
        }
    EXPECT_GT(gold, 300);
    EXPECT_GT(white, 300);
    // Grid cells scrolled out of the list are clipped: nothing of them below its bottom edge.
    EXPECT_TRUE(Near(p, 200, 230, Color::FromHex(0x1B4332)));
}

}  // namespace
