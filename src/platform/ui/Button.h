// A pressable button: onClick runs when a tap that started on it ends on it, or when its
// keyboard shortcut is pressed while it is the topmost button the player could tap.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Esc presses the topmost reachable Cancel button (a popup's close button), Enter the
    // topmost reachable Submit button.
    enum class Shortcut { None, Cancel, Submit };

    Event<> onClick;
    Shortcut shortcut = Shortcut::None;

    void OnPointerClick(PointerEventData& e) override;
    // Presses the button as a tap would; nothing happens while it is not interactable.
    void Press();
};

}  // namespace engine::ui
