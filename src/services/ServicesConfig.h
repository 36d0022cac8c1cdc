// The services configuration asset: ad, analytics, attribution, purchase and remote-config
// settings, the A/B tests, the support and privacy addresses, and the event table. Loaded from
// assets/ServicesConfig.json (the event table from assets/AdjustAnalyticEventConfig.json);
// the hub reads it through its `config` field.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BaseConfig.h"
#include "services/ServicesConfigRecords.h"

namespace engine {
class JsonAsset;
}

namespace Kavro {

class AdjustAnalyticEventConfig;

class ServicesConfig : public BaseConfig {
public:
    std::string projectChecklistUrl;
    int32_t bundleVersion = 0;
    bool isVersionByPlatform = false;
    std::string platform = "android";
    VersionConfig versionAndroid;
    VersionConfig versionIOS;
    std::vector<ABTestConfig> abTestConfigs;
    bool IsTestNoAnalytic = false;
    std::vector<DailyMissionConfig> dailyMissionConfigs;
    bool IsNoAds = false;
    bool IsEditorAdsLoaded = false;
    AdsConfig AppodealConfig;
    std::vector<EcpmAdConfig> EcpmAds;
    std::vector<EcpmAdConfig> EcpmAdsWaterfall;
    AdsConfig ApplovinConfig;
    AdsConfig IronSourceConfig;
    OguryAdsConfig OguryConfig;
    Kavro::AmazonConfig AmazonConfig;
    bool IapTestFree = false;
    Kavro::IapConfig IapConfig;
    std::string IapAdjustVerifyUrl;
    std::string DtaAppId;
    std::string SecretKey;
    bool IsLoginOldNick = false;
    PlatformConfig kochavaConfig;
    PlatformConfig adjustConfig;
    std::shared_ptr<AdjustAnalyticEventConfig> adjustEventConfig;  // may be absent
    std::shared_ptr<RemoteConfigData> remoteCustomEventFirebase;   // may be absent
    bool isTestRemoteConfig = false;
    std::vector<RemoteConfigData> remoteConfigs;
    std::string emailSupport;
    std::string privacyPolicy;
    std::string firebaseSDKVersion;
    std::string firebaseRemoteSDKVersion;
    std::string GDPR_KEY = "Gdpr";
    // Where a desktop build may POST its analytics in batches; empty: nowhere.
    std::string analyticsCollectorUrl;
    // Where the remote-config document (a JSON object of key -> value) is fetched; empty: the
    // remote store answers from its cache and test values only.
    std::string remoteConfigUrl;
    // The IP-location service's JSON address (answering ipAddress, countryCode, countryName
    // and region); empty: the player's region stays unknown.
    std::string locationUrl;

    // assets/<name>.json over the defaults, with the event table named by its member
    // "adjustEventConfig" (an asset name; absent or empty: no table). A missing or broken file
    // or member is logged with its path and the member at fault, and the default stays.
    static std::shared_ptr<ServicesConfig> Load(std::string_view name = "ServicesConfig");
    void Read(const engine::JsonAsset& json);

    std::vector<RemoteConfigData> GetRemoteConfigs() const { return remoteConfigs; }
    // The tests in configuration order; with isVersionByPlatform, only this platform's.
    std::vector<ABTestConfig> GetListAbTestConfig() const;
    // With isVersionByPlatform, exactly the test this platform's version names is active (for
    // this process; the asset is not written).
    void SetActiveAbByVersion();
    // The version record of this platform: iOS's for "ios" in any case, else Android's.
    const VersionConfig& GetPlatformVersion() const { return GetPlatformVersion(platform); }
    const VersionConfig& GetPlatformVersion(std::string_view platformName) const;
};

}  // namespace Kavro
