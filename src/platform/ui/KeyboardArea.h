// A part of the screen that moves a focus of its own with the arrow keys and acts on Enter and
// Space while it holds the keyboard focus (the board's ring over free tiles). It is one more
// stop of the one keyboard focus: Tab leaves it for the buttons, and Tab past the last button
// (or a pointer press) gives it the focus back.
#pragma once

#include "platform/ui/KeyboardFocus.h"

namespace engine::ui {

class KeyboardArea {
public:
    virtual ~KeyboardArea() = default;
    // Whether the area can take keys now: its screen shows and nothing lies over it.
    virtual bool AreaReachable() const = 0;
    // An arrow key while the area holds the focus (never Next or Previous).
    virtual void AreaMove(KeyboardFocus::Move move) = 0;
    // Enter or Space while the area holds the focus.
    virtual void AreaSubmit() = 0;
};

}  // namespace engine::ui
