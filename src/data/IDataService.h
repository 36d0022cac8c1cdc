// A key-value store of the game (plain or secure), with records stored as their JSON text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/IJsonService.h"

namespace Kavro {

class IDataService {
public:
    virtual ~IDataService() = default;

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    template <typename T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, jsonService().ToJson(value));
    }
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    // Empty text, text the JSON service cannot read, or a null record give `defaultValue`.
    template <typename T>
    T GetObject(const std::string& key, T defaultValue) {
        const std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        auto value = jsonService().template FromJson<T>(text);
        return value ? std::move(*value) : std::move(defaultValue);
    }
    // Writes the store to the device.
    virtual void Save() = 0;
    // For stores that load from elsewhere; the game's stores do nothing and never call back.
    virtual void Load(std::function<void()> callback) = 0;
    virtual bool HasKey(const std::string& key) = 0;

    virtual IJsonService& jsonService() = 0;
};

}  // namespace Kavro
