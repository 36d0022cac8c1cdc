// A tweener of a value read through a getter and written through a setter: it reads the
// start value when the tween starts and rounds what it writes when snapping.
#pragma once

#include <functional>

#include "platform/tween/TweenValue.h"
#include "platform/tween/Tweener.h"

namespace engine {

template <typename T>
class PropertyTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    const T& startValue() const { return m_Start; }

protected:
    PropertyTweener(Getter getter, Setter setter, float duration)
        : Tweener(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)) {}

    void Startup() override { m_Start = m_Getter(); }
    void Write(T v) {
        if (m_Snapping) v = TweenValue::Snap(v);
        m_Setter(v);
    }

    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
};

}  // namespace engine
