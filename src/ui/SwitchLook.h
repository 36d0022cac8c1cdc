// Shows an on/off switch as its animator's "IsOn" says: the knob to the right and the pill in
// its colour while on, the knob to the left and the pill greyed while off.
#pragma once

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace Kavro {

class SwitchLook : public _BaseBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::RectTransform> knob;
    engine::Ref<engine::ui::Image> background;
    float knobTravel = 50.0f;
    engine::Color offTint{0.55f, 0.55f, 0.55f, 1.0f};

    bool IsOn() const;
    void LateUpdate() override;
};

}  // namespace Kavro
