// A list of callbacks raised together: UI callbacks (onClick, onShow, ...) and engine notices.
// Listeners added while the event is raised wait for the next Invoke; listeners removed while
// it is raised are skipped from then on.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId AddListener(Callback callback) {
        const ListenerId id = ++m_NextId;
        m_Listeners.push_back({id, std::move(callback)});
        return id;
    }
    // False when no listener has that id (already removed, or never added here).
    bool RemoveListener(ListenerId id) {
        for (auto& l : m_Listeners) {
            if (l.id == id && l.callback) {
                Drop(l);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& l : m_Listeners) l.callback = nullptr;
        if (m_Depth == 0) m_Listeners.clear();
    }
    void Invoke(Args... args) {
        ++m_Depth;
        const size_t count = m_Listeners.size();
        for (size_t i = 0; i < count; ++i) {
            // Copy: the callback may remove itself (and so destroy its own closure).
            if (Callback cb = m_Listeners[i].callback) cb(args...);
        }
        if (--m_Depth == 0) Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (const auto& l : m_Listeners) n += l.callback ? 1 : 0;
        return n;
    }

private:
    struct Listener {
        ListenerId id;
        Callback callback;
    };
    void Drop(Listener& l) {
        l.callback = nullptr;
        if (m_Depth == 0) Compact();
    }
    void Compact() {
        std::erase_if(m_Listeners, [](const Listener& l) { return !l.callback; });
    }

    std::vector<Listener> m_Listeners;
    ListenerId m_NextId = 0;
    int m_Depth = 0;
};

}  // namespace engine
