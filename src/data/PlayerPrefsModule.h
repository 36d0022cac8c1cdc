// The plain store: values under their own keys in the preference store.
#pragma once

#include "data/IDataService.h"

namespace Kavro {

class PlayerPrefsModule : public IDataService {
public:
    explicit PlayerPrefsModule(IJsonService& json) : jsonService_(&json) {}

    void SetInt(const std::string& key, int32_t value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) override;
    // The stored int32 with -1 meaning "absent": -1 gives the default, other values give
    // whether they are not 0.
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void Save() override;
    void Load(std::function<void()> callback) override;
    bool HasKey(const std::string& key) override;
    StoredText ReadStored(const std::string& key) override;
    std::string StoredKey(const std::string& key) override;
    IJsonService& jsonService() override { return *jsonService_; }

private:
    IJsonService* jsonService_;
};

}  // namespace Kavro
