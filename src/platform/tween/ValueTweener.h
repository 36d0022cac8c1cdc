// A tweener of any value read and written through a getter and a setter: floats, 2D and 3D
// vectors, colours. It reads its start value when it starts (after its delay).
#pragma once

#include <optional>

#include "platform/tween/PropertyTweener.h"

namespace engine {

template <typename T>
class ValueTweener : public PropertyTweener<T> {
public:
    using typename PropertyTweener<T>::Getter;
    using typename PropertyTweener<T>::Setter;

    ValueTweener(Getter getter, Setter setter, T end, float duration)
        : PropertyTweener<T>(std::move(getter), std::move(setter), duration), m_End(end) {}

    // The end value is taken as an offset from the start value.
    ValueTweener& SetRelative(bool relative = true) {
        m_Relative = relative;
        return *this;
    }
    // Runs from `from` to the value the property has now; the property jumps to `from` at once.
    ValueTweener& From(T from) {
        if (this->HasStarted()) return *this;
        m_End = this->m_Getter();
        m_From = from;
        this->m_Setter(from);
        return *this;
    }
    // A start value given in advance, instead of the value read at start.
    ValueTweener& SetStartValue(T start) {
        if (!this->HasStarted()) m_From = start;
        return *this;
    }

    const T& endValue() const { return m_End; }

protected:
    void Startup() override {
        T& start = this->m_Start;
        start = m_From ? *m_From : this->m_Getter();
        if (m_Relative) m_End = start + m_End;
    }
    void Apply(int increments, float progress) override {
        const T& start = this->m_Start;
        this->Write(increments == 0
                        ? TweenValue::Lerp(start, m_End, progress)
                        : start + (m_End - start) * (static_cast<float>(increments) + progress));
    }

private:
    T m_End{};
    std::optional<T> m_From;
    bool m_Relative = false;
};

template <typename T>
using ValueTweenerPtr = std::shared_ptr<ValueTweener<T>>;

}  // namespace engine
