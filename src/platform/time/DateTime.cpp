// Civil calendar arithmetic over .NET ticks, and ISO 8601 text.
#include "platform/time/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/time/Clock.h"

namespace engine {

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Splits off 400-year eras of 146097 days each; the `- 399` makes the division round down for
    // negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March = 0 to February = 11, and (153 * month + 2) / 5 is the number of days
    // before that month: 31 for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4 and doe
    // 135080 give 584388 + 135080 - 719468 = 0.
    const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

struct Civil {
    int y;
    unsigned m, d;
};

Civil CivilFromDays(int64_t daysSince0001) {
    // The inverse of DaysFromCivil, again counting from 0000-03-01. Day 0 gives z = 306, so yoe =
    // 0, doy = 306, mp = 10, d = 1 and m = 1, and the year moves up to 1: 0001-01-01.
    int64_t z = daysSince0001 - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365; the era's last day, 146096, becomes 145999
    // and so stays in year 399 instead of reaching 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

}  // namespace

// Nothing is range-checked here. Time parts simply add up, so hour 24 is midnight of the next day,
// but the month must be 1 to 12 for the day formula to hold.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond, DateTimeKind kind) {
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const int64_t secs = days * 86400 + hour * 3600LL + minute * 60LL + second;
    return DateTime(secs * TicksPerSecond + millisecond * 10'000LL, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    return DateTime(UnixEpochTicks + seconds * TicksPerSecond, kind);
}

int DateTime::Year() const {
    return CivilFromDays(m_Ticks / TicksPerDay).y;
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(m_Ticks / TicksPerDay).m);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(m_Ticks / TicksPerDay).d);
}
int DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, so adding 1 makes Sunday 0.
    return static_cast<int>((m_Ticks / TicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    const Civil c = CivilFromDays(m_Ticks / TicksPerDay);
    return static_cast<int>(m_Ticks / TicksPerDay - DaysFromCivil(c.y, 1, 1)) + 1;
}

// Rounds to the nearest tick, where a plain cast would cut towards zero.
DateTime DateTime::AddSeconds(double s) const {
    return DateTime(m_Ticks + static_cast<int64_t>(std::llround(s * TicksPerSecond)), m_Kind);
}

std::string DateTime::ToIsoString() const {
    const Civil c = CivilFromDays(m_Ticks / TicksPerDay);
    char buf[64];
    // The fraction is padded to seven digits because its position carries the value: 5 ms is 50000
    // ticks, written "0050000".
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", c.y, c.m, c.d, Hour(),
                  Minute(), Second(), static_cast<long long>(m_Ticks % TicksPerSecond));
    std::string out = buf;
    if (m_Kind == DateTimeKind::Utc) {
        out += "Z";
    } else if (m_Kind == DateTimeKind::Local) {
        const int off = Clock::LocalOffsetMinutes();
        // The sign is written apart from the absolute value: -330 gives "-05:30", and -30 keeps
        // its minus although the hour is 00.
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", off < 0 ? '-' : '+', std::abs(off) / 60,
                      std::abs(off) % 60);
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view t) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const std::string text(t);
    int consumed = 0;
    // %n is not counted in sscanf's result, so six means all fields were read, and `consumed`
    // tells where the suffix starts.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s,
                    &consumed) != 6)
        return std::nullopt;
    // Second 60 is let through and rolls over: 23:59:60 becomes 00:00:00 of the next day.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1)
        return std::nullopt;
    size_t pos = static_cast<size_t>(consumed);
    int64_t frac = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            // Digits after the seventh are below one tick and are dropped, but still stepped over
            // so that the suffix is found.
            if (digits < 7) {
                frac = frac * 10 + (text[pos] - '0');
                ++digits;
            }
            ++pos;
        }
        // Scales a short fraction to ticks: ".5" becomes 5000000.
        for (; digits < 7; ++digits) frac *= 10;
    }
    DateTime base = FromCivil(y, mo, d, h, mi, s).AddTicks(frac);
    if (pos == text.size()) return base;
    if (text[pos] == 'Z' && pos + 1 == text.size())
        return DateTime(base.Ticks(), DateTimeKind::Utc);
    if ((text[pos] == '+' || text[pos] == '-') && text.size() - pos == 6 && text[pos + 3] == ':') {
        const int oh = std::atoi(text.substr(pos + 1, 2).c_str());
        const int om = std::atoi(text.substr(pos + 4, 2).c_str());
        const int off = (oh * 60 + om) * (text[pos] == '-' ? -1 : 1);
        // "12:00:00+02:00" is 10:00 in UTC; with a clock offset of 60 minutes the result is 11:00
        // local.
        const int64_t utc = base.Ticks() - off * 60LL * TicksPerSecond;
        return DateTime(utc + Clock::LocalOffsetMinutes() * 60LL * TicksPerSecond,
                        DateTimeKind::Local);
    }
    return std::nullopt;
}

}  // namespace engine
