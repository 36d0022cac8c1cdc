// Wall-clock settings from the command line and the driver.
#include "app/ClockSetting.h"

#include <gtest/gtest.h>

#include "platform/time/Clock.h"

namespace {

using engine::DateTime;

// Parses civil-time strings with ClockSetting::Parse and checks the UTC instant and offset that
// come back, or that nothing does. The machine's offset is process-wide state in Clock, so it is
// pinned to 120 minutes before the table runs; text without an offset is read with it.
TEST(ClockSettingTest, LocalTimesWithAndWithoutOffsets) {
    engine::Clock::SetLocalOffsetMinutes(120);
    struct Case {
        const char* text;
        std::optional<DateTime> utc;
        int offset;
    };
    // UTC is the local time minus the offset: 23:59:30 at -05:30 gains 330 minutes and becomes
    // 05:29:30 on the next day.
    const Case cases[] = {
        {"2026-01-05T23:59:30+01:00", DateTime::FromCivil(2026, 1, 5, 22, 59, 30), 60},
        {"2026-01-05T23:59:30-05:30", DateTime::FromCivil(2026, 1, 6, 5, 29, 30), -330},
        {"2026-01-05T23:59:30Z", DateTime::FromCivil(2026, 1, 5, 23, 59, 30), 0},
        {"2026-01-05T23:59:30.5", DateTime::FromCivil(2026, 1, 5, 21, 59, 30, 500),
         120},  // the machine's offset
        {"2026-01-05T23:59:30+15:00", std::nullopt, 0},
        {"2026-01-05T23:59:30+1:00", std::nullopt, 0},
        {"2026-13-05T23:59:30", std::nullopt, 0},
        {"2026-01-05", std::nullopt, 0},
        {"yesterday", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto s = app::ClockSetting::Parse(c.text);
        // Stops at a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(s.has_value(), c.utc.has_value()) << c.text;
        if (!s) continue;
        EXPECT_EQ(s->utc.Ticks(), c.utc->Ticks()) << c.text;
        EXPECT_EQ(s->utc.Kind(), engine::DateTimeKind::Utc);
        EXPECT_EQ(s->offsetMinutes, c.offset) << c.text;
    }
    engine::Clock::UseSystemClock();
}

}  // namespace
