// The services records' documents, the play-day counters and the countdown text.
#include <gtest/gtest.h>

#include "data/JsonDotNetModule.h"
#include "data/PlayerPrefsModule.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AnalyticSaveData.h"
#include "services/LeaderBoardMock.h"
#include "services/RetentionModule.h"
#include "services/ServiceData.h"
#include "services/TimeModule.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::DateTime;

namespace {

// Besides the round trip this pins the written form, because saved documents must stay readable:
// member names, their order, enums as numbers (Mix is 2) and map keys as short decimal text.
TEST(ServiceRecordsTest, ServiceDataAndUniqueEventsRoundTripTheirDocuments) {
    Kavro::JsonDotNetModule json;
    Kavro::ServiceData d;
    d.isNoAds = true;
    d.timeCheckType = Kavro::TimeCheckType::Mix;
    d.revTotalAd = 0.1f;
    d.dictMilestoneInter = {{10, 0.05f}};
    d.dictMilestoneCentRev = {{0.01f, 0.02f}, {1.0f, 0.0f}};
    testing_support::LogCapture quiet;
    d.Init(nullptr, nullptr);  // builds the built-in cent milestones from that history
    // One milestone for each step: 0.01, 0.05, 0.1, 0.5 and 1. The 0.01 step has 0.02 behind it,
    // so its next target is 0.02 + 0.01 = 0.03; the 0.05 step has no history, so its first target
    // is 0.05.
    ASSERT_EQ(d.ListRevMilestones.size(), 5u);
    EXPECT_FLOAT_EQ(d.ListRevMilestones[0].value, 0.03f);  // first step above 0.02
    EXPECT_FLOAT_EQ(d.ListRevMilestones[1].value, 0.05f);  // a new step starts from 0

    const std::string text = json.ToJson(d);
    const std::string head =
        R"({"isNoAds":true,"isNoAdsReward":false,"isInterFallbackForReward":false,"timeCheckType":2,"revTotalAd":0.1,"revInterAd":0.0,"dictMilestoneInter":{"10":0.05})";
    // Only the beginning is compared, so members written after dictMilestoneInter are not pinned
    // by this check.
    EXPECT_TRUE(text.starts_with(head)) << text;
    // Init added the steps the history lacked, 0.05, 0.1 and 0.5, each with 0.0, and left the 0.02
    // as it was.
    EXPECT_NE(
        text.find(R"("dictMilestoneCentRev":{"0.01":0.02,"0.05":0.0,"0.1":0.0,"0.5":0.0,"1":0.0})"),
        std::string::npos);
    const auto back = json.FromJson<Kavro::ServiceData>(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isNoAds);
    EXPECT_EQ(back->timeCheckType, Kavro::TimeCheckType::Mix);
    // Compared exactly on purpose: the short text 0.1 must read back as the very same float.
    EXPECT_EQ(back->revTotalAd, 0.1f);
    EXPECT_EQ(back->dictMilestoneInter, d.dictMilestoneInter);
    EXPECT_EQ(back->dictMilestoneCentRev, d.dictMilestoneCentRev);
    EXPECT_EQ(back->ListRevMilestones, d.ListRevMilestones);

    Kavro::AnalyticSaveData a;
    a.listParam = {
        {"level_unique_5",
         {Kavro::AnalyticDataParamType::Firebase, Kavro::AnalyticDataParamType::Adjust}}};
    // The numbers keep the order in which the types were listed, Firebase as 2 before Adjust as 1,
    // and are not sorted.
    EXPECT_EQ(json.ToJson(a), R"({"listParam":[{"eventName":"level_unique_5","listType":[2,1]}]})");
    EXPECT_EQ(*json.FromJson<Kavro::AnalyticSaveData>(json.ToJson(a)), a);
}

TEST(ServiceRecordsTest, PlayDaysCountCalendarDaysAndDaysSinceInstall) {
    testing_support::TempFolder dir;
    engine::PlayerPrefs::UseFile(dir.File("prefs.sqlite"));
    Kavro::JsonDotNetModule json;
    Kavro::PlayerPrefsModule plain(json);
    // Starting at 23:00 puts midnight one hour after the install, so the calendar count and the
    // count of whole days can be told apart. The module reads the clock through the lambda, which
    // sees each change of now.
    DateTime now = DateTime::FromCivil(2026, 5, 1, 23, 0, 0, 0, engine::DateTimeKind::Local);
    Kavro::RetentionModule retention(plain, [&] { return now; });
    EXPECT_EQ(retention.GetCountDate(), 1);
    EXPECT_EQ(retention.GetCountDay(), 1);

    // The hours add up from row to row. After 0.5 + 1.5 it is 01:00 on May 2, 2 hours in: second
    // date, first day. The 24 makes 26 hours, one whole day, so Dy is 2. The 72 makes 98 hours,
    // four whole days, so Dy is 5, while Dx grows by just one because the days between saw no
    // update.
    const struct {
        double hoursLater;
        int dx, dy;
    } steps[] = {
        {0, 1, 1},    // install moment
        {0.5, 1, 1},  // same day
        {1.5, 2, 1},  // past midnight: a new calendar day, but not yet 24 h since install
        {0, 2, 1},    // again the same day
        {24, 3, 2},   // the next day, one whole day since install
        {72, 4, 5},   // days without play count for Dy only
    };
    for (const auto& s : steps) {
        now = now.AddHours(s.hoursLater);
        retention.UpdateTimeNow();
        EXPECT_EQ(retention.GetCountDate(), s.dx) << now.ToIsoString();
        EXPECT_EQ(retention.GetCountDay(), s.dy) << now.ToIsoString();
    }
    EXPECT_EQ(plain.GetInt("Retention.CountDate", 0), 4);
    // The install moment is stored as ticks in decimal text and stays the first one, however often
    // the time is updated.
    EXPECT_EQ(plain.GetString("Retention.FirstTime", ""),
              std::to_string(DateTime::FromCivil(2026, 5, 1, 23, 0, 0).Ticks()));
    // The preferences are static, so they are turned away from the temporary file before dir goes
    // out of scope.
    engine::PlayerPrefs::UseFile("");
}

TEST(ServiceRecordsTest, CountdownTextDropsLeadingZeroParts) {
    // Only leading zero parts are dropped: 10805 seconds keep their zero minutes as 03:00:05. The
    // Min3 form pads to hours, minutes and seconds, so 59 becomes 00:00:59, and days still appear
    // in front when there are some.
    const struct {
        int64_t seconds;
        bool withSpace;
        const char* text;
        const char* min3;
    } cases[] = {
        {86400 + 3600 + 60 + 1, false, "01:01:01:01", "01:01:01:01"},
        {59, false, "59", "00:00:59"},
        {59, true, "59", "00 : 00 : 59"},
        {3 * 3600 + 5, true, "03 : 00 : 05", "03 : 00 : 05"},
        {125, false, "02:05", "00:02:05"},
    };
    Kavro::TimeModule t;
    for (const auto& c : cases) {
        t.SetTotalSeconds(c.seconds);
        EXPECT_EQ(t.GetTimeString(c.withSpace), c.text) << c.seconds;
        EXPECT_EQ(t.GetTimeStringMin3(c.withSpace), c.min3) << c.seconds;
    }
    t.SetTotalSeconds(2 * 86400 + 7 * 3600 + 8 * 60 + 9);
    // The hours are what remains after whole days: 7, not 2 * 24 + 7 = 55.
    EXPECT_EQ(t.GetHours(), 7);
    EXPECT_EQ(t.GetMinutes(), 8);
    EXPECT_EQ(t.GetSeconds(), 9);
}

TEST(ServiceRecordsTest, LeaderBoardPlaceholderKeepsScoresInMemory) {
    Kavro::LeaderBoardMock board;
    int calls = 0;
    // Adding ok counts successful answers only, and the check below follows directly, so the mock
    // has to answer before it returns.
    board.SubmitPlayerScore("a", 10, [&](bool ok) { calls += ok; });
    // Submitting to two boards at once gives one answer, which brings calls to 2, not 3.
    board.SubmitPlayerScore("a", 7, "b", 3, [&](bool ok) { calls += ok; });
    EXPECT_EQ(calls, 2);
    // The latest score replaces the older one even though 7 is less than 10; the mock does not
    // keep the best.
    EXPECT_EQ(board.GetPlayerScore("a", -1), 7);
    EXPECT_EQ(board.GetPlayerScore("b", -1), 3);
    EXPECT_EQ(board.GetPlayerScore("c", -1), -1);
}

}  // namespace
