// An on/off switch: a tap flips it, its graphic shows while it is on, and onValueChanged
// tells the new value.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void set_isOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override { ShowState(); }

private:
    void ShowState();
    bool m_IsOn = true;
};

}  // namespace engine::ui
