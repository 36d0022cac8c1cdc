// The window keeps the game in reference coordinates: a pixel anywhere on a letterboxed,
// resized or high-density output maps to the same 1080x1920 point the renderer drew there,
// and pointer events arrive in those coordinates.
#include "platform/app/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/sdl/SdlRenderer.h"
#include "support/LibraryLeakScope.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::SdlWindow;
using engine::Vector2;

TEST(SdlWindowTest, PixelsMapToReferencePointsOnEveryOutputShape) {
    struct Case {
        float w, h;        // output pixels
        Vector2 pixel;     // top-left origin
        Vector2 expected;  // reference, bottom-left origin
    };
    const Case cases[] = {
        {1080, 1920, {0, 0}, {0, 1920}},  // exact size: corners line up
        {1080, 1920, {1080, 1920}, {1080, 0}},
        {540, 960, {270, 480}, {540, 960}},     // half size (the default window)
        {2160, 3840, {540, 960}, {270, 1440}},  // a high-density output: twice the pixels
        {1000, 1000, {500, 500}, {540, 960}},   // square: bars left and right
        {1000, 1000, {218.75f, 0}, {0, 1920}},  // the screen's top-left corner, past the bar
        {1080, 2400, {540, 240}, {540, 1920}},  // a tall phone: bars above and below
    };
    for (const Case& c : cases) {
        const Rect vp = Screen::Letterbox(c.w, c.h);
        const Vector2 r = SdlWindow::ToReference(c.pixel, vp);
        EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.w << "x" << c.h;
    }
    // The bars map outside the screen, so nothing there is hit.
    const Vector2 bar = SdlWindow::ToReference({10, 500}, Screen::Letterbox(1000, 1000));
    EXPECT_LT(bar.x, 0.0f);
    EXPECT_EQ(SdlWindow::ToReference({5, 5}, Rect{}), Vector2());
}

TEST(SdlWindowTest, WhatIsDrawnAtAPointIsWhereTheClickLands) {
    std::string error;
    std::unique_ptr<SdlWindow> window;
    {
        testing_support::LibraryLeakScope libraries;
        window = SdlWindow::Open("test", error, true);
    }
    ASSERT_TRUE(window) << error;
    for (const auto& size : {std::pair{540, 960}, std::pair{900, 900}, std::pair{600, 1400}}) {
        SDL_SetWindowSize(window->window(), size.first, size.second);
        window->PollEvents();
        // The logical screen took the window's shape: the reference grown along one side.
        int lw = 0, lh = 0;
        Screen::SizeFor(size.first, size.second, lw, lh);
        EXPECT_EQ(Screen::width(), lw);
        EXPECT_EQ(Screen::height(), lh);
        EXPECT_TRUE(lw == Screen::kReferenceWidth || lh == Screen::kReferenceHeight);
        engine::SdlRenderer r(window->renderer());
        r.BeginFrame(engine::Color::black());
        r.FillRect({700, 300, 100, 100}, engine::Color::red());
        engine::PixelBuffer px;
        ASSERT_TRUE(r.ReadPixels(px));
        r.EndFrame();
        // Find the red square's middle in window pixels, and click there.
        long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x)
                if (px.At(x, y)[0] > 200 && px.At(x, y)[1] < 50) sx += x, sy += y, ++n;
        ASSERT_GT(n, 0) << size.first << "x" << size.second;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window->window(), &ww, &wh);
        const float toPoints = float(ww) / px.width;  // 1 unless the output is high-density
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int((sx / n + 0.5f) * toPoints);
        e.button.y = int((sy / n + 0.5f) * toPoints);
        engine::Input::Reset();
        SDL_PushEvent(&e);
        window->PollEvents();
        EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
        EXPECT_NEAR(engine::Input::mousePosition().x, 750.0f, 4.0f)
            << size.first << "x" << size.second;
        EXPECT_NEAR(engine::Input::mousePosition().y, 350.0f, 4.0f)
            << size.first << "x" << size.second;
    }
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

// A window that loses its first frame's mark on its back buffer, because it was resized (as a
// window manager may do when it maps it) or its back buffer was made again, still finds out
// that the back buffer keeps the frame, and draws changed parts straight into it.
TEST(SdlWindowTest, AWindowThatLosesItsFirstMarkStillDrawsInPlace) {
    struct Case {
        const char* what;
        std::function<void(SDL_Window*)> lose;
    };
    const Case cases[] = {
        {"resized", [](SDL_Window* w) { SDL_SetWindowSize(w, 600, 1000); }},
        {"back buffer made again",
         [](SDL_Window* w) {
             SDL_Surface* s = SDL_GetWindowSurface(w);
             ASSERT_TRUE(s);
             SDL_FillRect(s, nullptr, 0);
         }},
    };
    for (const Case& c : cases) {
        std::string error;
        std::unique_ptr<SdlWindow> window;
        {
            testing_support::LibraryLeakScope libraries;
            window = SdlWindow::Open("test", error, true);
        }
        ASSERT_TRUE(window) << error;
        engine::SdlRenderer r(window->renderer());
        r.set_presentOnChange(true);
        const auto frame = [&](float x) {
            window->PollEvents();
            r.BeginFrame(engine::Color::black());
            r.FillRect({x, 300, 100, 100}, engine::Color::red());
            r.EndFrame();
        };
        frame(100);  // carries the mark
        c.lose(window->window());
        for (int i = 0; i < 4; ++i) frame(100 + 10 * i);
        EXPECT_TRUE(r.drawsInPlace()) << c.what;
        EXPECT_LT(r.stats().redrawn, 0.2f) << c.what;
    }
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

}  // namespace
