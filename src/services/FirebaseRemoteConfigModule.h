// The remote-config store: answers a key from the values fetched this run, else from the cache
// of the last fetched values in the plain store, else from the declared test value (test mode),
// else the caller's default.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/IDataService.h"
#include "services/ISetUpSdkService.h"
#include "services/ServicesConfigRecords.h"

namespace Kavro {

class FirebaseRemoteConfigModule : public IDataService {
public:
    static constexpr const char* PREFIX = "Remote";

    // `localData` (the plain store) keeps the cache and outlives this module; `firebaseSetUp`
    // may be null (never ready). `platform` picks the declared remote key ("ios" or other).
    FirebaseRemoteConfigModule(IJsonService& jsonService, ISetUpSdkService* firebaseSetUp,
                               IDataService& localData, bool isTest,
                               const std::vector<RemoteConfigData>& data,
                               std::string platform = "android");

    // The game writes these only from a fetch: each goes to the cache.
    void SetInt(const std::string& key, int32_t value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void Save() override;
    // Fetches and activates the remote values, then calls back on the main thread, whatever
    // the outcome; does nothing, without calling back, while the analytics service is not
    // ready.
    void Load(std::function<void()> callback) override;
    bool HasKey(const std::string& key) override;
    StoredText ReadStored(const std::string& key) override;
    std::string StoredKey(const std::string& key) override { return GetSaveKey(key); }
    IJsonService& jsonService() override { return *m_JsonService; }

    static std::string GetSaveKey(const std::string& key) { return PREFIX + key; }

private:
    std::string GetRemoteValue(const std::string& key) const;
    std::string GetConfigValue(const std::string& key) const;
    // Remote, cached and config text of `key`, in that order of preference.
    std::vector<std::string> Candidates(const std::string& key);
    // One warning per key and run for a text that is not of the type asked for.
    void WarnWrongType(const std::string& key, const std::string& text, const char* type);
    void OnFetched();

    IJsonService* m_JsonService;
    ISetUpSdkService* m_FirebaseSetUp;
    IDataService* m_LocalData;
    bool m_IsTest;
    std::string m_Platform;
    std::map<std::string, RemoteConfigData> m_DictData;
    std::map<std::string, std::string> m_DictValue;
    std::set<std::string> m_Warned;
    bool m_NoUrlLogged = false;
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace Kavro
