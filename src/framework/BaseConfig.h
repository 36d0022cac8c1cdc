// The base of configuration assets: a create-on-demand map like behaviours have, and the
// save hook of the authoring tool.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "framework/SingleCreateMap.h"

namespace Kavro {

class BaseConfig {
public:
    virtual ~BaseConfig() = default;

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
    template <typename T>
    T GetSingleCreate(std::string_view customName = {}) const {
        return CreateIfNotExistDictionary.Get<T>(customName);
    }
    template <typename T>
    void SetSingleCreateIfNotExist(T obj, std::string_view customName = {}) {
        CreateIfNotExistDictionary.Set<T>(std::move(obj), customName);
    }

    // Marks and saves the asset in the authoring tool; the shipped game has nothing to save.
    void SetDirtyAndSave() {}

protected:
    SingleCreateMap CreateIfNotExistDictionary;
};

}  // namespace Kavro
