// The create-on-demand operations that behaviours and configuration assets share, over one
// SingleCreateMap (see there for the key rule and the "as T" reading).
#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "framework/SingleCreateMap.h"

namespace Kavro {

class SingleCreateOwner {
public:
    // The value stored under `customName` (or T's full name); made by `createFunc` once.
    template <typename T, typename F>
    requires std::invocable<F> T SingleCreateIfNotExist(F&& createFunc,
                                                        std::string_view customName = {}) {
        return CreateIfNotExistDictionary.GetOrCreate<T>(customName, std::forward<F>(createFunc));
    }
    template <typename T, typename F>
    requires std::invocable<F> T SingleCreateIfNotExist(std::string_view customName,
                                                        F&& createFunc) {
        return CreateIfNotExistDictionary.GetOrCreate<T>(customName, std::forward<F>(createFunc));
    }
    // The stored value under the same key rule, or T{} (null for pointers).
    template <typename T>
    T GetSingleCreate(std::string_view customName = {}) const {
        return CreateIfNotExistDictionary.Get<T>(customName);
    }
    template <typename T>
    void SetSingleCreateIfNotExist(T obj, std::string_view customName = {}) {
        CreateIfNotExistDictionary.Set<T>(std::move(obj), customName);
    }

protected:
    SingleCreateMap CreateIfNotExistDictionary;
};

}  // namespace Kavro
