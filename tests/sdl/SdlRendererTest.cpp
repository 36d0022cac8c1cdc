// The software renderer: reference points land on the right pixels, textures, tints, clips and
// text show, and two runs give the same pixels.
#include "platform/render/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "platform/input/Screen.h"
#include "platform/render/PngFile.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::Color;
using engine::PixelBuffer;
using engine::Rect;

struct Rgb {
    int r, g, b;
};
Rgb At(const PixelBuffer& p, int x, int yFromBottom) {
    const uint8_t* c = p.At(x, p.height - 1 - yFromBottom);
    return {c[0], c[1], c[2]};
}
bool Near(Rgb a, Rgb b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

PixelBuffer DrawScene(engine::SdlRenderer& r) {
    r.BeginFrame(Color::FromHex(0x204060));
    r.FillRect({100, 100, 200, 100}, Color::red());
    // Off the pixel grid: a one-colour rectangle covers the pixels its triangles would.
    r.FillRect({700.6f, 300.4f, 150.3f, 80.5f}, Color::green());
    // A 4x2 picture, left half green, right half blue, tinted to half brightness.
    PixelBuffer pic(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            pic.At(x, y)[x < 2 ? 1 : 2] = 255;
            pic.At(x, y)[3] = 255;
        }
    const auto tex = r.CreateTexture(pic, false);
    r.DrawTexture({400, 1000, 400, 200}, tex, Color(0.5f, 0.5f, 0.5f));
    r.PushClip({0, 1500, 540, 420});
    r.FillRect({0, 1400, 1080, 520}, Color::white());  // only its top-left part shows
    r.PopClip();
    const auto text = r.Text("Domino 123", {80, true});
    EXPECT_NE(text.texture, engine::kNoTexture);
    EXPECT_GT(text.size.x, 300.0f);
    r.DrawTexture({100, 400, text.size.x, text.size.y}, text.texture, Color::yellow());
    PixelBuffer out;
    EXPECT_TRUE(r.ReadPixels(out));
    r.EndFrame();
    return out;
}

TEST(SdlRendererTest, SoftwareFrameHasThePixelsAskedFor) {
    auto r = engine::SdlRenderer::CreateSoftware(1080, 1920);
    ASSERT_TRUE(r);
    const PixelBuffer p = DrawScene(*r);
    ASSERT_EQ(p.width, 1080);
    ASSERT_EQ(p.height, 1920);
    EXPECT_TRUE(Near(At(p, 150, 150), {255, 0, 0}));
    EXPECT_TRUE(Near(At(p, 350, 150), {0x20, 0x40, 0x60}));  // beside the red rect: background
    EXPECT_TRUE(Near(At(p, 500, 1100), {0, 128, 0}));        // left half of the picture, tinted
    EXPECT_TRUE(Near(At(p, 700, 1100), {0, 0, 128}));
    EXPECT_TRUE(Near(At(p, 200, 1700), {255, 255, 255}));     // inside the clip
    EXPECT_TRUE(Near(At(p, 800, 1700), {0x20, 0x40, 0x60}));  // right of it
    EXPECT_TRUE(Near(At(p, 200, 1450), {0x20, 0x40, 0x60}));  // below it
    // Some of the text's pixels are yellow.
    int yellow = 0;
    for (int y = 400; y < 500; ++y)
        for (int x = 100; x < 500; ++x) yellow += Near(At(p, x, y), {255, 235, 4}, 8);
    EXPECT_GT(yellow, 500);
}

TEST(SdlRendererTest, SameFrameSamePixelsAndPngKeepsThem) {
    auto a = engine::SdlRenderer::CreateSoftware(1080, 1920);
    auto b = engine::SdlRenderer::CreateSoftware(1080, 1920);
    ASSERT_TRUE(a && b);
    const PixelBuffer pa = DrawScene(*a), pb = DrawScene(*b);
    EXPECT_EQ(pa.rgba, pb.rgba);
    testing_support::TempFolder folder{"png"};
    const std::string path = folder / "frame.png";
    ASSERT_TRUE(engine::PngFile::Write(pa, path));
    PixelBuffer back;
    ASSERT_TRUE(engine::PngFile::Read(path, back));
    EXPECT_EQ(back.rgba, pa.rgba);
    testing_support::LogCapture log;
    EXPECT_FALSE(engine::PngFile::Read(folder / "missing.png", back));
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(SdlRendererTest, LetterboxesAWideOutput) {
    // A 1000x1000 output: the reference screen is 562.5 wide, centred, with black bars.
    auto r = engine::SdlRenderer::CreateSoftware(1000, 1000);
    ASSERT_TRUE(r);
    const Rect vp = r->viewport();
    EXPECT_NEAR(vp.width, 562.5f, 0.01f);
    EXPECT_NEAR(vp.x, 218.75f, 0.01f);
    r->BeginFrame(Color::white());
    r->FillRect({0, 0, 540, 960}, Color::red());  // the bottom-left quarter of the screen
    PixelBuffer p;
    ASSERT_TRUE(r->ReadPixels(p));
    r->EndFrame();
    EXPECT_TRUE(Near(At(p, 100, 500), {0, 0, 0}));        // the bar
    EXPECT_TRUE(Near(At(p, 300, 200), {255, 0, 0}));      // inside the red quarter
    EXPECT_TRUE(Near(At(p, 700, 800), {255, 255, 255}));  // the rest of the screen
}

TEST(SdlRendererTest, AScreenFittedToAWideOutputFillsItWithoutBars) {
    // The logical screen takes the output's shape: 1600x900 is 3413x1920 logical units, the
    // reference height kept, and nothing is left black.
    engine::Screen::FitTo(1600, 900);
    EXPECT_EQ(engine::Screen::width(), 3413);
    EXPECT_EQ(engine::Screen::height(), 1920);
    auto r = engine::SdlRenderer::CreateSoftware(1600, 900);
    ASSERT_TRUE(r);
    r->BeginFrame(Color::white());
    // The right half of the logical screen, anchored to its right edge.
    r->FillRect({3413.0f / 2, 0, 3413.0f / 2, 1920}, Color::red());
    PixelBuffer p;
    ASSERT_TRUE(r->ReadPixels(p));
    r->EndFrame();
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
    EXPECT_TRUE(Near(At(p, 2, 450), {255, 255, 255}));    // no bar at the left edge
    EXPECT_TRUE(Near(At(p, 1597, 450), {255, 0, 0}));     // the right edge is the screen's
    EXPECT_TRUE(Near(At(p, 780, 450), {255, 255, 255}));  // just left of the middle
    EXPECT_TRUE(Near(At(p, 820, 450), {255, 0, 0}));      // just right of it
}

}  // namespace

namespace {

PixelBuffer Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* c = p.At(x, y);
            c[0] = r, c[1] = g, c[2] = b, c[3] = 255;
        }
    return p;
}

