// Calendar arithmetic over .NET ticks, ISO text, and the settable clock.
#include <gtest/gtest.h>

#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Checks calendar fields, ISO text and the clock against values worked out by hand. Dates are
// compared by their ticks of 100 nanoseconds, so a mistake of a single tick shows. The clock and
// the local offset are shared by the whole process, so a test that sets them ends by returning to
// the system clock.
TEST(DateTimeTest, TicksMatchDotNet) {
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // new DateTime(2026, 1, 5, 23, 59, 30).Ticks
    EXPECT_EQ(DateTime::FromCivil(2026, 1, 5, 23, 59, 30).Ticks(), 639032543700000000LL);
    const DateTime leap = DateTime::FromCivil(2024, 2, 29, 12, 0, 0);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    // 31 days of January plus 29 make 60, and one more day has to land in March.
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(leap.AddDays(1).Month(), 3);
}

TEST(DateTimeTest, IsoRoundTripsKindsAndFractions) {
    engine::Clock::SetLocalOffsetMinutes(60);
    // The extra 1234567 ticks are 0.1234567 seconds, which fills all seven decimals of the text.
    const DateTime local(DateTime::FromCivil(2026, 1, 5, 23, 59, 30).Ticks() + 1234567,
                         DateTimeKind::Local);
    EXPECT_EQ(local.ToIsoString(), "2026-01-05T23:59:30.1234567+01:00");
    const auto back = DateTime::Parse(local.ToIsoString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), local.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);

    // Same ticks, other kind: only the suffix changes, the hour is not shifted.
    const DateTime utc(local.Ticks(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToIsoString(), "2026-01-05T23:59:30.1234567Z");
    EXPECT_EQ(DateTime::Parse("2026-01-05T23:59:30")->Ticks(),
              DateTime::FromCivil(2026, 1, 5, 23, 59, 30).Ticks());
    // Another zone's offset is converted into the local one.
    EXPECT_EQ(DateTime::Parse("2026-01-05T22:59:30+00:00")->Hour(), 23);
    for (const char* bad : {"", "yesterday", "2026-13-01T00:00:00", "2026-01-05T23:59:30+1"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    engine::Clock::UseSystemClock();
}

TEST(DateTimeTest, FixedClockMovesOnlyWhenAdvanced) {
    engine::Clock::SetLocalOffsetMinutes(-300);
    engine::Clock::Set(DateTime::FromCivil(2026, 1, 5, 23, 59, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(engine::Clock::UtcNow().Second(), 30);
    // 23:59:30 less 300 minutes is 18:59:30. Advancing by 45 seconds then carries UTC past
    // midnight to 00:00:15 on the 6th.
    EXPECT_EQ(engine::Clock::Now().Hour(), 18);
    engine::Clock::Advance(45);
    EXPECT_EQ(engine::Clock::UtcNow().Day(), 6);
    EXPECT_EQ(engine::Clock::UtcNow().Minute(), 0);
    // Following frames of a sixtieth of a second, a minute of frames is a minute of clock.
    const engine::DateTime before = engine::Clock::UtcNow();
    engine::Clock::Set(before, true);
    // A sixtieth of a second is 166666.67 ticks. Dropping the fraction each frame would lose about
    // 2400 ticks, or 0.24 ms, over 3600 frames, far outside the tolerance, so the remainder has to
    // be carried along.
    for (int i = 0; i < 3600; ++i) engine::Clock::OnFrame(1.0 / 60.0);
    EXPECT_NEAR(engine::Clock::UtcNow().SecondsSince(before), 60.0, 1e-6);
    engine::Clock::UseSystemClock();
    EXPECT_GT(engine::Clock::UtcNow().Year(), 2020);
}

}  // namespace
