// The services configuration asset: the shipped one with its event table, every member read
// by name, and a missing file or a bad member falling back to the defaults with a warning.
#include "services/ServicesConfig.h"

#include <gtest/gtest.h>

#include "platform/json/JsonAsset.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "support/LogCapture.h"

namespace {

using Kavro::ServicesConfig;

// Loads the real asset without a name argument, so an edit to it that loses the event table, the
// remote switch or the contact fields fails here.
TEST(ServicesConfigTest, TheShippedAssetNamesItsEventTableAndRemoteSwitch) {
    testing_support::LogCapture log;
    const auto config = ServicesConfig::Load();
    // The pointers stay null when the asset names no table or switch, so they are asserted before
    // they are followed.
    ASSERT_NE(config->adjustEventConfig, nullptr);
    EXPECT_FALSE(config->adjustEventConfig->listData.empty());
    ASSERT_NE(config->remoteCustomEventFirebase, nullptr);
    EXPECT_FALSE(config->remoteCustomEventFirebase->keyName.empty());
    EXPECT_FALSE(config->emailSupport.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(config->privacyPolicy.rfind("https://", 0), 0u);
    // Only errors are counted; a warning during the load does not fail the test.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST(ServicesConfigTest, EveryMemberIsReadByItsName) {
    ServicesConfig c;
    // The members get values that differ from the defaults, so a member looked up under a wrong
    // name keeps its default and shows up below. The second argument of Parse names the document
    // in log messages.
    c.Read(engine::JsonAsset::Parse(R"({
        "projectChecklistUrl": "u", "bundleVersion": 12, "isVersionByPlatform": true,
        "platform": "ios", "versionAndroid": {"version": "2.0", "abTest": "AB_1"},
        "versionIOS": {"version": "3.0"},
        "abTestConfigs": [{"KeyName": "AB_20240920", "IsActive": true, "ListEventsAB": ["AB_20240920_v1", "AB_20240920_v2"],
                           "ListRandomRatio": [1, 3], "DefaultValue": 1, "platform": "android", "percentOverride": 0.5}],
        "IsTestNoAnalytic": true, "dailyMissionConfigs": [{"id": "m1"}], "IsNoAds": true, "IsEditorAdsLoaded": true,
        "AppodealConfig": {"android": {"appID": "ap"}}, "EcpmAds": [{"Config": {"ios": {"bannerID": "b"}}, "Ecpm": 1.5}],
        "EcpmAdsWaterfall": [{}, {}], "ApplovinConfig": {"android": {"rewardID": "r"}, "ios": {"interstitialID": "i"}},
        "IronSourceConfig": {"ios": {"appID": "is"}}, "OguryConfig": {"android": {"thumbnailID": "t"}},
        "AmazonConfig": {"ios": {"bannerID": "amz"}}, "IapTestFree": true,
        "IapConfig": {"androidKey": "k", "isAndroidStaticTest": true, "products": [{"Id": "gold", "Type": 1, "AndroidId": "a", "IosId": "i"}, {"Id": "bad", "Type": 9}]},
        "IapAdjustVerifyUrl": "https://v", "DtaAppId": "d", "SecretKey": "s", "IsLoginOldNick": true,
        "kochavaConfig": {"androidID": "ka"}, "adjustConfig": {"androidID": "aa", "iosID": "ai"},
        "remoteCustomEventFirebase": {"keyName": "fb_on", "remoteKeyIOS": "fb_on_ios", "testValue": "false"},
        "isTestRemoteConfig": true, "remoteConfigs": [{"keyName": "x"}, {"keyName": "y"}],
        "emailSupport": "a@b.c", "privacyPolicy": "https://p", "firebaseSDKVersion": "9",
        "firebaseRemoteSDKVersion": "10", "GDPR_KEY": "G", "analyticsCollectorUrl": "http://127.0.0.1:1/c"
    })",
                                    "test"));
    EXPECT_EQ(c.projectChecklistUrl, "u");
    EXPECT_EQ(c.bundleVersion, 12);
    EXPECT_TRUE(c.isVersionByPlatform);
    // Without an argument the "platform" member decides; it is "ios" here, so versionIOS with 3.0
    // is chosen.
    EXPECT_EQ(c.GetPlatformVersion().version, "3.0");
    // versionIOS gives a version but no abTest. The value is neither empty nor borrowed from
    // versionAndroid, which has AB_1.
    EXPECT_EQ(c.GetPlatformVersion().abTest, "AB_20220414") << "an absent member keeps its default";
    // A platform passed in goes before the one in the document.
    EXPECT_EQ(c.GetPlatformVersion("android").abTest, "AB_1");
    ASSERT_EQ(c.abTestConfigs.size(), 1u);
    EXPECT_EQ(c.abTestConfigs[0].ListRandomRatio, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(c.abTestConfigs[0].DefaultValue, 1);
    EXPECT_FLOAT_EQ(c.abTestConfigs[0].percentOverride, 0.5f);
    // The flags are checked together, so a failure says that one of the five was not read but not
    // which.
    EXPECT_TRUE(c.IsTestNoAnalytic && c.IsNoAds && c.IsEditorAdsLoaded && c.IapTestFree &&
                c.IsLoginOldNick);
    // Here and below, at(0) throws on an empty list, which the test framework reports as a
    // failure; plain indexing would read out of bounds.
    EXPECT_EQ(c.dailyMissionConfigs.at(0).id, "m1");
    EXPECT_EQ(c.AppodealConfig.android.appID, "ap");
    EXPECT_EQ(c.EcpmAds.at(0).Config.ios.bannerID, "b");
    EXPECT_DOUBLE_EQ(c.EcpmAds.at(0).Ecpm, 1.5);
    // Empty objects still count as entries, filled with defaults.
    EXPECT_EQ(c.EcpmAdsWaterfall.size(), 2u);
    EXPECT_EQ(c.ApplovinConfig.android.rewardID, "r");
    EXPECT_EQ(c.ApplovinConfig.ios.interstitialID, "i");
    EXPECT_EQ(c.IronSourceConfig.ios.appID, "is");
    EXPECT_EQ(c.OguryConfig.android.thumbnailID, "t");
    EXPECT_EQ(c.AmazonConfig.ios.bannerID, "amz");
    EXPECT_EQ(c.IapConfig.androidKey, "k");
    EXPECT_TRUE(c.IapConfig.isAndroidStaticTest);
    // The product with the unknown type 9 is kept in the list; only its type falls back, as
    // checked two lines further down.
    ASSERT_EQ(c.IapConfig.products.size(), 2u);
    EXPECT_EQ(c.IapConfig.products[0].Type, Kavro::IapType::NonConsume);
    EXPECT_EQ(c.IapConfig.products[1].Type, Kavro::IapType::Consume) << "an unknown type";
    EXPECT_EQ(c.IapAdjustVerifyUrl, "https://v");
    EXPECT_EQ(c.DtaAppId, "d");
    EXPECT_EQ(c.SecretKey, "s");
    EXPECT_EQ(c.kochavaConfig.androidID, "ka");
    EXPECT_EQ(c.adjustConfig.iosID, "ai");
    ASSERT_NE(c.remoteCustomEventFirebase, nullptr);
    EXPECT_EQ(c.remoteCustomEventFirebase->remoteKeyIOS, "fb_on_ios");
    EXPECT_TRUE(c.isTestRemoteConfig);
    // Two entries are listed in remoteConfigs and two come back, so the Firebase switch above does
    // not add a third.
    EXPECT_EQ(c.GetRemoteConfigs().size(), 2u);
    EXPECT_EQ(c.emailSupport, "a@b.c");
    EXPECT_EQ(c.privacyPolicy, "https://p");
    EXPECT_EQ(c.firebaseSDKVersion, "9");
    EXPECT_EQ(c.firebaseRemoteSDKVersion, "10");
    EXPECT_EQ(c.GDPR_KEY, "G");
    EXPECT_EQ(c.analyticsCollectorUrl, "http://127.0.0.1:1/c");
    EXPECT_EQ(c.adjustEventConfig, nullptr) << "no table named";
}

// Each row breaks the document in a different way, yet the same defaults are expected after each,
// so one bad member must not disturb the others.
TEST(ServicesConfigTest, AMissingOrBrokenAssetGivesTheDefaultsWithAWarning) {
    // In the row with the wrong types, platform is an array and must fall back to "android", and
    // emailSupport is a number and must stay empty. The switch without a keyName must leave a null
    // pointer, not a half-filled switch.
    const struct {
        const char* name;
        std::string text;
        const char* logged;  // part of the expected warning or error
    } cases[] = {
        {"not JSON", "{ this is not", "test.json"},
        {"wrong type", R"({"emailSupport": 12, "platform": ["x"]})", "emailSupport"},
        {"switch without key", R"({"remoteCustomEventFirebase": {"testValue": "true"}})",
         "remoteCustomEventFirebase has no keyName"},
        {"table that is not there", R"({"adjustEventConfig": "NoSuchTable"})", "NoSuchTable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        // A new config for each row, since Read leaves members that are absent from the document
        // as they were.
        ServicesConfig config;
        // Text that is not JSON still gives a result that Read accepts, so callers need no
        // separate check after Parse.
        config.Read(engine::JsonAsset::Parse(c.text, "test.json"));
        EXPECT_EQ(config.platform, "android");
        EXPECT_EQ(config.GDPR_KEY, "Gdpr");
        EXPECT_TRUE(config.emailSupport.empty());
        EXPECT_EQ(config.remoteCustomEventFirebase, nullptr);
        EXPECT_EQ(config.adjustEventConfig, nullptr);
        // Set by a warning or an error that holds the expected text; plain log lines do not count,
        // because they would not point to a problem.
        bool said = false;
        for (const auto& m : log.messages)
            said |=
                m.type != engine::LogType::Log && m.condition.find(c.logged) != std::string::npos;
        EXPECT_TRUE(said);
    }
    testing_support::LogCapture log;
    // Load hands back a usable object even for an asset that does not exist; the line below
    // follows the pointer without a check.
    const auto missing = ServicesConfig::Load("NoSuchServicesConfig");
    EXPECT_EQ(missing->platform, "android");
    // At least one, so further errors about the same asset do not matter.
    EXPECT_GE(log.Count(engine::LogType::Error), 1);
}

}  // namespace