TEST(SdlRendererTest, SmallPicturesShareBatchesAndStillShowTheirOwnPixels) {
    auto r = engine::SdlRenderer::CreateSoftware(1080, 1920);
    ASSERT_TRUE(r);
    std::vector<engine::TextureHandle> tex;
    for (int i = 0; i < 10; ++i)
        tex.push_back(r->CreateTexture(Solid(64, 64, uint8_t(20 * i), 200, uint8_t(255 - 20 * i))));
    const auto big = r->CreateTexture(Solid(600, 600, 255, 0, 255));  // too big to share a page
    r->BeginFrame(Color::black());
    for (int i = 0; i < 10; ++i) r->DrawTexture({float(i * 100), 100, 90, 90}, tex[i]);
    r->DrawTexture({0, 1000, 300, 300}, big);
    // A picture given new pixels of another size keeps its handle.
    r->UpdateTexture(tex[0], Solid(32, 16, 255, 255, 0));
    r->DrawTexture({0, 1500, 90, 90}, tex[0]);
    PixelBuffer p;
    ASSERT_TRUE(r->ReadPixels(p));
    r->EndFrame();
    // Ten pictures in one batch, the big one, and the one that moved.
    EXPECT_LE(r->stats().drawCalls, 3);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Near(At(p, i * 100 + 45, 145), {20 * i, 200, 255 - 20 * i})) << i;
    EXPECT_TRUE(Near(At(p, 150, 1150), {255, 0, 255}));
    EXPECT_TRUE(Near(At(p, 45, 1545), {255, 255, 0}));
}

