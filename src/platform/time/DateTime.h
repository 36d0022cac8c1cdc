// A calendar date and time with .NET ticks (100 ns since 0001-01-01 00:00:00) and a kind,
// which is how the saved player record stores its dates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400LL * TicksPerSecond;
    // Ticks of 1970-01-01T00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
    // Ticks of 9999-12-31T23:59:59.9999999, the last moment a date can hold; 0 is the first.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    static constexpr bool InRange(int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_Ticks(ticks), m_Kind(kind) {}
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
    static constexpr DateTime MinValue() { return DateTime(0); }

    int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((m_Ticks / (3600 * TicksPerSecond)) % 24); }
    int Minute() const { return static_cast<int>((m_Ticks / (60 * TicksPerSecond)) % 60); }
    int Second() const { return static_cast<int>((m_Ticks / TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((m_Ticks / 10'000) % 1000); }
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TicksPerDay, m_Kind); }
    int64_t ToUnixSeconds() const { return (m_Ticks - UnixEpochTicks) / TicksPerSecond; }

    DateTime AddTicks(int64_t t) const { return DateTime(m_Ticks + t, m_Kind); }
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // Seconds from `other` to this (this - other).
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(m_Ticks - other.m_Ticks) / TicksPerSecond;
    }

    // ISO 8601 round-trip text: "2026-01-05T23:59:30.1234567", then "Z" for UTC or the local
    // offset ("+01:00") for local times, nothing for unspecified ones.
    std::string ToIsoString() const;
    // Reads what ToIsoString writes, with or without fractions and offset. A time with an
    // offset becomes a local time in the engine clock's zone.
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime& o) const { return m_Ticks <=> o.m_Ticks; }
    bool operator==(const DateTime& o) const { return m_Ticks == o.m_Ticks; }

private:
    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

}  // namespace engine
