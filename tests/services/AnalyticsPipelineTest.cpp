// The analytics pipeline end to end, as the files of the four sinks show it: unique events
// across restarts, counters and day counters across clock changes, the ad milestones of a
// table, the social purchase report, names and types per sink, and files that cannot be
// written.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/AdsEnum.h"
#include "data/IDataService.h"
#include "data/PlayerSecret.h"
#include "framework/EventList.h"
#include "framework/GameController.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/time/Clock.h"
#include "services/AnalyticSaveData.h"
#include "services/ServiceData.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

using Kavro::EventParams;

namespace {

class AnalyticsPipelineTest : public testing_support::ServicesTest {
protected:
    AnalyticsPipelineTest() {
        engine::Clock::Set(*engine::DateTime::Parse("2026-01-05T10:00:00Z"));
        engine::Clock::SetLocalOffsetMinutes(0);
    }
    Kavro::ServiceData* Data() { return Kavro::Pool::Get<Kavro::ServiceData>(); }
    // The "Dx" and "Dy" the next push carries.
    std::pair<int, int> Days(const std::string& probe) {
        Hub()->PushEvent(probe, 1.0f, nullptr);
        const auto line = Lines("logging").back();
        return {line["params"]["Dx"], line["params"]["Dy"]};
    }
};

TEST_F(AnalyticsPipelineTest, AUniqueEventGoesToFirebaseAndAdjustOncePerInstall) {
    BootHub();
    Hub()->PushEvent("level_done_unique", 1.0f, nullptr);
    Hub()->PushEvent("level_done_unique", 1.0f, nullptr);
    Restart();
    BootHub();
    Hub()->PushEvent("level_done_unique", 1.0f, nullptr);

    auto count = [&](const std::string& sink) {
        const auto names = Names(sink);
        return std::count(names.begin(), names.end(), "level_done_unique");
    };
    EXPECT_EQ(count("logging"), 3);
    EXPECT_EQ(count("facebook"), 3);
    EXPECT_EQ(count("firebase"), 1);
    EXPECT_EQ(count("adjust"), 1);
    EXPECT_EQ(Lines("adjust")[0]["token"], "uniq01");
    // The record of what was sent is the saved one.
    const auto* saved = Kavro::Pool::Get<Kavro::AnalyticSaveData>();
    ASSERT_EQ(saved->listParam.size(), 1u);
    EXPECT_EQ(saved->listParam[0].listType,
              (std::vector<Kavro::AnalyticDataParamType>{Kavro::AnalyticDataParamType::Firebase,
                                                         Kavro::AnalyticDataParamType::Adjust}));
    EXPECT_TRUE(SecureOnDisk("AnalyticEventData")->find("level_done_unique") != std::string::npos);
}

TEST_F(AnalyticsPipelineTest, CountsAndDayCountersFollowTheClockOnlyThroughTimeRefreshes) {
    BuildHub();
    Hub()->PushEvent("probe", 1.0f, nullptr);  // before the first refresh
    EXPECT_EQ(Lines("logging").back()["params"]["Dx"], 1);
    Settle();  // the automatic refresh runs from the frame after the wake
    EXPECT_TRUE(Hub()->DataNormal()->HasKey("Retention.FirstTime"));
    EXPECT_EQ(Days("probe"), std::make_pair(1, 1));

    // A day later a refresh moves both; without one they stay put.
    engine::Clock::Advance(86400.0);
    EXPECT_EQ(Days("probe"), std::make_pair(1, 1));
    Hub()->RequestTimeServer();
    EXPECT_EQ(Days("probe"), std::make_pair(2, 2));

    // Two days on, the once-a-minute refresh catches it: one more play day, day number 4.
    engine::Clock::Advance(2 * 86400.0);
    Frames(61 * 60);
    EXPECT_EQ(Days("probe"), std::make_pair(3, 4));

    // A clock set back a day counts as another play day, and the day number follows it back.
    engine::Clock::Advance(-86400.0);
    Hub()->RequestTimeServer();
    EXPECT_EQ(Days("probe"), std::make_pair(4, 3));

    // The next run starts at 1 and 1 until its first refresh, then reads the stored values.
    Hub()->SaveData();
    Restart();
    BuildHub();
    EXPECT_EQ(Days("probe"), std::make_pair(1, 1));
    Settle();
    EXPECT_EQ(Days("probe"), std::make_pair(4, 3)) << "the same day: no new play day";
    EXPECT_EQ(Lines("logging").back()["params"]["count"], 8) << "counts survive the restart";
}

TEST_F(AnalyticsPipelineTest, AdCountMilestonesFireFromTheTableWithTheRevenueSinceTheLastFiring) {
    BootHub();
    for (int i = 1; i <= 20; ++i) {
        Data()->OnAdRevenue(Kavro::AdsEnum::INTERSTITIAL, 0.001f);
        Hub()->PushEvent("show_full_ad", 1.0f, nullptr);
        if (i % 5 == 0) {
            Data()->OnAdRevenue(Kavro::AdsEnum::REWARD, 0.002f);
            Hub()->PushEvent("show_reward_ad", 1.0f, nullptr);
        }
    }
    std::vector<std::pair<std::string, double>> fired;
    for (const auto& l : Lines("logging")) {
        const std::string name = l["name"];
        if (name.starts_with("rev_")) fired.emplace_back(name, l["value"].get<double>());
    }
    // rev_inter_10 at the 10th and 20th interstitial with 10 x 0.001 each; rev_reward_2 at the
    // 2nd and 4th rewarded ad with 2 x 0.002; rev_inter_n_reward_4 at every 4th ad of either.
    std::map<std::string, std::vector<double>> byName;
    for (const auto& [n, v] : fired) byName[n].push_back(v);
    ASSERT_EQ(byName["rev_inter_10"].size(), 2u);
    EXPECT_NEAR(byName["rev_inter_10"][0], 0.010, 1e-5);
    EXPECT_NEAR(byName["rev_inter_10"][1], 0.010, 1e-5);
    ASSERT_EQ(byName["rev_reward_2"].size(), 2u);
    EXPECT_NEAR(byName["rev_reward_2"][1], 0.004, 1e-5);
    EXPECT_EQ(byName["rev_inter_n_reward_4"].size(), 6u);  // 24 ads in all
    // The cent milestones of the table (1 and 10 cents), each with what came since it fired.
    EXPECT_EQ(byName["rev_all_ad_10_cent"].size(), 0u);  // 0.028 in all
    EXPECT_EQ(byName["rev_all_ad_1_cent"].size(), 2u);
    // Revenue events reach the attribution service with the value as revenue.
    bool sawRevenue = false;
    for (const auto& l : Lines("adjust"))
        if (l["name"] == "rev_inter_10") {
            sawRevenue = true;
            EXPECT_EQ(l["params"]["currency"], "USD");
            EXPECT_NEAR(l["params"]["revenue"].get<double>(), 0.010, 1e-5);
        }
    EXPECT_TRUE(sawRevenue);
    // Every 10th ad of either kind reports the ad revenue since the last report as a purchase.
    std::vector<double> purchases;
    for (const auto& l : Lines("facebook"))
        if (l["name"] == "fb_mobile_purchase") purchases.push_back(l["value"]);
    ASSERT_EQ(purchases.size(), 2u);  // at the 10th and 20th of 24 ads
    EXPECT_GT(purchases[0], 0.0);
}

TEST_F(AnalyticsPipelineTest, CentMilestonesOfTheBuiltInListFireOnceAcrossTheirThreshold) {
    BootHub(testing_support::TestServicesConfig(/*withTable=*/false));
    Data()->OnAdRevenue(Kavro::AdsEnum::BANNER_BOTTOM, 0.004f);
    EXPECT_TRUE(Names("logging").empty());
    Data()->OnAdRevenue(Kavro::AdsEnum::INTERSTITIAL, 0.007f);
    ASSERT_EQ(Names("logging"), (std::vector<std::string>{"rev_all_ad_1_cent"}));
    EXPECT_NEAR(Lines("logging")[0]["value"].get<double>(), 0.011, 1e-6);
    EXPECT_NEAR(Data()->ListRevMilestones[0].value, 0.02, 1e-6);
    // A big impression fires each milestone it crosses once, and its next threshold jumps.
    Data()->OnAdRevenue(Kavro::AdsEnum::REWARD, 1.2f);
    const auto names = Names("logging");
    EXPECT_EQ(std::count(names.begin(), names.end(), "rev_all_ad_1_cent"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "rev_all_ad_100_cent"), 1);
    EXPECT_NEAR(Data()->ListRevMilestones.back().value, 2.0, 1e-5);
    // Without a table nothing goes to the attribution service.
    EXPECT_TRUE(Names("adjust").empty());
    // Revenue that is not a number changes nothing.
    const float before = Data()->revTotalAd;
    Data()->OnAdRevenue(Kavro::AdsEnum::REWARD, std::nanf(""));
    Data()->OnAdRevenue(Kavro::AdsEnum::REWARD, -1.0f);
    EXPECT_EQ(Data()->revTotalAd, before);
}

TEST_F(AnalyticsPipelineTest, EachSinkSendsTheNameAndTypesItsServiceTakes) {
    BootHub();
    EventParams params{
        {"level", int32_t{12}}, {"won", true}, {"time", 3.5f}, {"label", std::string("x")}};
    Hub()->PushEvent("tile taken-now", 2.0f, &params);
    Hub()->PushEvent("secret_event", 1.0f, nullptr);
    Hub()->PushEvent("buy", 4.99f, nullptr);

    const auto firebase = Lines("firebase");
    ASSERT_EQ(firebase.size(), 2u) << "the table keeps secret_event away from firebase";
    EXPECT_EQ(firebase[0]["name"], "tile_taken_now");
    EXPECT_EQ(firebase[0]["value"], 12) << "a level number becomes the event's value";
    EXPECT_EQ(firebase[0]["params"]["won"], 1);
    EXPECT_EQ(firebase[0]["params"]["currency"], "USD");
    EXPECT_EQ(firebase[1]["name"], "buy");
    const auto facebook = Lines("facebook");
    ASSERT_EQ(facebook.size(), 3u);
    EXPECT_EQ(facebook[0]["name"], "tile taken-now");
    EXPECT_EQ(facebook[0]["value"], 2.0);
    EXPECT_EQ(facebook[0]["params"]["won"], true);
    const auto adjust = Lines("adjust");
    ASSERT_EQ(adjust.size(), 1u) << "only mapped events";
    EXPECT_EQ(adjust[0]["token"], "buy001");
    EXPECT_NEAR(adjust[0]["value"].get<double>(), 4.99, 1e-5);
    // Every line carries the time of the clock and the session of this run.
    EXPECT_EQ(firebase[0]["time"], "2026-01-05T10:00:00.0000000Z");
    EXPECT_EQ(firebase[0]["session"], 1);
}

TEST_F(AnalyticsPipelineTest, NamesAServiceRefusesAreDroppedThereWithOneWarningEach) {
    BootHub();
    testing_support::LogCapture log;
    const struct {
        std::string name;
        bool firebase, facebook;
    } cases[] = {
        {"", false, false},
        {std::string(41, 'a'), false, false},
        {"9lives", false, true},
        {"firebase_open", false, true},
        {"caf\xC3\xA9", false, false},
        {"quote\"name", false, false},
        {"fine_name", true, true},
    };
    for (const auto& c : cases) {
        Hub()->PushEvent(c.name, 1.0f, nullptr);
        Hub()->PushEvent(c.name, 1.0f, nullptr);
    }
    const auto firebase = Names("firebase");
    const auto facebook = Names("facebook");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::count(firebase.begin(), firebase.end(), c.name), c.firebase ? 2 : 0);
        EXPECT_EQ(std::count(facebook.begin(), facebook.end(), c.name), c.facebook ? 2 : 0);
    }
    EXPECT_EQ(Names("logging").size(), 14u);
    int refusals = 0;
    for (const auto& m : log.messages) refusals += m.condition.find("refused") != std::string::npos;
    EXPECT_EQ(refusals, 6 + 4) << "one per name and service";
    // A long text value is cut, not refused.
    EventParams longText{{"note", std::string(300, 'n')}};
    Hub()->PushEvent("fine_name", 1.0f, &longText);
    EXPECT_EQ(Lines("firebase").back()["params"]["note"].get<std::string>().size(), 100u);
}

