// Play-day counters sent with every analytics event: "Dx" counts the calendar days on which a
// time refresh succeeded, "Dy" is the day number since installation; both 1 until then.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/time/DateTime.h"

namespace Kavro {

class IDataService;

class RetentionModule {
public:
    static constexpr const char* FIRST_TIME_KEY = "Retention.FirstTime";
    static constexpr const char* LAST_TIME_KEY = "Retention.LastTime";
    static constexpr const char* COUNT_DATE_KEY = "Retention.CountDate";
    static constexpr const char* COUNT_DAY_KEY = "Retention.CountDay";

    // `localNow` gives the trusted local time (the time server's, once there is one).
    RetentionModule(IDataService& dataNormal, std::function<engine::DateTime()> localNow)
        : m_Data(&dataNormal), m_LocalNow(std::move(localNow)) {}

    // Run each time a time refresh succeeds.
    void UpdateTimeNow();
    int32_t GetCountDate() const { return m_CountDate; }
    int32_t GetCountDay() const { return m_CountDay; }

private:
    engine::DateTime ReadTicks(const char* key, engine::DateTime fallback);

    IDataService* m_Data;
    std::function<engine::DateTime()> m_LocalNow;
    engine::DateTime m_FirstTime;
    engine::DateTime m_LastTime;
    int32_t m_CountDate = 1;
    int32_t m_CountDay = 1;
};

}  // namespace Kavro
