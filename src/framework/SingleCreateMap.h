// A map from a string key to a value made on demand, as behaviours and configuration assets
// keep it. The key is the caller's name, or the full name of the value's type when the name
// is empty. Values are kept by value (pointers, shared pointers, handles, numbers) and read
// back "as T": a stored value of another type reads as T{}.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "framework/TypeName.h"

namespace Kavro {

class SingleCreateMap {
public:
    template <typename T>
    static std::string KeyFor(std::string_view customName) {
        return customName.empty() ? TypeName<T>() : std::string(customName);
    }

    // The stored value under the key; when absent, calls `createFunc` once and stores it.
    template <typename T, typename F>
    T GetOrCreate(std::string_view customName, F&& createFunc) {
        std::string key = KeyFor<T>(customName);
        auto it = m_Map.find(key);
        if (it == m_Map.end())
            it = m_Map.emplace(std::move(key), std::any(T(std::forward<F>(createFunc)()))).first;
        return As<T>(it->second);
    }

    template <typename T>
    T Get(std::string_view customName) const {
        const auto it = m_Map.find(KeyFor<T>(customName));
        return it == m_Map.end() ? T{} : As<T>(it->second);
    }

    template <typename T>
    void Set(T obj, std::string_view customName) {
        m_Map[KeyFor<T>(customName)] = std::any(std::move(obj));
    }

    void Erase(const std::string& key) { m_Map.erase(key); }
    void Clear() { m_Map.clear(); }
    bool Contains(const std::string& key) const { return m_Map.count(key) != 0; }

private:
    template <typename T>
    static T As(const std::any& value) {
        const T* t = std::any_cast<T>(&value);
        return t ? *t : T{};
    }

    std::unordered_map<std::string, std::any> m_Map;
};

}  // namespace Kavro
