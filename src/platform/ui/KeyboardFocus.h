// Keyboard focus among the buttons the player could tap right now: Tab (Shift+Tab back) and
// the arrow keys move it, Enter presses the focused button. A button counts when it is
// interactable and nothing lies above its centre, so an open popup's backdrop keeps the focus
// inside the popup and every screen or popup gets focus without doing anything. The ring is
// shown only after a key has moved the focus; a pointer press hides it again. A screen part
// with a focus of its own (a KeyboardArea, the board) holds the focus while the button ring is
// hidden, and is a stop of the Tab order before the first button.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Rect.h"

namespace engine::ui {

class Button;
class KeyboardArea;

class KeyboardFocus {
public:
    enum class Move { Next, Previous, Left, Right, Up, Down };

    // Reachable buttons in reading order: top row first, left to right.
    static std::vector<Button*> Reachable();
    // The focused button while it is still reachable; null otherwise.
    static Button* focused();
    static bool ringVisible() { return s_Visible && focused() != nullptr; }
    // Moves the focus and shows the ring; the first move lands on the default button (the
    // topmost reachable Submit button) or else the first in reading order.
    static void MoveFocus(Move move);
    // Puts the focus on a button (a screen choosing its default); the ring stays as it was.
    static void Focus(Button* button);
    // Presses the focused button; false when nothing is focused.
    static bool PressFocused();
    static void HideRing() { s_Visible = false; }
    static void Clear();

    // The one area with a focus of its own; it unsets itself (null) before it goes away.
    static void SetArea(KeyboardArea* area) { s_Area = area; }
    static void UnsetArea(const KeyboardArea* area) {
        if (s_Area == area) s_Area = nullptr;
    }
    // The area while it is reachable and the button ring is hidden; null otherwise.
    static KeyboardArea* AreaWithFocus();

    // Of `points`, the nearest one lying in the direction of `move` (an arrow) from
    // points[from] (within a cone: no further sideways than twice as far that way), weighing
    // sideways distance twice; -1 when none lies that way. Points are in screen pixels, y up.
    static int Nearest(const std::vector<Vector2>& points, int from, Move move);
    // The focused button's screen rectangle (reference pixels, y up); false without one.
    static bool FocusedRect(Rect& out);

private:
    static inline Ref<Button> s_Focused;
    static inline bool s_Visible = false;
    static inline KeyboardArea* s_Area = nullptr;
};

}  // namespace engine::ui
