// Forwarding a button's press and release to its hold-to-repeat widget.
#include "board/HoldingPressButton.h"

#include "board/HoldingButton.h"
#include "platform/core/GameObject.h"

namespace Kavro {

// Runs the base button's handling first, then passes the event to a HoldingButton on the same
// object, if there is one.
void HoldingPressButton::OnPointerDown(engine::ui::PointerEventData& e) {
    Button::OnPointerDown(e);
    if (!IsInteractable()) return;
    if (auto* hold = GetComponent<HoldingButton>()) hold->OnPointerDown();
}

void HoldingPressButton::OnPointerUp(engine::ui::PointerEventData& e) {
    Button::OnPointerUp(e);
    // Not tied to IsInteractable: a button switched off mid-hold must still stop repeating.
    if (auto* hold = GetComponent<HoldingButton>()) hold->OnPointerUp();
}

void HoldingPressButton::OnDisable() {
    Button::OnDisable();
    if (auto* hold = GetComponent<HoldingButton>()) hold->StopHolding();
}

}  // namespace Kavro
