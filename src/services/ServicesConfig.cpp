// Reading the services configuration asset.
#include "services/ServicesConfig.h"

#include <cctype>

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"
#include "platform/text/AsciiCase.h"
#include "services/AdjustAnalyticEventConfig.h"

namespace Kavro {

namespace {

using engine::JsonAsset;

// Fills a ServicesConfig from a JSON asset, one small reader for each kind of record. Load creates
// a fresh object and passes the opened asset to Read, which hands nested objects and arrays to the
// helpers and loads the event table from a second asset. After loading, SetActiveAbByVersion can
// change which tests are active, and GetListAbTestConfig gives the tests for the current platform.
void ReadPlatform(const JsonAsset& j, AdsPlatformConfig& c) {
    j.Read("appID", c.appID);
    j.Read("interstitialID", c.interstitialID);
    j.Read("bannerID", c.bannerID);
    j.Read("rewardID", c.rewardID);
}

// Works for any config whose android and ios members can bind to AdsPlatformConfig&, so one
// template serves several ad networks.
template <typename Config>
void ReadAds(const JsonAsset& j, Config& c) {
    ReadPlatform(j.Object("android"), c.android);
    ReadPlatform(j.Object("ios"), c.ios);
}

// The shared ids are read first through ReadAds; only thumbnailID is extra for this network.
void ReadOgury(const JsonAsset& j, OguryAdsConfig& c) {
    ReadAds(j, c);
    j.Object("android").Read("thumbnailID", c.android.thumbnailID);
    j.Object("ios").Read("thumbnailID", c.ios.thumbnailID);
}

void ReadPlatformIds(const JsonAsset& j, PlatformConfig& c) {
    j.Read("androidID", c.androidID);
    j.Read("iosID", c.iosID);
}

// The abTest text is a test's KeyName, which SetActiveAbByVersion looks for.
void ReadVersion(const JsonAsset& j, VersionConfig& c) {
    j.Read("version", c.version);
    j.Read("abTest", c.abTest);
}

// Used both for the entries of remoteConfigs and for the single remoteCustomEventFirebase, where
// an empty keyName rejects the record.
RemoteConfigData ReadRemote(const JsonAsset& j) {
    RemoteConfigData r;
    j.Read("keyName", r.keyName);
    j.Read("remoteKeyAndroid", r.remoteKeyAndroid);
    j.Read("remoteKeyIOS", r.remoteKeyIOS);
    j.Read("testValue", r.testValue);
    return r;
}

// The IsActive value read here is only a starting value when versions go by platform, since
// SetActiveAbByVersion overwrites it.
ABTestConfig ReadAbTest(const JsonAsset& j) {
    ABTestConfig t;
    j.Read("KeyName", t.KeyName);
    j.Read("IsActive", t.IsActive);
    j.Read("IsOnlyNewInstall", t.IsOnlyNewInstall);
    j.Read("IsOverride", t.IsOverride);
    j.Read("ListEventsAB", t.ListEventsAB);
    j.Read("ListRandomRatio", t.ListRandomRatio);
    j.Read("DefaultValue", t.DefaultValue);
    j.Read("IsForceValue", t.IsForceValue);
    j.Read("ForceValue", t.ForceValue);
    j.Read("platform", t.platform);
    j.Read("customResultAction", t.customResultAction);
    j.Read("customUpdateAction", t.customUpdateAction);
    j.Read("isSemiOverride", t.isSemiOverride);
    j.Read("percentOverride", t.percentOverride);
    return t;
}

void ReadIap(const JsonAsset& j, IapConfig& c) {
    j.Read("androidKey", c.androidKey);
    j.Read("isAndroidStaticTest", c.isAndroidStaticTest);
    j.Read("androidStaticTestKey", c.androidStaticTestKey);
    for (const JsonAsset& p : j.Array("products")) {
        IapProduct product;
        p.Read("Id", product.Id);
        int32_t type = 0;
        if (p.Read("Type", type)) {
            // The range check must come before the cast. A Type of 5 logs a warning and keeps the
            // product's default, and the product is still added.
            if (type >= 0 && type <= 2) {
                product.Type = static_cast<IapType>(type);
            } else {
                engine::Log::Warning(p.path() + ": Type " + std::to_string(type) +
                                     " is not a product type; Consume is used");
            }
        }
        p.Read("AndroidId", product.AndroidId);
        p.Read("IosId", product.IosId);
        c.products.push_back(std::move(product));
    }
}

// The member name is a parameter because two lists share this format. Entries keep the order of
// the asset.
std::vector<EcpmAdConfig> ReadEcpm(const JsonAsset& j, std::string_view member) {
    std::vector<EcpmAdConfig> out;
    for (const JsonAsset& e : j.Array(member)) {
        EcpmAdConfig c;
        ReadAds(e.Object("Config"), c.Config);
        e.Read("Ecpm", c.Ecpm);
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace

// The new object already holds the defaults from its member initializers, and Read writes over
// them.
std::shared_ptr<ServicesConfig> ServicesConfig::Load(std::string_view name) {
    auto config = std::make_shared<ServicesConfig>();
    config->Read(JsonAsset::Open(name));
    return config;
}

// Meant for a freshly built object: the tests, missions, products and remote configs are appended,
// so a second call on the same object would add them again.
void ServicesConfig::Read(const JsonAsset& j) {
    j.Read("projectChecklistUrl", projectChecklistUrl);
    j.Read("bundleVersion", bundleVersion);
    j.Read("isVersionByPlatform", isVersionByPlatform);
    j.Read("platform", platform);
    ReadVersion(j.Object("versionAndroid"), versionAndroid);
    ReadVersion(j.Object("versionIOS"), versionIOS);
    for (const JsonAsset& t : j.Array("abTestConfigs")) abTestConfigs.push_back(ReadAbTest(t));
    j.Read("IsTestNoAnalytic", IsTestNoAnalytic);
    for (const JsonAsset& d : j.Array("dailyMissionConfigs")) {
        DailyMissionConfig m;
        d.Read("id", m.id);
        dailyMissionConfigs.push_back(std::move(m));
    }
    j.Read("IsNoAds", IsNoAds);
    j.Read("IsEditorAdsLoaded", IsEditorAdsLoaded);
    ReadAds(j.Object("AppodealConfig"), AppodealConfig);
    // Assigned as a whole, unlike the lists filled by appending.
    EcpmAds = ReadEcpm(j, "EcpmAds");
    EcpmAdsWaterfall = ReadEcpm(j, "EcpmAdsWaterfall");
    ReadAds(j.Object("ApplovinConfig"), ApplovinConfig);
    ReadAds(j.Object("IronSourceConfig"), IronSourceConfig);
    ReadOgury(j.Object("OguryConfig"), OguryConfig);
    ReadAds(j.Object("AmazonConfig"), AmazonConfig);
    j.Read("IapTestFree", IapTestFree);
    ReadIap(j.Object("IapConfig"), IapConfig);
    j.Read("IapAdjustVerifyUrl", IapAdjustVerifyUrl);
    j.Read("DtaAppId", DtaAppId);
    j.Read("SecretKey", SecretKey);
    j.Read("IsLoginOldNick", IsLoginOldNick);
    ReadPlatformIds(j.Object("kochavaConfig"), kochavaConfig);
    ReadPlatformIds(j.Object("adjustConfig"), adjustConfig);
    std::string table;
    // The member holds the name of another asset, not the table itself. Without a name the pointer
    // stays null, so users of the table must check it.
    if (j.Read("adjustEventConfig", table) && !table.empty()) {
        adjustEventConfig = AdjustAnalyticEventConfig::Load(table);
    }
    // Testing for the member first keeps the warning for a record that is present but has no
    // keyName. An absent one leaves the pointer null without a message.
    if (j.Has("remoteCustomEventFirebase")) {
        const JsonAsset remote = j.Object("remoteCustomEventFirebase");
        RemoteConfigData data = ReadRemote(remote);
        if (!data.keyName.empty()) {
            remoteCustomEventFirebase = std::make_shared<RemoteConfigData>(std::move(data));
        } else {
            engine::Log::Warning(j.path() +
                                 ": remoteCustomEventFirebase has no keyName; the switch is off");
        }
    }
    j.Read("isTestRemoteConfig", isTestRemoteConfig);
    j.Read("remoteConfigUrl", remoteConfigUrl);
    j.Read("locationUrl", locationUrl);
    for (const JsonAsset& r : j.Array("remoteConfigs")) remoteConfigs.push_back(ReadRemote(r));
    j.Read("emailSupport", emailSupport);
    j.Read("privacyPolicy", privacyPolicy);
    j.Read("firebaseSDKVersion", firebaseSDKVersion);
    j.Read("firebaseRemoteSDKVersion", firebaseRemoteSDKVersion);
    j.Read("GDPR_KEY", GDPR_KEY);
    j.Read("analyticsCollectorUrl", analyticsCollectorUrl);
}

// Returns a reference into this config, so it must not outlive it. An unknown or empty name gets
// the Android record.
const VersionConfig& ServicesConfig::GetPlatformVersion(std::string_view platformName) const {
    return engine::AsciiCase::Equal(platformName, "ios") ? versionIOS : versionAndroid;
}

// Returns copies, so changing a test in the result does not change the config. Inactive tests are
// included; callers have to look at IsActive themselves.
std::vector<ABTestConfig> ServicesConfig::GetListAbTestConfig() const {
    if (!isVersionByPlatform) return abTestConfigs;
    std::vector<ABTestConfig> out;
    for (const ABTestConfig& t : abTestConfigs)
        if (t.IsPlatform(platform)) out.push_back(t);
    return out;
}

void ServicesConfig::SetActiveAbByVersion() {
    if (!isVersionByPlatform) return;
    const std::string& active = GetPlatformVersion().abTest;
    // Every test is written, so earlier active flags are lost: with tests a, b and c and the name
    // b, only b ends up active. The match is exact, including case, and a name that fits no test
    // turns them all off.
    for (ABTestConfig& t : abTestConfigs) t.IsActive = t.KeyName == active;
}

}  // namespace Kavro
