// The ad service end to end over the mediation stand-in: late start-up, loads and retries at
// a scripted fill rate, the interstitial gates and cool-down, rewarded ads that pay once and
// only when watched to the end, bad callbacks and revenue, and revenue milestones.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/ApplovinModule.h"
#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/time/Clock.h"
#include "services/AnalyticEventMock.h"
#include "services/ServiceData.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

namespace {

using engine::sdk::MediationSdk;
using engine::sdk::MediationSettings;
using Kavro::AdsEnum;

// The ids carry stray spaces on purpose, since the module has to trim them. Both platforms get the
// same set, so the expected ids do not depend on which one the module picks.
std::shared_ptr<Kavro::ServicesConfig> AdsConfig() {
    auto config = testing_support::TestServicesConfig();
    config->ApplovinConfig.ios = {" app-key ", " inter-1", "banner-1 ", "reward-1"};
    config->ApplovinConfig.android = config->ApplovinConfig.ios;
    return config;
}

class AdServiceTest : public testing_support::ServicesTest {
protected:
    // The hub booted with ads that start after 0.5 s and load in 1 s.
    void Start(MediationSettings s = Quick(), int level = 6) {
        // Settings and level are in place before the boot, so that the start-up of the ads already
        // runs with them.
        MediationSdk::set_settings(s);
        Kavro::Pool::Get<Kavro::PlayerSecret>()->level = level;
        BootHub(AdsConfig());
    }
    static MediationSettings Quick() {
        MediationSettings s;
        s.initSeconds = 0.5;
        s.loadSeconds = 1.0;
        s.interstitialSeconds = 2.0;
        s.rewardedSeconds = 3.0;
        return s;
    }
    // Turns seconds into 60 Hz frames, so 1.1 s is 66 frames. Rounding keeps a product that lands
    // just under a whole number from losing a frame.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60.0))); }
    Kavro::ApplovinModule* Module() { return Hub()->AdsModule(); }
    int Count(const std::string& name) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : Hub()->LoggingSink()->loggedEvents()) n += e.eventName == name;
        return n;
    }
};

TEST_F(AdServiceTest, StartsLateThenKeepsBothFullScreenFormatsLoaded) {
    Start();
    ASSERT_NE(Module(), nullptr);
    EXPECT_FALSE(Module()->isInit()) << "the SDK answers later, not during the start";
    EXPECT_EQ(Module()->GetInfo(AdsEnum::INTERSTITIAL), "inter-1") << "ids are trimmed";
    Seconds(0.5);
    EXPECT_TRUE(Module()->isInit());
    EXPECT_FALSE(Hub()->IsRewardLoaded()) << "a load takes its time";
    // A load begun at the 0.5 s start-up takes 1 s, so 1.1 s more leaves a small margin past its
    // end.
    Seconds(1.1);
    EXPECT_TRUE(Hub()->IsRewardLoaded());
    EXPECT_TRUE(Hub()->IsCanShowFullAds());
}

TEST_F(AdServiceTest, FailedLoadsRetryThreeTimesThenWaitForTheLoop) {
    struct Case {
        double fillRate;
        int failNextLoads;
        bool loadedAfter10s;
        int rewardRetries;  // "Reload reward after failed to load:" lines
    };
    const Case cases[] = {
        {1.0, 0, true, 0},
        {1.0, 2, true, 1},   // reward and interstitial loads fail once each, the retry fills
        {0.0, 0, false, 3},  // never fills: three retries, then only the 3-second loop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fillRate << " fail " << c.failNextLoads);
        MediationSettings s = Quick();
        s.fillRate = c.fillRate;
        s.failNextLoads = c.failNextLoads;
        // Capturing starts before the boot, so a retry line logged during start-up would be
        // counted too.
        testing_support::LogCapture log;
        Start(s);
        Seconds(10.0);
        EXPECT_EQ(Hub()->IsRewardLoaded(), c.loadedAfter10s);
        int retries = 0;
        // rfind with position 0 can match only at the very start, which makes it a prefix test;
        // whatever follows the prefix in the line does not matter.
        for (const auto& m : log.messages)
            retries += m.condition.rfind("Reload reward after failed to load:", 0) == 0;
        EXPECT_EQ(retries, c.rewardRetries);
        Restart();
        MediationSdk::Reset();
    }
}

