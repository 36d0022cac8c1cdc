// Tweens of a UI rectangle's anchored position, shared by the flying effects.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/tween/Tweens.h"

namespace engine::ui {
class RectTransform;
}

namespace Kavro {

class AnchoredMove {
public:
    // Targeted at the rectangle, so the tween dies with it.
    static engine::TweenPtr To(engine::ui::RectTransform* rect, engine::Vector2 end, float time,
                               engine::Ease ease);
};

}  // namespace Kavro