// A picture drawn at its own pixel size (a text line, an icon) is blitted rather than drawn as
// triangles: it must still show exactly its own pixels (an atlas cell, not its neighbours), be
// tinted and clipped, leave the next picture on its page untinted, and give the same pixels
// off-screen and in a window that keeps its frame back.
TEST(SdlRendererTest, APictureAtItsOwnSizeShowsItsPixelsOneToOne) {
    PixelBuffer ramp(6, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) {
            uint8_t* c = ramp.At(x, y);
            c[0] = uint8_t(40 * x), c[1] = uint8_t(80 * y), c[2] = 200, c[3] = 255;
        }
    const auto draw = [&](engine::SdlRenderer& r) {
        // Neither picture is the first on its atlas page, so each cell starts off its origin.
        r.CreateTexture(Solid(5, 5, 9, 9, 9));
        const auto pic = r.CreateTexture(ramp);
        const auto white = r.CreateTexture(Solid(8, 8, 255, 255, 255));
        const auto text = r.Text("Ad", {40, false});
        r.BeginFrame(Color::black());
        r.DrawTexture({100.6f, 1716.4f, 6, 3}, pic);  // to the nearest whole pixel
        r.FillRect({200, 1700, 20, 20}, Color::white());
        r.DrawTexture({207, 1709, 6, 3}, pic, Color(1, 0.5f, 1, 0.5f));
        r.DrawTexture({300, 1700, 16, 16}, white);  // stretched: triangles, after a tint
        r.PushClip({400, 1700, 3, 3});
        r.DrawTexture({400, 1700, 6, 3}, pic);
        r.PopClip();
        r.DrawTexture({500, 1600, text.size.x, text.size.y}, text.texture, Color::red());
        PixelBuffer out;
        EXPECT_TRUE(r.ReadPixels(out));
        r.EndFrame();
        return out;
    };
    auto plain = engine::SdlRenderer::CreateSoftware(1080, 1920);
    auto window = engine::SdlRenderer::CreateSoftware(1080, 1920);
    ASSERT_TRUE(plain && window);
    window->set_presentOnChange(true);
    const PixelBuffer p = draw(*plain);
    ASSERT_EQ(p.width, 1080);
    const auto rgb = [&](int x, int yFromTop) {
        const uint8_t* c = p.At(x, yFromTop);
        return Rgb{c[0], c[1], c[2]};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) {
            // The top row of the picture is its top row on screen (1920 - 1719.4 = 200.6).
            EXPECT_TRUE(Near(rgb(101 + x, 201 + y), {40 * x, 80 * y, 200}, 0)) << x << "," << y;
            EXPECT_TRUE(
                Near(rgb(207 + x, 208 + y), {(255 + 40 * x) / 2, (255 + 40 * y) / 2, 227}, 2))
                << "tinted " << x << "," << y;
        }
    for (int x = 100; x <= 107; ++x) {  // nothing of the neighbours in the atlas
        EXPECT_TRUE(Near(rgb(x, 200), {0, 0, 0}, 0)) << x;
        EXPECT_TRUE(Near(rgb(x, 204), {0, 0, 0}, 0)) << x;
    }
    EXPECT_TRUE(Near(rgb(100, 202), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(rgb(107, 202), {0, 0, 0}, 0));
    EXPECT_TRUE(Near(rgb(308, 212), {255, 255, 255}, 0));  // the page is not left tinted
    EXPECT_TRUE(Near(rgb(402, 219), {80, 160, 200}, 0));   // inside the clip
    EXPECT_TRUE(Near(rgb(403, 219), {0, 0, 0}, 0));        // outside it
    int red = 0;
    for (int y = 270; y < 320; ++y)
        for (int x = 500; x < 560; ++x) red += Near(rgb(x, y), {255, 0, 0}, 8);
    EXPECT_GT(red, 40);
    EXPECT_EQ(draw(*window).rgba, p.rgba);
}

// A text line is blitted from copies of itself in the colours it is drawn in, a few kept at
// once: a line in more colours in one frame than are kept, and colours changing frame after
// frame (a fade), each show in their own colour, off-screen and in a window alike.
TEST(SdlRendererTest, ALineOfTextShowsInEveryColourItIsDrawnIn) {
    const Color colours[] = {Color::red(),    Color::green(), Color::blue(),
                             Color::yellow(), Color(1, 0, 1), Color(0, 1, 1)};
    constexpr int kColours = 6;
    auto plain = engine::SdlRenderer::CreateSoftware(1080, 1920);
    auto window = engine::SdlRenderer::CreateSoftware(1080, 1920);
    ASSERT_TRUE(plain && window);
    window->set_presentOnChange(true);
    for (int frame = 0; frame < kColours; ++frame) {
        PixelBuffer shots[2];
        for (int k = 0; k < 2; ++k) {
            engine::SdlRenderer& r = k == 0 ? *plain : *window;
            r.BeginFrame(Color::black());
            for (int i = 0; i < kColours; ++i) {
                const auto t = r.Text("Ad", {60, true});
                r.DrawTexture({100.0f + 150 * i, 1700, t.size.x, t.size.y}, t.texture,
                              colours[(i + frame) % kColours]);
            }
            EXPECT_TRUE(r.ReadPixels(shots[k]));
            r.EndFrame();
        }
        EXPECT_EQ(shots[1].rgba, shots[0].rgba) << "frame " << frame;
        for (int i = 0; i < kColours; ++i) {
            const Color c = colours[(i + frame) % kColours];
            const Rgb want{int(c.r * 255), int(c.g * 255), int(c.b * 255)};
            int inColour = 0, opaque = 0;
            for (int y = 150; y < 230; ++y)
                for (int x = 100 + 150 * i; x < 240 + 150 * i; ++x) {
                    const uint8_t* px = shots[0].At(x, y);
                    inColour += Near({px[0], px[1], px[2]}, want, 8);
                    opaque += px[3] == 255;
                }
            EXPECT_GT(inColour, 200) << "frame " << frame << ", line " << i;
            EXPECT_EQ(opaque, 80 * 140) << "a screenshot is opaque everywhere";
        }
    }
}

// A window that presents only what changed: the same frame again reaches neither SDL nor the
// screen, while any change to the clear, a clip, a draw, a picture or a text line does, and the
// frames it draws have the pixels of a renderer that draws everything.
TEST(SdlRendererTest, OnChangeOnlyNewFramesAreDrawn) {
    auto r = engine::SdlRenderer::CreateSoftware(1080, 1920);
    ASSERT_TRUE(r);
    r->set_presentOnChange(true);
    const auto pic = r->CreateTexture(Solid(8, 8, 0, 255, 0));
    struct Frame {
        const char* what;
        Color clear = Color::black();
        float x = 100;
        bool clip = false;
        const char* text = "12";
        bool newPixels = false;
        bool invalidate = false;
        bool drawn;
    };
    const Frame frames[] = {
        {.what = "first", .drawn = true},
        {.what = "again", .drawn = false},
        {.what = "other clear", .clear = Color::white(), .drawn = true},
        {.what = "back", .drawn = true},
        {.what = "moved a point", .x = 101, .drawn = true},
        {.what = "same", .x = 101, .drawn = false},
        {.what = "clipped", .x = 101, .clip = true, .drawn = true},
        {.what = "clipped again", .x = 101, .clip = true, .drawn = false},
        {.what = "new text", .x = 101, .clip = true, .text = "13", .drawn = true},
        {.what = "picture changed",
         .x = 101,
         .clip = true,
         .text = "13",
         .newPixels = true,
         .drawn = true},
        {.what = "window uncovered",
         .x = 101,
         .clip = true,
         .text = "13",
         .invalidate = true,
         .drawn = true},
        {.what = "still", .x = 101, .clip = true, .text = "13", .drawn = false},
    };
    // The first frame carries the window's one-pixel check of its back buffer, and the one
    // after it is drawn whole to cover the mark.
    for (int i = 0; i < 2; ++i) {
        r->BeginFrame(Color::black());
        r->EndFrame();
        EXPECT_TRUE(r->presented());
    }
    for (const Frame& f : frames) {
        if (f.invalidate) r->Invalidate();
        r->BeginFrame(f.clear);
        if (f.newPixels) r->UpdateTexture(pic, Solid(8, 8, 255, 0, 0));
        if (f.clip) r->PushClip({0, 0, 540, 1920});
        r->DrawTexture({f.x, 100, 200, 200}, pic);
        if (f.clip) r->PopClip();
        const auto t = r->Text(f.text, {60, false});
        r->DrawTexture({100, 600, t.size.x, t.size.y}, t.texture);
        r->EndFrame();
        EXPECT_EQ(r->presented(), f.drawn) << f.what;
        if (!f.drawn) {
            EXPECT_EQ(r->stats().drawCalls, 0) << f.what;
        }
    }
    auto plain = engine::SdlRenderer::CreateSoftware(1080, 1920);
    ASSERT_TRUE(plain);
    EXPECT_EQ(DrawScene(*r).rgba, DrawScene(*plain).rgba);
}

// Frames that differ in a few quads are drawn again only around them, and what the window then
// shows is what a full draw of the frame shows: the old place cleared, overlaps blended, clips
// kept.
TEST(SdlRendererTest, OnChangeOnlyTheChangedPartIsDrawnAgain) {
    auto window = engine::SdlRenderer::CreateSoftware(540, 960);
    auto plain = engine::SdlRenderer::CreateSoftware(540, 960);
    ASSERT_TRUE(window && plain);
    window->set_presentOnChange(true);
    const auto draw = [](engine::SdlRenderer& r, engine::TextureHandle pic, float x, Color tint) {
        r.BeginFrame(Color::FromHex(0x204060));
        r.FillRect({0, 0, 1080, 300}, Color(1, 1, 1, 0.5f));
        r.DrawTexture({x, 200, 300, 300}, pic, tint);  // over the fill, half inside the clip
        r.PushClip({0, 0, 540, 1920});
        r.FillRect({x + 100, 250, 300, 100}, Color(1, 0, 0, 0.5f));
        r.PopClip();
        r.DrawTexture({600, 1500, 100, 100}, pic);
    };
    const auto picW = window->CreateTexture(Solid(8, 8, 0, 200, 0));
    const auto picP = plain->CreateTexture(Solid(8, 8, 0, 200, 0));
    struct Step {
        float x;
        Color tint;
        float most;  // share of the window drawn at most
    };
    const Step steps[] = {{100, Color::white(), 1.0f},
                          {130, Color::white(), 0.2f},
                          {130, Color(1, 1, 1, 0.5f), 0.2f},
                          {700, Color::white(), 0.5f}};
    // The first frame carries the window's one-pixel check of its back buffer.
    draw(*window, picW, 0, Color::white());
    window->EndFrame();
    int wholeCalls = 0;
    for (const Step& s : steps) {
        draw(*window, picW, s.x, s.tint);
        window->EndFrame();
        ASSERT_TRUE(window->presented());
        EXPECT_LE(window->stats().redrawn, s.most) << s.x;
        // The far picture lies outside what changed: its draw is left out.
        if (s.most >= 1.0f)
            wholeCalls = window->stats().drawCalls;
        else
            EXPECT_LT(window->stats().drawCalls, wholeCalls) << s.x;
        PixelBuffer shown, expected;
        ASSERT_TRUE(window->ReadPixels(shown));
        draw(*plain, picP, s.x, s.tint);
        ASSERT_TRUE(plain->ReadPixels(expected));
        plain->EndFrame();
        EXPECT_EQ(shown.rgba, expected.rgba) << s.x;
    }
    EXPECT_GT(window->stats().redrawn, 0.0f);
}

}  // namespace