TEST_F(AnalyticsPipelineTest, AFileThatCannotBeWrittenWarnsOnceAndTheGameGoesOn) {
    // A file where the folder should be, and a disk that is full.
    std::filesystem::create_directories(dir.File("analytics"));
    std::filesystem::create_symlink("/dev/full", dir.File("analytics/firebase.jsonl"));
    std::filesystem::create_directory(dir.File("analytics/facebook.jsonl"));
    BootHub();
    testing_support::LogCapture log;
    for (int i = 0; i < 50; ++i) Hub()->PushEvent("played", 1.0f, nullptr);
    engine::sdk::AnalyticsFile::Flush();
    Frames(2);  // the writer's warnings reach the log on the main thread
    int warnings = 0;
    for (const auto& m : log.messages)
        warnings += m.type == engine::LogType::Warning &&
                    m.condition.find("analytics: cannot write") != std::string::npos;
    EXPECT_EQ(warnings, 2) << "one for the full disk, one for the folder in the way";
    EXPECT_EQ(Names("logging").size(), 50u) << "the other files are written";
    Hub()->PushEvent("still_playing", 1.0f, nullptr);
    EXPECT_EQ(Names("logging").back(), "still_playing");
}

TEST_F(AnalyticsPipelineTest, TheGameFlowReportsTheLevelsAndAdCountsItsTableNames) {
    BootHub<Kavro::GameController>();
    auto* flow = Kavro::Controllers::Get<Kavro::GameController>();
    EXPECT_EQ(flow->m_ListLevelAdjust, (std::vector<int>{3}));
    EXPECT_EQ(flow->m_ListLevelFirstTimeAdjust, (std::vector<int>{2}));
    EXPECT_EQ(flow->ListEventInterAdjust, (std::vector<int>{5}));

    auto player = std::make_shared<Kavro::PlayerSecret>();
    Kavro::Pool::Set<Kavro::PlayerSecret>(player);
    for (int level : {2, 3, 11}) {
        player->level = level;
        flow->PushPlayLevelEvent();
    }
    Kavro::EventController::RaiseEvent(Kavro::EventList::Service::PUSH_SHOW_INTER,
                                       Kavro::EventParam(nullptr, int64_t{5}));
    Kavro::EventController::RaiseEvent(Kavro::EventList::Service::PUSH_SHOW_INTER,
                                       Kavro::EventParam(nullptr, int64_t{6}));
    std::vector<std::string> adjust;
    for (const auto& l : Lines("adjust")) adjust.push_back(l["token"]);
    EXPECT_EQ(adjust, (std::vector<std::string>{"fst002", "lvl003", "int005"}));
    const auto names = Names("logging");
    EXPECT_EQ(std::count(names.begin(), names.end(), "play_level_11"), 0)
        << "11 is neither listed nor a round number";
    EXPECT_EQ(std::count(names.begin(), names.end(), "play_level_2"), 1) << "1 to 9 always report";
}

}  // namespace
