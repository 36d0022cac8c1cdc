// Pressed state and looks.
#include "platform/ui/Selectable.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine::ui {

// Turns the interactable flags and the pointer state into one state and shows it on the target
// graphic. Pointer events and disabling update m_Pressed and then call ApplyLook. Disabled
// outranks pressed, so a lock during a press shows at once when the look is next applied.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    return m_Pressed ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) m_Pressed = true;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_Pressed = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    m_Pressed = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    const State s = currentState();
    if (transition == Transition::ColorTint) {
        g->stateTint = s == State::Disabled  ? colors.disabledColor
                       : s == State::Pressed ? colors.pressedColor
                                             : colors.normalColor;
    } else {
        // Clears a tint left from an earlier ColorTint look.
        g->stateTint = Color::white();
    }
    if (auto* img = dynamic_cast<Image*>(g); img && transition == Transition::SpriteSwap) {
        // The normal state has no sprite of its own: an empty override replaces the pressed or
        // disabled one.
        img->overrideSprite = s == State::Disabled  ? spriteState.disabledSprite
                              : s == State::Pressed ? spriteState.pressedSprite
                                                    : Sprite{};
    }
}

}  // namespace engine::ui
