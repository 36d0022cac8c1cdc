// The base of everything the player presses: whether it can be used now, and its normal,
// pressed and disabled looks, shown on a target graphic as a colour tint or a picture swap.
#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class Graphic;

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    };
    struct SpriteState {
        Sprite pressedSprite;
        Sprite disabledSprite;
    };
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    // Interactable itself, and not locked by a canvas group above it.
    bool IsInteractable() const { return interactable && m_GroupsAllow && isActiveAndEnabled(); }
    bool isPressed() const { return m_Pressed; }
    State currentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;

    // Called by the canvas pass with the canvas groups' verdict, then to show the look.
    void SetGroupsAllowInteraction(bool allow) { m_GroupsAllow = allow; }
    void ApplyLook();

protected:
    bool m_Pressed = false;

private:
    bool m_GroupsAllow = true;
};

}  // namespace engine::ui
