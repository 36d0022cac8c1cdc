// Flipping a switch.
#include "platform/ui/Toggle.h"

namespace engine::ui {

void Toggle::set_isOn(bool on) {
    if (on == m_IsOn) return;
    // The new state is stored and shown before the event goes out, so a listener that reads isOn()
    // already gets the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(m_IsOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.get()) g->set_enabled(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) set_isOn(!m_IsOn);
}

}  // namespace engine::ui
