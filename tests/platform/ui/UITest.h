// A scene with an event system and one 1080x1920 canvas, and the pointer and keyboard moves
// that tests play on it. The screen size and safe area are put back after each test.
#pragma once

#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIBuilder.h"
#include "support/TestScene.h"

namespace ui_test {

class UITest : public testing_support::SceneTest {
protected:
    UITest() {
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeArea({});
        engine::ui::UIBuilder::EventSystem();
        canvas = engine::ui::UIBuilder::Canvas("Canvas");
    }
    ~UITest() override {
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::SetSafeArea({});
    }

    void Layout() { engine::ui::Canvas::ForceUpdateCanvases(); }
    void Down(engine::Vector2 p) {
        engine::Input::FeedPointerButton(0, true, p);
        Frames(1);
    }
    void Up(engine::Vector2 p) {
        engine::Input::FeedPointerButton(0, false, p);
        Frames(1);
    }
    void MoveTo(engine::Vector2 p) {
        engine::Input::FeedPointerMove(p);
        Frames(1);
    }
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }
    // Presses at `from`, moves to `to` in `steps` frames, and lets go there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(engine::Vector2::LerpUnclamped(from, to, float(i) / float(steps)));
        Up(to);
    }
    void Key(engine::KeyCode k) {
        engine::Input::FeedKey(k, true);
        Frames(1);
        engine::Input::FeedKey(k, false);
    }
    void Type(const std::string& utf8) {
        engine::Input::FeedText(utf8);
        Frames(1);
    }
    // The centre of an object's rectangle on the screen, after a layout.
    engine::Vector2 Centre(const engine::ui::UINode& n) {
        Layout();
        const auto c = n.rect()->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    engine::ui::UINode canvas;
};

}  // namespace ui_test