namespace {

// Frames that differ in which quads they hold, in their order or in a picture's pixels are drawn
// again only around what changed, in a few separate areas, and show what a full draw shows.
TEST(SdlRendererTest, OnChangeQuadsAddedRemovedOrReorderedAreDrawnOnlyWhereTheyAre) {
    auto window = engine::SdlRenderer::CreateSoftware(540, 960);
    auto plain = engine::SdlRenderer::CreateSoftware(540, 960);
    ASSERT_TRUE(window && plain);
    window->set_presentOnChange(true);
    using Pictures = std::map<char, engine::TextureHandle>;
    const auto make = [](engine::SdlRenderer& r) {
        return Pictures{{'a', r.CreateTexture(Solid(16, 16, 200, 40, 40))},
                        {'b', r.CreateTexture(Solid(16, 16, 40, 200, 40))},
                        {'c', r.CreateTexture(Solid(16, 16, 40, 40, 200))},
                        // Too big for an atlas page: a texture of its own.
                        {'s', r.CreateTexture(Solid(600, 600, 250, 250, 0))}};
    };
    Pictures picsW = make(*window), picsP = make(*plain);
    struct Item {
        char pic;
        float x, y;
    };
    using Action = std::function<void(engine::SdlRenderer&, Pictures&)>;
    struct Step {
        const char* what;
        std::vector<Item> items;
        float most;  // share of the window drawn at most
        Action before = nullptr;
    };
    const std::vector<Item> base = {{'a', 100, 100}, {'b', 180, 140}, {'c', 800, 1700}};
    const Step steps[] = {
        {"first", base, 1.0f},
        {"a quad put in between",
         {{'a', 100, 100}, {'c', 140, 160}, {'b', 180, 140}, {'c', 800, 1700}},
         0.05f},
        {"taken away again", base, 0.05f},
        {"drawn in front instead of behind",
         {{'b', 180, 140}, {'a', 100, 100}, {'c', 800, 1700}},
         0.05f},
        {"two changes far apart", {{'b', 180, 140}, {'a', 110, 100}, {'c', 790, 1700}}, 0.05f},
        {"a picture given new pixels",
         {{'b', 180, 140}, {'a', 110, 100}, {'c', 790, 1700}},
         0.05f,
         [](engine::SdlRenderer& r, Pictures& p) {
             r.UpdateTexture(p['b'], Solid(16, 16, 250, 250, 250));
         }},
        {"a big picture",
         {{'b', 180, 140}, {'a', 110, 100}, {'c', 790, 1700}, {'s', 500, 900}},
         0.05f},
        {"let go, and a new one drawn where it was",
         {{'b', 180, 140}, {'a', 110, 100}, {'c', 790, 1700}, {'s', 500, 900}},
         0.05f,
         [](engine::SdlRenderer& r, Pictures& p) {
             r.DestroyTexture(p['s']);
             p['s'] = r.CreateTexture(Solid(600, 600, 0, 250, 250));
         }},
    };
    const auto draw = [](engine::SdlRenderer& r, Pictures& pics, const Step& s) {
        if (s.before) s.before(r, pics);
        r.BeginFrame(Color::FromHex(0x204060));
        r.FillRect({0, 0, 1080, 400}, Color(1, 1, 1, 0.5f));
        for (const Item& i : s.items) r.DrawTexture({i.x, i.y, 120, 120}, pics[i.pic]);
    };
    // The first frame carries the window's one-pixel check of its back buffer.
    draw(*window, picsW, steps[0]);
    window->EndFrame();
    for (const Step& s : steps) {
        draw(*window, picsW, s);
        window->EndFrame();
        ASSERT_TRUE(window->presented()) << s.what;
        EXPECT_LE(window->stats().redrawn, s.most) << s.what;
        PixelBuffer shown, expected;
        ASSERT_TRUE(window->ReadPixels(shown));
        draw(*plain, picsP, s);
        ASSERT_TRUE(plain->ReadPixels(expected));
        plain->EndFrame();
        EXPECT_EQ(shown.rgba, expected.rgba) << s.what;
    }
}

// A window's loops are paced by how far each drawn frame moved from the one before it.
TEST(SdlRendererTest, OnChangeADrawnFrameSaysHowFarItMoved) {
    auto r = engine::SdlRenderer::CreateSoftware(540, 960);  // half the reference size
    ASSERT_TRUE(r);
    r->set_presentOnChange(true);
    const auto green = r->CreateTexture(Solid(8, 8, 0, 255, 0));
    const auto blue = r->CreateTexture(Solid(8, 8, 0, 0, 255));
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Frame {
        const char* what;
        float x;
        float grey;
        bool other;
        float moved;
    };
    const Frame frames[] = {
        {"the same", 100, 1.0f, false, 0.0f},
        {"two reference points on", 102, 1.0f, false, 1.0f},
        {"16 levels darker", 102, 239.0f / 255.0f, false, 2.0f},
        {"another picture", 102, 239.0f / 255.0f, true, inf},
    };
    // The back buffer's check, the frame drawn whole over its mark, then the one compared.
    for (int i = 0; i < 3; ++i) {
        r->BeginFrame(Color::black());
        r->DrawTexture({100, 100, 200, 200}, green);
        r->EndFrame();
    }
    for (const Frame& f : frames) {
        r->BeginFrame(Color::black());
        r->DrawTexture({f.x, 100, 200, 200}, f.other ? blue : green, Color(f.grey, f.grey, f.grey));
        r->EndFrame();
        EXPECT_EQ(r->presented(), f.moved > 0.0f) << f.what;
        if (std::isinf(f.moved))
            EXPECT_TRUE(std::isinf(r->stats().moved)) << f.what;
        else
            EXPECT_NEAR(r->stats().moved, f.moved, 0.01f) << f.what;
    }
}

}  // namespace
