// A per-type cache of found objects that remembers misses: once a search found nothing, the
// cache answers null until the entry is cleared. An entry whose object was destroyed reads
// as null too.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Object.h"

namespace Kavro {

class TypeLookupCache {
public:
    template <typename T, typename Search>
    T* GetOrFind(Search&& search) {
        const std::type_index key(typeid(T));
        if (const auto it = m_Map.find(key); it != m_Map.end())
            return static_cast<T*>(it->second.get());
        T* found = search();
        m_Map.emplace(key, Entry(found, AsObject(found)));
        return found;
    }

    void Erase(std::type_index key) { m_Map.erase(key); }
    void Clear() { m_Map.clear(); }
    size_t size() const { return m_Map.size(); }

private:
    template <typename T>
    static const engine::Object* AsObject(T* t) {
        if (!t) return nullptr;
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return t;
        else
            return dynamic_cast<const engine::Object*>(t);
    }

    struct Entry {
        Entry(void* p, const engine::Object* o) : ptr(p), alive(o ? o->aliveFlag() : nullptr) {}
        void* get() const { return ptr && alive && *alive ? ptr : nullptr; }
        void* ptr;
        std::shared_ptr<bool> alive;
    };
    std::unordered_map<std::type_index, Entry> m_Map;
};

}  // namespace Kavro
