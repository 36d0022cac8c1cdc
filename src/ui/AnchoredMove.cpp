// Anchored-position tweens.
#include "ui/AnchoredMove.h"

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Kavro {

// Builds a tween from the rectangle's current anchored position to `end` and hands it back for
// further setup.
engine::TweenPtr AnchoredMove::To(engine::ui::RectTransform* rect, engine::Vector2 end, float time,
                                  engine::Ease ease) {
    engine::Ref<engine::ui::RectTransform> r(rect);
    auto move = engine::Tweens::To<engine::Vector2>(
        [r] { return r ? r->anchoredPosition() : engine::Vector2{}; },
        [r](engine::Vector2 p) {
            // The tween may outlive the rectangle by a step, so both callbacks check the reference
            // first.
            if (r) r->set_anchoredPosition(p);
        },
        end, time);
    move->SetTarget(rect);
    move->SetEase(ease);
    return move;
}

}  // namespace Kavro