TEST_F(AdServiceTest, TheInterstitialGateFollowsLevelCoolDownAndNoAds) {
    struct Case {
        const char* what;
        int level;
        double secondsSinceLast;  // < 0: none shown yet in this process
        bool noAdsService, noAdsPlayer, timedNoAds;
        bool shows;
    };
    const Case cases[] = {
        {"below the first ad level", 4, -1, false, false, false, false},
        {"the first one at the first ad level", 5, -1, false, false, false, true},
        {"a second one at the first ad level", 5, 1000, false, false, false, false},
        {"level 6 inside the 300 s cool-down", 6, 299, false, false, false, false},
        {"level 6 after the cool-down", 6, 301, false, false, false, true},
        {"level 12 after 120 s", 12, 121, false, false, false, true},
        {"level 12 inside 120 s", 12, 100, false, false, false, false},
        {"level 25 after 60 s", 25, 61, false, false, false, true},
        {"services no-ads switch", 25, -1, true, false, false, false},
        {"bought no-ads", 25, -1, false, true, false, false},
        {"a timed no-ads period", 25, -1, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Quick(), c.level);
        // A single frame of 400 s moves the session on far enough that a last ad 299 or 301 s ago
        // still falls after its beginning.
        Frames(1, 400.0f);  // a player some minutes into the session
        Seconds(2.0);
        ASSERT_TRUE(Hub()->IsCanShowFullAds());
        // Written after the ads have loaded, directly on the hub, so that the age of the last ad
        // is exactly the one in the row. The value -9999 stands for no ad shown yet.
        Hub()->lastFullAdsTime =
            c.secondsSinceLast < 0
                ? -9999.0
                : engine::Time::realtimeSinceStartupAsDouble() - c.secondsSinceLast;
        Kavro::Pool::Get<Kavro::ServiceData>()->isNoAds = c.noAdsService;
        auto* player = Kavro::Pool::Get<Kavro::PlayerSecret>();
        player->isNoAds = c.noAdsPlayer;
        player->isTimeNoAds = c.timedNoAds;
        // The end time lies 30 minutes ahead in every row, also in those where the ad shows. This
        // proves that the end time alone blocks nothing while isTimeNoAds is false.
        player->noAdsEndTime = engine::Clock::Now().AddMinutes(30).Ticks();
        int closed = 0;
        // The delay comes from the game config for the level, and the rows bracket it: 299 and 301
        // s around 300 at level 6, 100 and 121 s around 120 at level 12.
        const float delay =
            Kavro::Pool::Get<Kavro::GameConfig>()->GetTimeDelayShowInterAds(c.level);
        const bool attempted = Hub()->ShowFullAdsWithTime(
            delay, [&] { ++closed; }, nullptr, "");
        Frames(2);
        EXPECT_EQ(attempted, c.shows);
        EXPECT_EQ(MediationSdk::showing().active, c.shows);
        EXPECT_EQ(closed, c.shows ? 0 : 1) << "a refusal closes at once, a shown ad on its close";
        if (c.shows) {
            // This Close falls inside the 2 s countdown, while CanClose is still false; the one
            // after another 2.1 s ends the ad. The callback count must be 1 after both, so it
            // cannot have run for each.
            MediationSdk::Close();
            EXPECT_FALSE(MediationSdk::CanClose()) << "not before its countdown";
            Seconds(2.1);
            MediationSdk::Close();
            Frames(3);
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(Count("show_full_ad"), 1);
        }
        Restart();
        MediationSdk::Reset();
    }
}

TEST_F(AdServiceTest, ARewardedAdPaysOnceAndOnlyWhenWatchedToTheEnd) {
    Start();
    Seconds(2.0);
    int paid = 0;
    // Captures paid by reference, so the three rounds below add to one counter and a second
    // payment in any round would show.
    auto watch = [&] { Hub()->ShowRewardAds([&] { ++paid; }, nullptr, true); };

    watch();
    Seconds(1.0);
    ASSERT_TRUE(MediationSdk::showing().active);
    MediationSdk::Close();  // closed early
    Seconds(0.1);
    EXPECT_EQ(paid, 0);

    // The 1.5 s covers the 1 s load that follows the close; without the wait there would be no ad
    // for the second round.
    Seconds(1.5);  // reloaded after the close
    ASSERT_TRUE(Hub()->IsRewardLoaded());
    watch();
    // Just past the 3 s countdown and before any Close: the payment hangs on the countdown ending,
    // not on the ad being closed.
    Seconds(3.1);
    EXPECT_EQ(paid, 1) << "paid when the countdown ends";
    Module()->OnRewardReceived("reward-1");  // the SDK says it twice
    Seconds(0.1);
    MediationSdk::Close();
    Seconds(0.1);
    EXPECT_EQ(paid, 1);
    // Two ads have been on screen by now, yet the event is counted once, for the one watched to
    // its end.
    EXPECT_EQ(Count("show_reward_ad"), 1);

    Seconds(1.5);
    watch();
    Seconds(1.0);
    scene.ApplicationQuit();  // interrupted by a quit
    // With the 1 s before the quit this is 4 s, beyond the 3 s countdown, so a payment still
    // pending after the quit would have arrived by now.
    Seconds(3.0);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdServiceTest, ARewardedAdAtLevel16ResetsTheInterstitialCoolDown) {
    // The levels on either side of the limit: at 15 a rewarded ad leaves the interstitial
    // cool-down alone, at 16 it restarts it.
    for (int level : {15, 16}) {
        SCOPED_TRACE(level);
        Start(Quick(), level);
        Seconds(2.0);
        Hub()->ShowRewardAds([] {}, nullptr, true);
        Seconds(3.1);
        MediationSdk::Close();
        Seconds(0.1);
        // A value above 0 means the rewarded ad wrote the time; at level 15 the field must still
        // hold a start value that is not positive.
        EXPECT_EQ(Hub()->lastFullAdsTime > 0, level >= 16);
        Restart();
        MediationSdk::Reset();
    }
}

