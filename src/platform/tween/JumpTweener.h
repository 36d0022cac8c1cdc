// A jump: the value moves to its end while hopping `jumps` times `power` high on the y axis.
#pragma once

#include "platform/tween/PropertyTweener.h"
#include "platform/tween/TweenShapes.h"

namespace engine {

template <typename T>
class JumpTweener : public PropertyTweener<T> {
public:
    JumpTweener(typename PropertyTweener<T>::Getter getter,
                typename PropertyTweener<T>::Setter setter, T end, float power, int jumps,
                float duration)
        : PropertyTweener<T>(std::move(getter), std::move(setter), duration),
          m_End(end),
          m_Power(power),
          m_Jumps(jumps) {}

protected:
    void Apply(int /*increments*/, float progress) override {
        T v = TweenValue::Lerp(this->m_Start, m_End, progress);
        v.y += m_Power * TweenShapes::Hop(progress, m_Jumps);
        this->Write(v);
    }

private:
    T m_End;
    float m_Power;
    int m_Jumps;
};

}  // namespace engine
