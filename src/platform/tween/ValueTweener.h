// A tweener of any value read and written through a getter and a setter: floats, 2D and 3D
// vectors, colours. It reads its start value when it starts (after its delay).
#pragma once

#include <functional>
#include <optional>

#include "platform/tween/TweenValue.h"
#include "platform/tween/Tweener.h"

namespace engine {

template <typename T>
class ValueTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(Getter getter, Setter setter, T end, float duration)
        : Tweener(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}

    // The end value is taken as an offset from the start value.
    ValueTweener& SetRelative(bool relative = true) {
        m_Relative = relative;
        return *this;
    }
    // Runs from `from` to the value the property has now; the property jumps to `from` at once.
    ValueTweener& From(T from) {
        if (HasStarted()) return *this;
        m_End = m_Getter();
        m_From = from;
        m_Setter(from);
        return *this;
    }
    // A start value given in advance, instead of the value read at start.
    ValueTweener& SetStartValue(T start) {
        if (!HasStarted()) m_From = start;
        return *this;
    }

    const T& startValue() const { return m_Start; }
    const T& endValue() const { return m_End; }

protected:
    void Startup() override {
        m_Start = m_From ? *m_From : m_Getter();
        if (m_Relative) m_End = m_Start + m_End;
    }
    void Apply(int increments, float progress) override {
        T v = increments == 0
                  ? TweenValue::Lerp(m_Start, m_End, progress)
                  : m_Start + (m_End - m_Start) * (static_cast<float>(increments) + progress);
        if (m_Snapping) v = TweenValue::Snap(v);
        m_Setter(v);
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End{};
    std::optional<T> m_From;
    bool m_Relative = false;
};

template <typename T>
using ValueTweenerPtr = std::shared_ptr<ValueTweener<T>>;

}  // namespace engine
