// A punch: the value springs toward `start + direction` and oscillates back to rest where it
// started.
#pragma once

#include "platform/tween/PropertyTweener.h"
#include "platform/tween/TweenShapes.h"

namespace engine {

template <typename T>
class PunchTweener : public PropertyTweener<T> {
public:
    PunchTweener(typename PropertyTweener<T>::Getter getter,
                 typename PropertyTweener<T>::Setter setter, T direction, float duration,
                 int vibrato, float elasticity)
        : PropertyTweener<T>(std::move(getter), std::move(setter), duration),
          m_Direction(direction),
          m_Vibrato(vibrato),
          m_Elasticity(elasticity) {}

protected:
    void Apply(int /*increments*/, float progress) override {
        this->Write(this->m_Start +
                    m_Direction * TweenShapes::PunchWave(progress, m_Vibrato, m_Elasticity));
    }

private:
    T m_Direction;
    int m_Vibrato;
    float m_Elasticity;
};

}  // namespace engine
