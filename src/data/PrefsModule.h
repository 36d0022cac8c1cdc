// A data service over a key-value store with static operations (the plain preference store or
// its enciphering layer): both stores offer the game the same operations in the same way.
#pragma once

#include "data/IDataService.h"

namespace Kavro {

template <typename Store>
class PrefsModule : public IDataService {
public:
    explicit PrefsModule(IJsonService& json) : jsonService_(&json) {}

    void SetInt(const std::string& key, int32_t value) override { Store::SetInt(key, value); }
    void SetBool(const std::string& key, bool value) override { Store::SetInt(key, value ? 1 : 0); }
    void SetFloat(const std::string& key, float value) override { Store::SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override {
        Store::SetString(key, value);
    }
    int32_t GetInt(const std::string& key, int32_t defaultValue) override {
        return Store::GetInt(key, defaultValue);
    }
    // The stored int32 with -1 meaning "absent": -1 gives the default, other values give
    // whether they are not 0.
    bool GetBool(const std::string& key, bool defaultValue) override {
        const int32_t v = Store::GetInt(key, -1);
        return v == -1 ? defaultValue : v != 0;
    }
    float GetFloat(const std::string& key, float defaultValue) override {
        return Store::GetFloat(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        return Store::GetString(key, defaultValue);
    }
    void Save() override { Store::Save(); }
    void Load(std::function<void()> /*callback*/) override {}
    bool HasKey(const std::string& key) override { return Store::HasKey(key); }
    IJsonService& jsonService() override { return *jsonService_; }

private:
    IJsonService* jsonService_;
};

}  // namespace Kavro
