// A button raising a named event.
#include "ui/CommonButton.h"

#include "framework/EventController.h"
#include "platform/ui/Button.h"

namespace Kavro {

// Ties a UI button to one named event: SetEvent drops the existing click listeners, so repeated
// calls never stack, and the new one captures its own copy of the name.
engine::ui::Button* CommonButton::button() {
    if (!m_Button) m_Button = GetComponent<engine::ui::Button>();
    return m_Button.get();
}

void CommonButton::SetEvent(const std::string& eventName) {
    m_EventName = eventName;
    engine::ui::Button* b = button();
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([name = eventName] { EventController::RaiseEvent(name, EventParam()); });
}

}  // namespace Kavro
