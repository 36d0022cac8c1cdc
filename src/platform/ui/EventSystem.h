// Routes the pointer to the UI: down, up, click, drag and wheel go to the topmost raycast
// target under the pointer (and up through its parents to the first handler), honouring
// canvas groups and masks. It keeps the keyboard focus (input fields), moves the button focus
// with Tab and the arrows (KeyboardFocus), turns Enter into a press of the focused button or
// else of the topmost reachable Submit button, Esc into a press of the topmost reachable
// Cancel button (a popup's close), and can be switched off. While a KeyboardArea holds the
// focus the arrows, Enter and Space go to it instead; Space also presses the focused button.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"

namespace engine::ui {

class EventSystem : public Behaviour {
public:
    static EventSystem* current() { return s_Current.get(); }

    float pixelDragThreshold = 10.0f;
    // Raised by Esc or Enter when no shortcut button takes the key.
    Event<> onCancel;
    Event<> onSubmit;

    // The switch that turns UI input off (the developer menu uses it); a press in progress is
    // dropped without a click.
    bool inputEnabled() const { return m_InputEnabled; }
    void set_inputEnabled(bool on);

    // Whether a UI raycast target lies under the pointer now (always while input is off); the
    // board ignores such taps.
    bool IsPointerOverGameObject() const;

    GameObject* currentSelectedGameObject() const { return m_Selected.get(); }
    void SetSelectedGameObject(GameObject* go);

    // One frame of routing; Update calls it.
    void Process();
    void Update() override { Process(); }
    void OnEnable() override;
    void OnDisable() override;

    // The first object from `from` up through its parents with an active, enabled T.
    template <typename T>
    static GameObject* FindHandler(GameObject* from, T** handler = nullptr);

private:
    void Press(GameObject* hit);
    void Drag();
    void Release(GameObject* hit);
    void CancelPress();
    void EndPress();
    void Keyboard();
    Button* TopmostShortcut(Button::Shortcut which) const;

    static inline Ref<EventSystem> s_Current;
    bool m_InputEnabled = true;
    bool m_Pressing = false;
    PointerEventData m_Pointer;
    Ref<GameObject> m_Press;
    Ref<GameObject> m_Drag;
    Ref<GameObject> m_Selected;
};

template <typename T>
inline GameObject* EventSystem::FindHandler(GameObject* from, T** handler) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (!c->IsBehaviour() || c->destroyPending()) continue;
            auto* b = static_cast<Behaviour*>(c.get());
            if (!b->isActiveAndEnabled()) continue;
            if (T* h = dynamic_cast<T*>(b)) {
                if (handler) *handler = h;
                return t->gameObject();
            }
        }
    }
    return nullptr;
}

}  // namespace engine::ui
