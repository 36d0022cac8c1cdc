// The secure store: the data-service operations over the enciphering layer.
#pragma once

#include "data/IDataService.h"

namespace Kavro {

class SecurePlayerPrefsModule : public IDataService {
public:
    explicit SecurePlayerPrefsModule(IJsonService& json) : jsonService_(&json) {}

    void SetInt(const std::string& key, int32_t value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void Save() override;
    void Load(std::function<void()> callback) override;
    // True when the key holds a value that passes the integrity check.
    bool HasKey(const std::string& key) override;
    StoredText ReadStored(const std::string& key) override;
    std::string StoredKey(const std::string& key) override;
    IJsonService& jsonService() override { return *jsonService_; }

private:
    IJsonService* jsonService_;
};

}  // namespace Kavro
