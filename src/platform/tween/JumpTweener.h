// A jump: the value moves to its end while hopping `jumps` times `power` high on the y axis.
#pragma once

#include <functional>

#include "platform/tween/TweenShapes.h"
#include "platform/tween/TweenValue.h"
#include "platform/tween/Tweener.h"

namespace engine {

template <typename T>
class JumpTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    JumpTweener(Getter getter, Setter setter, T end, float power, int jumps, float duration)
        : Tweener(duration),
          m_Getter(std::move(getter)),
          m_Setter(std::move(setter)),
          m_End(end),
          m_Power(power),
          m_Jumps(jumps) {}

protected:
    void Startup() override { m_Start = m_Getter(); }
    void Apply(int /*increments*/, float progress) override {
        T v = TweenValue::Lerp(m_Start, m_End, progress);
        v.y += m_Power * TweenShapes::Hop(progress, m_Jumps);
        if (m_Snapping) v = TweenValue::Snap(v);
        m_Setter(v);
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End;
    float m_Power;
    int m_Jumps;
};

}  // namespace engine
