// The remote-config store used until the remote service is bound: values set on it (tests,
// the developer menu) or the declared keys' test values in test mode, else the caller's
// default; a load has nothing to fetch and calls back on the next frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/IDataService.h"
#include "services/ServicesConfigRecords.h"

namespace Kavro {

class RemoteConfigMock : public IDataService {
public:
    RemoteConfigMock(IJsonService& json, bool isTest, const std::vector<RemoteConfigData>& data);

    void SetInt(const std::string& key, int32_t value) override {
        m_Values[key] = std::to_string(value);
    }
    void SetBool(const std::string& key, bool value) override {
        m_Values[key] = value ? "true" : "false";
    }
    void SetFloat(const std::string& key, float value) override {
        m_Values[key] = std::to_string(value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        m_Values[key] = value;
    }
    int32_t GetInt(const std::string& key, int32_t defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void Save() override {}
    // Calls back on the next frame, as a fetch would, never from inside the call.
    void Load(std::function<void()> callback) override;
    bool HasKey(const std::string& key) override;
    StoredText ReadStored(const std::string& key) override;
    std::string StoredKey(const std::string& key) override { return key; }
    IJsonService& jsonService() override { return *m_Json; }

private:
    const std::string* Find(const std::string& key) const;

    IJsonService* m_Json;
    std::map<std::string, std::string> m_Values;
};

}  // namespace Kavro
