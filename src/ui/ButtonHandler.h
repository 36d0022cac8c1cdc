// Press feedback for a button: a pressed picture and a slight shrink while it is held down.
#pragma once

#include <functional>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Button;
}

namespace Kavro {

class ButtonHandler : public _BaseBehaviour {
public:
    engine::Ref<engine::ui::Button> btnPlay;
    std::function<void()> onPointerUp;
    std::function<void()> onPointerDown;
    bool changeImageOnPointerDown = false;
    engine::Sprite spriteBase;
    engine::Sprite spriteChange;
    bool smallButtonWhenPress = false;

    void Awake() override;
    // Follows the button's own press state, so the feedback matches what the button saw.
    void Update() override;
    void OnPointerDown();
    void OnPointerUp();

private:
    void ShowState(bool pressed);
    bool m_WasPressed = false;
};

}  // namespace Kavro
