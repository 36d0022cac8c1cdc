// A tween of one property: it maps the eased progress of a loop to a value. The loop index
// comes along so that incremental loops can build on the loops before them.
#pragma once

#include "platform/tween/Tween.h"

namespace engine {

class Tweener : public Tween {
public:
    // Values are rounded to whole numbers.
    Tweener& SetSnapping(bool snapping) {
        m_Snapping = snapping;
        return *this;
    }
    bool snapping() const { return m_Snapping; }

protected:
    explicit Tweener(float duration) { m_Duration = duration < 0.0f ? 0.0f : duration; }
    // Shows `progress` (the eased position in a loop, 0 at its start and 1 at its end) of a
    // loop that follows `increments` completed incremental loops.
    virtual void Apply(int increments, float progress) = 0;

    void Render(int loop, double time, bool /*forward*/) override {
        Apply(loopType() == LoopType::Incremental ? loop : 0, EasedProgress(loop, time));
    }

    bool m_Snapping = false;
};

using TweenerPtr = std::shared_ptr<Tweener>;

}  // namespace engine
