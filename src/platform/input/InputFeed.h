// One input event as it is fed to Input: what the window layer, a test or the driver hands in,
// and what a recording keeps so that a replay can feed it again.
#pragma once

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct InputFeed {
    enum class Kind { PointerMove, PointerButton, Touch, Key, Text, Scroll };
    Kind kind = Kind::PointerMove;
    Vector2 position;   // pointer and touch events; the scroll delta for Scroll
    int button = 0;     // PointerButton: the button; Touch: the finger id
    bool down = false;  // PointerButton and Key
    TouchPhase phase = TouchPhase::Began;
    KeyCode key = KeyCode::None;
    std::string text;  // Text

    static InputFeed PointerMoveTo(Vector2 p) { return Make(Kind::PointerMove, p); }
    static InputFeed Button(int button, bool down, Vector2 p) {
        InputFeed e = Make(Kind::PointerButton, p);
        e.button = button;
        e.down = down;
        return e;
    }
    static InputFeed TouchAt(int fingerId, TouchPhase phase, Vector2 p) {
        InputFeed e = Make(Kind::Touch, p);
        e.button = fingerId;
        e.phase = phase;
        return e;
    }
    static InputFeed KeyPress(KeyCode key, bool down) {
        InputFeed e = Make(Kind::Key, {});
        e.key = key;
        e.down = down;
        return e;
    }
    static InputFeed Typed(std::string utf8) {
        InputFeed e = Make(Kind::Text, {});
        e.text = std::move(utf8);
        return e;
    }
    static InputFeed ScrollBy(Vector2 delta) { return Make(Kind::Scroll, delta); }

private:
    static InputFeed Make(Kind kind, Vector2 p) {
        InputFeed e;
        e.kind = kind;
        e.position = p;
        return e;
    }
};

}  // namespace engine
