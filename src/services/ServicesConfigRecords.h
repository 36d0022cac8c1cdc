// The small records the services configuration is made of: ad unit ids and app ids per
// platform, app versions, remote-config keys, A/B tests, the purchase settings and daily
// missions. Plain data, read from the configuration asset by ServicesConfig.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/ABTestConfig.h"

namespace Kavro {

struct AdsPlatformConfig {
    std::string appID;
    std::string interstitialID;
    std::string bannerID;
    std::string rewardID;
};

struct AdsConfig {
    AdsPlatformConfig android;
    AdsPlatformConfig ios;
};

struct OguryAdsPlatformConfig : AdsPlatformConfig {
    std::string thumbnailID;
};

struct OguryAdsConfig {
    OguryAdsPlatformConfig android;
    OguryAdsPlatformConfig ios;
};

struct AmazonConfig {
    AdsPlatformConfig android;
    AdsPlatformConfig ios;
};

struct EcpmAdConfig {
    AdsConfig Config;
    double Ecpm = 0;
};

struct PlatformConfig {
    std::string androidID;
    std::string iosID;
};

struct VersionConfig {
    std::string version = "1.0.0";
    std::string abTest = "AB_20220414";
};

// One remote-config key: the name the game asks for, the name on the remote side per
// platform (empty: the same), and the answer in test mode.
struct RemoteConfigData {
    std::string keyName;
    std::string remoteKeyAndroid;
    std::string remoteKeyIOS;
    std::string testValue;
};

enum class IapType : int32_t { Consume = 0, NonConsume = 1, Subscription = 2 };

struct IapProduct {
    std::string Id;
    IapType Type = IapType::Consume;
    std::string AndroidId;
    std::string IosId;
};

struct IapConfig {
    std::string androidKey;
    bool isAndroidStaticTest = false;
    std::string androidStaticTestKey;
    std::vector<IapProduct> products;
};

// A daily mission of the configuration; the hub carries the list and reads none of it.
struct DailyMissionConfig {
    std::string id;
};

}  // namespace Kavro
