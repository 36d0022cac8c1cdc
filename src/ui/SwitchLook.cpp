// The switch's knob and tint from its animator.
#include "ui/SwitchLook.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Kavro {

bool SwitchLook::IsOn() const {
    return animator && animator->GetBool("IsOn");
}

void SwitchLook::LateUpdate() {
    const bool on = IsOn();
    if (knob) knob->set_anchoredPosition({on ? knobTravel : -knobTravel, 0.0f});
    if (background) background->color = on ? engine::Color::white() : offTint;
}

}  // namespace Kavro
