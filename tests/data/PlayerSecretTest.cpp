// The player record's own rules: payouts, save moments, the wheel's daily reset, time left
// today, the profile name, the album table and the A/B labels.
#include "data/PlayerSecret.h"

#include <gtest/gtest.h>

#include "data/DataController.h"
#include "framework/Game.h"
#include "platform/app/Random.h"
#include "platform/time/Clock.h"
#include "services/ServicesController.h"
#include "support/GameStoreFixture.h"

using engine::Clock;
using engine::DateTime;
using Kavro::CurrencyType;
using Kavro::PlayerSecret;

namespace {

class PlayerSecretTest : public testing_support::GameStoreTest {
protected:
    // With offset 0 the UTC times that At sets are also the local times, so the day rules can be
    // read straight from the numbers.
    PlayerSecretTest() { Clock::SetLocalOffsetMinutes(0); }
    // Fixes the local clock at the given civil time.
    static void At(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        Clock::Set(DateTime::FromCivil(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc));
    }
};

TEST_F(PlayerSecretTest, CollectCurrencyPaysOutAndAsksForASave) {
    // CollectCurrency asks for a save through the running data controller, even for a record that
    // is not the pool's; m_IsNeedSaveData shows the request.
    Boot<Kavro::ServicesController, Kavro::DataController>();
    auto* data = Kavro::Controllers::Get<Kavro::DataController>();
    At(2026, 6, 1, 10);
    PlayerSecret p;
    // Expected values are the default plus the grant: bonus tiles 2 + 3 = 5, undo 3 + 1 = 4.
    const struct {
        CurrencyType type;
        int32_t number;
        int32_t PlayerSecret::*field;
        int32_t expected;
    } cases[] = {
        {CurrencyType::Gold, 150, &PlayerSecret::gold, 150},
        {CurrencyType::BonusTile, 3, &PlayerSecret::addTileHelperCount, 5},
        {CurrencyType::GoldenTile, 2, &PlayerSecret::goldTileHelperCount, 2},
        {CurrencyType::Undo, 1, &PlayerSecret::undoHelperCount, 4},
    };
    for (const auto& c : cases) {
        // Cleared on each round, so that the flag seen below comes from this call and not an
        // earlier one.
        data->m_IsNeedSaveData = false;
        p.CollectCurrency(c.type, c.number, true);
        EXPECT_EQ(p.*c.field, c.expected);
        EXPECT_TRUE(data->m_IsNeedSaveData);
    }

    // A grant of 30 minutes while 2 hours of an earlier one remain leaves 30 minutes.
    p.CollectCurrency(CurrencyType::TimeNoAds, 150, false);
    p.timeNoAdsStarted = true;
    Clock::Advance(30 * 60);
    // The first grant, made at 10:00, runs to 12:30. At 10:30 the new one sets the end to 11:00:
    // it replaces what was left and does not add to it.
    p.CollectCurrency(CurrencyType::TimeNoAds, 30, false);
    EXPECT_TRUE(p.isTimeNoAds);
    EXPECT_FALSE(p.timeNoAdsStarted);
    EXPECT_EQ(p.noAdsEndTime, Clock::Now().AddMinutes(30).Ticks());

    data->m_IsNeedSaveData = false;
    // 9 is no known currency: nothing is paid and gold stays at the 150 from the table, yet a save
    // is still asked for.
    p.CollectCurrency(static_cast<CurrencyType>(9), 5, false);
    EXPECT_TRUE(data->m_IsNeedSaveData);
    EXPECT_EQ(p.gold, 150);
    Clock::UseSystemClock();
}

TEST_F(PlayerSecretTest, SaveMomentsNeverMoveBack) {
    PlayerSecret p;
    At(2026, 6, 2);
    // A save moves startTickPlayTime into lastTickPlayTime and then records the present. The first
    // one has nothing to move, so lastTickPlayTime stays 0 and GetLastPlayDateTime answers with
    // the current time.
    p.SaveLastPlayTime();
    const int64_t first = Clock::Now().Ticks();
    EXPECT_EQ(p.lastTickPlayTime, 0);
    EXPECT_EQ(p.startTickPlayTime, first);
    EXPECT_EQ(p.GetLastPlayDateTime(), Clock::Now());  // no earlier save yet

    At(2026, 6, 3);
    p.SaveLastPlayTime();
    EXPECT_EQ(p.lastTickPlayTime, first);
    EXPECT_EQ(p.startTickPlayTime, Clock::Now().Ticks());
    const int64_t second = p.startTickPlayTime;

    At(2026, 6, 2);  // the clock set back by a day
    // The present is now earlier than the stored start, so the start stays at 3 June and both
    // fields end up holding that moment.
    p.SaveLastPlayTime();
    EXPECT_EQ(p.lastTickPlayTime, second);
    EXPECT_EQ(p.startTickPlayTime, second);
    EXPECT_EQ(p.GetLastPlayDateTime().Ticks(), second);
    Clock::UseSystemClock();
}

TEST_F(PlayerSecretTest, TheWheelResetsOnANewCalendarDayOnly) {
    // lastMovesToNow is separate from reset because the far-future case moves the date without
    // giving spins. Day 5 a month later, and 0001-01-01 against 1 July, show that the whole date
    // counts and not just the day number. From 23:00 to 0:00 is one hour, but a new day.
    const struct {
        const char* what;
        DateTime last;
        int y, mo, d, h;
        bool activeIAP;
        bool reset;
        bool lastMovesToNow;
    } cases[] = {
        {"a month later, same day number", DateTime::FromCivil(2026, 3, 5, 9), 2026, 4, 5, 8, true,
         true, true},
        {"first run on the 1st", DateTime(), 2026, 7, 1, 8, true, true, true},
        {"the next day", DateTime::FromCivil(2026, 3, 5, 23), 2026, 3, 6, 0, false, true, true},
        {"later the same day", DateTime::FromCivil(2026, 3, 5, 9), 2026, 3, 5, 23, true, false,
         false},
        {"clock set back a day", DateTime::FromCivil(2026, 3, 6, 9), 2026, 3, 5, 9, true, false,
         false},
        // Far ahead is a broken record: no spins now, and tomorrow resets as usual.
        {"stored far in the future", DateTime::FromCivil(2099, 1, 1, 0), 2026, 3, 5, 9, true, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerSecret p;
        p.lastTimeOpenWheel = c.last;
        p.timesSpinLuckyWheel = 3;
        At(c.y, c.mo, c.d, c.h);
        p.SetDataLuckyWheel(c.activeIAP);
        EXPECT_EQ(p.haveFreeSpinLuckyWheel, c.reset);
        EXPECT_EQ(p.timesSpinLuckyWheel, c.reset ? 0 : 3);
        EXPECT_EQ(p.requiredShowNoAdsPack, c.reset && c.activeIAP);
        // The clock stands still after At, so exact equality with Now is a valid check.
        EXPECT_EQ(p.lastTimeOpenWheel == Clock::Now(), c.lastMovesToNow);
    }
    // A clock set back and then forward again gives no second set of spins that day.
    {
        // On 6 March the spins are given and used up. The call on 5 March must leave
        // lastTimeOpenWheel at the 6th; if it moved back, the third call would see a new day and
        // reset again.
        PlayerSecret p;
        At(2026, 3, 6, 9);
        p.SetDataLuckyWheel(false);
        p.haveFreeSpinLuckyWheel = false;
        p.timesSpinLuckyWheel = 4;
        At(2026, 3, 5, 9);
        p.SetDataLuckyWheel(false);
        At(2026, 3, 6, 10);
        p.SetDataLuckyWheel(false);
        EXPECT_FALSE(p.haveFreeSpinLuckyWheel);
        EXPECT_EQ(p.timesSpinLuckyWheel, 4);
    }
    // Without an argument the game record's switch decides.
    Kavro::Pool::Get<Kavro::Game>()->activeIAP = false;
    PlayerSecret p;
    At(2026, 7, 9);
    p.SetDataLuckyWheel();
    EXPECT_TRUE(p.haveFreeSpinLuckyWheel);
    EXPECT_FALSE(p.requiredShowNoAdsPack);
    Clock::UseSystemClock();
}

TEST_F(PlayerSecretTest, TimeLeftTodayAndTheProfileName) {
    // Seconds are cut from the text, so 30 seconds read as 00h 00m. Midnight itself has the full
    // 86400 seconds left, not 0.
    const struct {
        int h, mi, s;
        const char* text;
        double seconds;
    } cases[] = {
        {23, 59, 30, "00h 00m", 30},
        {18, 52, 0, "05h 08m", 5 * 3600 + 8 * 60},
        {0, 0, 0, "24h 00m", 86400},
    };
    PlayerSecret p;
    for (const auto& c : cases) {
        At(2026, 8, 14, c.h, c.mi, c.s);
        std::string text;
        EXPECT_DOUBLE_EQ(p.GetEndTimeDay(text), c.seconds);
        EXPECT_EQ(text, c.text);
    }
    Clock::UseSystemClock();

    // The seed makes the draw repeatable. The name is "Player" plus a number from 1000 to 1999, so
    // 6 + 4 = 10 characters.
    engine::Random::InitState(7);
    const std::string name = p.GetUserName();
    ASSERT_EQ(name.size(), 10u);
    EXPECT_EQ(name.substr(0, 6), "Player");
    const int number = std::stoi(name.substr(6));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 1999);
    EXPECT_EQ(p.GetUserName(), name);  // made once
    p.playerProfileName = "Zoe";
    EXPECT_EQ(p.GetUserName(), "Zoe");
}

TEST_F(PlayerSecretTest, AlbumTileBacksAndVersionLabels) {
    PlayerSecret p;
    EXPECT_FALSE(p.playerAlbumData);
    // Before the table exists, the answer is an empty map and not a failure.
    EXPECT_TRUE(p.GetDataOfAlbum(0).empty());
    p.InitDataAlBum();
    ASSERT_EQ(p.playerAlbumData->size(), 100u);
    EXPECT_EQ(p.GetDataOfAlbum(99).size(), 10u);
    (*p.playerAlbumData)[4][0] = 3;
    (*p.playerAlbumData)[4][9] = 8;
    p.InitDataAlBum();  // an existing table is kept
    // The pieces add up to 3 + 8 = 11. Album 100 lies past the last index, 99, and counts as 0.
    EXPECT_FLOAT_EQ(p.GetTotalPieceUseAlbum(4), 11.0f);
    EXPECT_FLOAT_EQ(p.GetTotalPieceUseAlbum(100), 0.0f);

    p.collectionTileData["rome_2"] = {"rome_2", true, false};
    ASSERT_NE(p.GetTileDataFromID("rome_2"), nullptr);
    // The pointer leads into the map itself, so a change made through it shows in the record.
    p.GetTileDataFromID("rome_2")->isEquipped = true;
    EXPECT_TRUE(p.collectionTileData["rome_2"].isEquipped);
    EXPECT_EQ(p.GetTileDataFromID("missing"), nullptr);

    p.AddUserVersion("1.0", "AB_1", false);
    // With false, the first label given for a version stays; with true, it is replaced.
    p.AddUserVersion("1.0", "AB_2", false);
    EXPECT_EQ(p.dictUserVersion["1.0"], "AB_1");
    p.AddUserVersion("1.0", "AB_3", true);
    EXPECT_EQ(p.dictUserVersion["1.0"], "AB_3");

    p.session = 9;
    p.sessionStartLevel = 6;
    // 9 - 6 + 1 = 4, as the starting session is counted too.
    EXPECT_EQ(p.LevelSessionCount(), 4);
    EXPECT_FALSE(p.IsFirstTime());
    p.AddLevel();
    EXPECT_EQ(p.level, 2);
}

}  // namespace
