// A weak handle to a scene object: reads as null once the object is destroyed, the way a
// destroyed engine object compares equal to null.
#pragma once

#include <memory>
#include <type_traits>

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly, as in the engine
    Ref(T* obj) {           // NOLINT: handles are taken from raw pointers at every call site
        if (obj && !obj->IsDestroyed()) {
            m_Ptr = obj;
            m_Alive = obj->aliveFlag();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    T* get() const {
        const auto alive = m_Alive.lock();
        return alive && *alive ? m_Ptr : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like the engine's implicit nulls
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* m_Ptr = nullptr;
    std::weak_ptr<bool> m_Alive;
};

}  // namespace engine
