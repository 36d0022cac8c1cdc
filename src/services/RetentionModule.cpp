// Play-day counting over the plain store.
#include "services/RetentionModule.h"

#include <charconv>

#include "data/IDataService.h"

namespace Kavro {

// Keeps two play counters in the store and recomputes them on each UpdateTimeNow from the saved
// first and last times. Those times are stored as decimal tick strings, and an empty, partly
// numeric, overflowing or negative one reads as the current time. Each refresh ends by writing
// both counters back.
engine::DateTime RetentionModule::ReadTicks(const char* key, engine::DateTime fallback) {
    const std::string text = m_Data->GetString(key, "");
    int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || ticks < 0)
        return fallback;
    return engine::DateTime(ticks, engine::DateTimeKind::Local);
}

void RetentionModule::UpdateTimeNow() {
    const engine::DateTime now = m_LocalNow();
    if (m_Data->HasKey(FIRST_TIME_KEY)) {
        m_FirstTime = ReadTicks(FIRST_TIME_KEY, now);
        m_LastTime = ReadTicks(LAST_TIME_KEY, now);
    } else {
        m_FirstTime = m_LastTime = now;
        m_Data->SetString(FIRST_TIME_KEY, std::to_string(now.Ticks()));
        m_Data->SetString(LAST_TIME_KEY, std::to_string(now.Ticks()));
    }
    m_CountDate = m_Data->GetInt(COUNT_DATE_KEY, 1);
    m_CountDay = m_Data->GetInt(COUNT_DAY_KEY, 1);
    // On a first run both times equal now, so the count stays at its default of 1.
    if (m_LastTime.Date() != now.Date()) m_CountDate += 1;
    m_Data->SetString(LAST_TIME_KEY, std::to_string(now.Ticks()));
    // Counts whole 24-hour periods, not midnights: 35 hours after the first time gives 35 / 24 + 1
    // = 2. If now is before the first time, the stored number stays.
    if (now >= m_FirstTime) {
        m_CountDay = static_cast<int32_t>((now.Ticks() - m_FirstTime.Ticks()) /
                                          engine::DateTime::TicksPerDay) +
                     1;
    }
    m_Data->SetInt(COUNT_DATE_KEY, m_CountDate);
    m_Data->SetInt(COUNT_DAY_KEY, m_CountDay);
}

}  // namespace Kavro
