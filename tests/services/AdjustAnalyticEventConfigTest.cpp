// The event table's look-ups: tokens by game event, rows by name, the numbers in event names,
// the level, interstitial and milestone lists, and the merge of an imported sheet.
#include "services/AdjustAnalyticEventConfig.h"

#include <gtest/gtest.h>

#include "platform/json/JsonAsset.h"
#include "support/LogCapture.h"

namespace {

using Kavro::AdjustAnalyticEventConfig;
using Kavro::RevAdType;

// Takes row objects separated by commas, without the surrounding brackets, and wraps them in a
// listData array before Read, so each test spells out only the rows it is about.
AdjustAnalyticEventConfig Table(const char* rows) {
    AdjustAnalyticEventConfig t;
    t.Read(engine::JsonAsset::Parse(std::string(R"({"listData": [)") + rows + "]}", "table"));
    return t;
}

TEST(AdjustAnalyticEventConfigTest, TokensAndRowsByGameEvent) {
    // The capture has to start before Table, because the warning counted below is raised while the
    // rows are being read.
    testing_support::LogCapture log;
    const auto t = Table(R"(
        {"gameEvent": "buy", "param": {"adjustEventId": "first1"}},
        {"gameEvent": "no_token", "param": {"adjustEventId": ""}},
        {"gameEvent": "buy", "param": {"adjustEventId": "later1", "isUnique": true}},
        {"param": {"adjustEventId": "orphan"}})");
    EXPECT_EQ(t.listData.size(), 3u) << "a row without a game event is skipped";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    // Two look-ups treat a repeated event differently: the dictionary keeps the last token, so buy
    // gives later1, while GetEventParam returns the first row, first1. The row with an empty token
    // has no entry in the dictionary but can still be found by name.
    const auto dict = t.GetDictEvent();
    EXPECT_EQ(dict, (std::map<std::string, std::string>{{"buy", "later1"}}));
    ASSERT_NE(t.GetEventParam("buy"), nullptr);
    EXPECT_EQ(t.GetEventParam("buy")->param.adjustEventId, "first1") << "the first row";
    EXPECT_TRUE(t.GetEventParam("no_token")->param.isPushEventFirebase) << "the default";
    EXPECT_EQ(t.GetEventParam("missing"), nullptr);
}

TEST(AdjustAnalyticEventConfigTest, NumbersAreTakenFromBetweenTheMarks) {
    const struct {
        const char *origin, *first, *end;
        bool ok;
        // Compared only when ok is true; the failing rows hold 0 as a filler, so what the output
        // holds after a failure is left open.
        int32_t value;
    } cases[] = {
        {"play_level_12", "play_level_", "", true, 12},
        {"rev_all_ad_5_cent", "rev_all_ad_", "_cent", true, 5},
        {"rev_all_ad_x_cent", "rev_all_ad_", "_cent", false, 0},
        {"play_level_first_time_3", "play_level_", "", false, 0},
        {"inter_", "inter_", "", false, 0},
        {"inter_99999999999", "inter_", "", false, 0},
        {"nothing", "inter_", "", false, 0},
        {"inter_-4", "inter_", "", true, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        int32_t v = 0;
        // The text between the two marks must be a number as a whole. For play_level_first_time_3
        // the mark play_level_ leaves first_time_3, which fails, and 99999999999 is above the
        // int32_t limit of 2147483647, so it fails instead of wrapping round.
        EXPECT_EQ(AdjustAnalyticEventConfig::TryGetValueEvent(c.origin, c.first, c.end, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
}

TEST(AdjustAnalyticEventConfigTest, ListsOfLevelsAdsAndMilestonesInTableOrder) {
    testing_support::LogCapture log;
    const auto t = Table(R"(
        {"gameEvent": "play_level_15"}, {"gameEvent": "play_level_first_time_4"},
        {"gameEvent": "play_level_3"}, {"gameEvent": "inter_5"}, {"gameEvent": "rev_inter_10"},
        {"gameEvent": "rev_inter_n_reward_20"}, {"gameEvent": "rev_reward_5"},
        {"gameEvent": "rev_banner_7"}, {"gameEvent": "rev_all_ad_5_cent"},
        {"gameEvent": "rev_all_ad_100_cent"}, {"gameEvent": "rev_all_ad_7_cents"})");
    // The order is that of the table, 15 before 3, not sorted. play_level_first_time_4 shares the
    // prefix but stays out, since what follows it is not a plain number.
    EXPECT_EQ(t.GetListPlayLevel(), (std::vector<int32_t>{15, 3}));
    EXPECT_EQ(t.GetListPlayLevelFirstTime(), (std::vector<int32_t>{4}));
    EXPECT_EQ(t.GetListInter(), (std::vector<int32_t>{5})) << "rev_inter_ rows are not counts";
    const auto m = t.GetListMilestone();
    EXPECT_EQ(m.at(RevAdType::INTER), (std::vector<int32_t>{10}));
    EXPECT_EQ(m.at(RevAdType::REWARD), (std::vector<int32_t>{5}));
    EXPECT_EQ(m.at(RevAdType::BANNER), (std::vector<int32_t>{7}));
    // rev_inter_n_reward_20 also begins with rev_inter_, so the exact lists here and for INTER
    // show that the longer name is filed under its own type alone.
    EXPECT_EQ(m.at(RevAdType::INTER_N_REWARD), (std::vector<int32_t>{20}));
    EXPECT_TRUE(log.Contains("INTER:10", engine::LogType::Warning));
    const auto cents = t.GetListRevAllAdCentMilestone();
    ASSERT_EQ(cents.size(), 2u) << "only rows named rev_all_ad_N_cent";
    EXPECT_EQ(cents[0].eventName, "rev_all_ad_5_cent");
    // Names count in cents and the fields in whole units: 5 cents becomes a step of 0.05, and 100
    // cents a first threshold of 1.0.
    EXPECT_FLOAT_EQ(cents[0].step, 0.05f);
    EXPECT_FLOAT_EQ(cents[1].value, 1.0f);
}

TEST(AdjustAnalyticEventConfigTest, AnImportedSheetMergesIntoTheRows) {
    AdjustAnalyticEventConfig t;
    // The first line names the columns, and both headers and cells are trimmed before use. A line
    // whose event cell is empty adds no row, whatever its other cells hold.
    t.UpdateData({{" Event ", "Adjust", "Firebase", "Adjust in app revenue"},
                  {"buy_unique ", " tok001 ", "FALSE", "TRUE"},
                  {"", "skipped"},
                  {"open", "", "TRUE"}},
                 /*isDefault=*/false);
    t.UpdateData({{"Event", "Adjust"}, {"open", "tok002"}}, /*isDefault=*/true);
    // A sheet without even a header line must be accepted and leave the rows as they were.
    t.UpdateData({}, true);
    // Merging goes by event name: open from the second sheet takes over the existing row at index
    // 1, so there are two rows and not three.
    ASSERT_EQ(t.listData.size(), 2u);
    const auto& buy = t.listData[0];
    EXPECT_EQ(buy.gameEvent, "buy_unique");
    EXPECT_EQ(buy.param.adjustEventId, "tok001");
    EXPECT_FALSE(buy.param.isPushEventFirebase);
    EXPECT_TRUE(buy.param.isAdjustRev);
    // No column of the sheet speaks of uniqueness; the flag follows from the name buy_unique, and
    // open gets false.
    EXPECT_TRUE(buy.param.isUnique);
    const auto& open = t.listData[1];
    EXPECT_EQ(open.param.adjustEventId, "tok002") << "the later sheet replaces the row";
    EXPECT_TRUE(open.param.isPushEventFirebase) << "default rows always go to the service";
    EXPECT_FALSE(open.param.isUnique);
}

}  // namespace