TEST_F(AdServiceTest, BadIdsCallbacksAndRevenueAreRefusedWithALogLine) {
    auto config = AdsConfig();
    // An id of blanks only is empty once trimmed, so the load has to be refused with an answer and
    // not sent to the SDK.
    config->ApplovinConfig.ios.rewardID = "  ";
    MediationSdk::set_settings(Quick());
    BootHub(config);
    Seconds(0.6);
    std::vector<std::string> answers;
    Module()->Load(AdsEnum::REWARD, [&](const Kavro::AdsEventArgs& a) {
        answers.push_back(a.isSuccess ? "ok" : a.message);
    });
    Frames(1);
    // Comparing the whole list also checks that the callback ran exactly once.
    EXPECT_EQ(answers, std::vector<std::string>{"Empty ads ID"});

    testing_support::LogCapture log;
    Module()->OnLoaded("who-knows");
    Module()->OnHidden("who-knows");
    Module()->OnRewardReceived("who-knows");
    EXPECT_GE(log.Count(engine::LogType::Warning), 3);

    auto* data = Kavro::Pool::Get<Kavro::ServiceData>();
    const float before = data->revTotalAd;
    // One value for each kind of refusal: negative, not a number, and absurdly large. A NaN that
    // got through would turn the running total into NaN for good.
    for (double bad : {-0.5, std::numeric_limits<double>::quiet_NaN(), 1e9})
        Module()->OnAdRevenuePaidEvent("inter-1", "net", "", "INTER", "us", bad);
    EXPECT_EQ(data->revTotalAd, before);
    EXPECT_EQ(Count("rev_full_ad"), 0);
    // 0.25 has an exact binary form, so the reported double can be compared without a rounding
    // allowance.
    Module()->OnAdRevenuePaidEvent("inter-1", "net", "", "INTER", "us", 0.25);
    EXPECT_FLOAT_EQ(data->revTotalAd, before + 0.25f);
    EXPECT_EQ(Count("rev_full_ad"), 1);
    EXPECT_EQ(Count("ad_impression"), 1);

    // The attribution service hears of the paid impression, and of none of the refused ones.
    std::vector<nlohmann::json> reported;
    // The empty default lets lines without a "name" pass through the filter instead of throwing.
    for (const auto& line : Lines("adjust"))
        if (line.value("name", "") == "ad_revenue") reported.push_back(line["params"]);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["source"], "applovin_max_sdk");
    EXPECT_DOUBLE_EQ(reported[0]["revenue"].get<double>(), 0.25);
    EXPECT_EQ(reported[0]["currency"], "USD");
    EXPECT_EQ(reported[0]["network"], "net");
    EXPECT_EQ(reported[0]["ad_unit"], "inter-1");
}

TEST_F(AdServiceTest, ShownImpressionsReachTheRevenueMilestones) {
    MediationSettings s = Quick();
    // At 0.4 cents each, three impressions make 1.2 cents and pass the first milestone. Five make
    // 2.0 cents, so reaching a limit exactly counts as passing it.
    s.revenueInterstitial = 0.004;
    s.interstitialSeconds = 0.1;
    Start(s, 30);
    // impressions shown -> cent milestones passed (0.4 cents each)
    const std::pair<int, int> table[] = {{1, 0}, {2, 0}, {3, 1}, {5, 2}};
    int shown = 0;
    for (auto [impressions, oneCent] : table) {
        // The table holds running totals and shown is kept across rows, so the row for 5 shows
        // only two more ads after the row for 3.
        while (shown < impressions) {
            // Long enough for the 0.5 s start-up plus the first 1 s load, and later for the reload
            // after each close.
            Seconds(1.5);
            ASSERT_TRUE(Hub()->IsCanShowFullAds());
            // Unlike ShowFullAdsWithTime this call takes no delay, so ads less than two seconds
            // apart all show.
            Hub()->ShowFullAds(nullptr, nullptr, nullptr, "test");
            Seconds(0.2);
            MediationSdk::Close();
            Frames(2);
            ++shown;
        }
        EXPECT_EQ(Count("rev_all_ad_1_cent"), oneCent) << impressions << " impressions";
    }
    EXPECT_EQ(Count("rev_full_ad"), 5);
}

TEST_F(AdServiceTest, TheBannerComesAtItsLevelAndGoesWithNoAds) {
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        Start(Quick(), level);
        Seconds(0.6);
        EXPECT_EQ(MediationSdk::IsBannerVisible(), level >= 6);
        Restart();
        MediationSdk::Reset();
    }
    Start(Quick(), 8);
    Seconds(0.6);
    ASSERT_TRUE(MediationSdk::IsBannerVisible());
    // Only the flag in the player data changes and no method of the hub is called, so the ad
    // service has to notice it by itself within one frame.
    Kavro::Pool::Get<Kavro::PlayerSecret>()->isNoAds = true;  // a purchase lands
    Frames(1);
    EXPECT_FALSE(MediationSdk::IsBannerVisible());
}

}  // namespace
