// Who is still moving: subsystems register a named predicate that is true while they are busy
// (a tween running, a tile in flight, a screen fading in), so that a tool or a test can advance
// the game until it is at rest without knowing its parts.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class BusySignals {
public:
    using Predicate = std::function<bool()>;

    // Returns an id for Remove. A predicate must not add or remove signals.
    static int Add(std::string name, Predicate busy);
    static void Remove(int id);
    // The names of the signals busy now, in the order they were added.
    static std::vector<std::string> Busy();
    static bool Any();
    static size_t count() { return s_Signals.size(); }

    // A registration that ends with its owner (a member of the behaviour that is busy).
    class Scoped {
    public:
        Scoped() = default;
        Scoped(std::string name, Predicate busy) : m_Id(Add(std::move(name), std::move(busy))) {}
        ~Scoped() { Reset(); }
        Scoped(Scoped&& o) noexcept : m_Id(o.m_Id) { o.m_Id = 0; }
        Scoped& operator=(Scoped&& o) noexcept {
            if (this != &o) {
                Reset();
                m_Id = o.m_Id;
                o.m_Id = 0;
            }
            return *this;
        }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        void Reset() {
            if (m_Id) Remove(m_Id);
            m_Id = 0;
        }

    private:
        int m_Id = 0;
    };

private:
    struct Signal {
        int id;
        std::string name;
        Predicate busy;
    };
    static inline std::vector<Signal> s_Signals;
    static inline int s_NextId = 1;
};

}  // namespace engine
