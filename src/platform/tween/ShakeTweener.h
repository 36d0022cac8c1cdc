// A shake: the value jitters around where it started along a random path drawn when the
// tween starts, and comes back to rest there.
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/TweenShapes.h"
#include "platform/tween/TweenValue.h"
#include "platform/tween/Tweener.h"

namespace engine {

template <typename T>
class ShakeTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ShakeTweener(Getter getter, Setter setter, float duration, T strength, int vibrato,
                 float randomness, bool fadeOut)
        : Tweener(duration),
          m_Getter(std::move(getter)),
          m_Setter(std::move(setter)),
          m_Strength(strength),
          m_Vibrato(vibrato),
          m_Randomness(randomness),
          m_FadeOut(fadeOut) {}

    const T& startValue() const { return m_Start; }

protected:
    void Startup() override {
        m_Start = m_Getter();
        m_Points = TweenShapes::ShakePoints(TweenShapes::ShakeSegments(m_Vibrato, m_Duration),
                                            m_Strength, m_Randomness, m_FadeOut);
    }
    void Apply(int /*increments*/, float progress) override {
        T v = m_Start + TweenShapes::AlongPath(m_Points, progress);
        if (m_Snapping) v = TweenValue::Snap(v);
        m_Setter(v);
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_Strength;
    T m_Start{};
    std::vector<T> m_Points;
    int m_Vibrato;
    float m_Randomness;
    bool m_FadeOut;
};

}  // namespace engine
