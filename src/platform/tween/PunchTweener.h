// A punch: the value springs toward `start + direction` and oscillates back to rest where it
// started.
#pragma once

#include <functional>

#include "platform/tween/TweenShapes.h"
#include "platform/tween/TweenValue.h"
#include "platform/tween/Tweener.h"

namespace engine {

template <typename T>
class PunchTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PunchTweener(Getter getter, Setter setter, T direction, float duration, int vibrato,
                 float elasticity)
        : Tweener(duration),
          m_Getter(std::move(getter)),
          m_Setter(std::move(setter)),
          m_Direction(direction),
          m_Vibrato(vibrato),
          m_Elasticity(elasticity) {}

    const T& startValue() const { return m_Start; }

protected:
    void Startup() override { m_Start = m_Getter(); }
    void Apply(int /*increments*/, float progress) override {
        T v = m_Start + m_Direction * TweenShapes::PunchWave(progress, m_Vibrato, m_Elasticity);
        if (m_Snapping) v = TweenValue::Snap(v);
        m_Setter(v);
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_Direction;
    T m_Start{};
    int m_Vibrato;
    float m_Elasticity;
};

}  // namespace engine
