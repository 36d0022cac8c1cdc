// A shake: the value jitters around where it started along a random path drawn when the
// tween starts, and comes back to rest there.
#pragma once

#include <vector>

#include "platform/tween/PropertyTweener.h"
#include "platform/tween/TweenShapes.h"

namespace engine {

template <typename T>
class ShakeTweener : public PropertyTweener<T> {
public:
    ShakeTweener(typename PropertyTweener<T>::Getter getter,
                 typename PropertyTweener<T>::Setter setter, float duration, T strength,
                 int vibrato, float randomness, bool fadeOut)
        : PropertyTweener<T>(std::move(getter), std::move(setter), duration),
          m_Strength(strength),
          m_Vibrato(vibrato),
          m_Randomness(randomness),
          m_FadeOut(fadeOut) {}

protected:
    void Startup() override {
        PropertyTweener<T>::Startup();
        m_Points = TweenShapes::ShakePoints(TweenShapes::ShakeSegments(m_Vibrato, this->m_Duration),
                                            m_Strength, m_Randomness, m_FadeOut);
    }
    void Apply(int /*increments*/, float progress) override {
        this->Write(this->m_Start + TweenShapes::AlongPath(m_Points, progress));
    }

private:
    T m_Strength;
    std::vector<T> m_Points;
    int m_Vibrato;
    float m_Randomness;
    bool m_FadeOut;
};

}  // namespace engine
