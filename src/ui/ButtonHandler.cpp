// Pressed and normal looks of a button.
#include "ui/ButtonHandler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Kavro {

// Compares the button's pressed state with the last one seen in each Update and, on a change only,
// runs the matching callback and then switches the look. Awake has to come first, as it finds the
// button and keeps the picture to go back to.
void ButtonHandler::Awake() {
    if (!btnPlay) btnPlay = GetComponent<engine::ui::Button>();
    if (auto* image = GetComponent<engine::ui::Image>()) spriteBase = image->sprite;
}

void ButtonHandler::Update() {
    const bool pressed = btnPlay && btnPlay->isPressed();
    if (pressed == m_WasPressed) return;
    m_WasPressed = pressed;
    if (pressed)
        OnPointerDown();
    else
        OnPointerUp();
}

void ButtonHandler::OnPointerDown() {
    if (onPointerDown) onPointerDown();
    ShowState(true);
}

void ButtonHandler::OnPointerUp() {
    if (onPointerUp) onPointerUp();
    ShowState(false);
}

void ButtonHandler::ShowState(bool pressed) {
    // Checked after the callback has run, so a callback that disables the button also stops the
    // change of look.
    if (!btnPlay || !btnPlay->interactable) return;
    if (changeImageOnPointerDown) {
        if (auto* image = GetComponent<engine::ui::Image>()) {
            image->sprite = pressed ? spriteChange : spriteBase;
            if (image->sprite.valid()) image->SetNativeSize();
        }
    }
    if (smallButtonWhenPress) {
        const float s = pressed ? 0.98f : 1.0f;
        transform()->set_localScale({s, s, s});
    }
}

}  // namespace Kavro
