// The ISO 8601 text of a time, made once while the time stays the same: logs and analytics
// lines of one frame share a fixed clock's "now", and formatting it each time costs more
// than the rest of the line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.h"

namespace engine {

class IsoTextCache {
public:
    const std::string& Of(const DateTime& time) {
        if (time.Ticks() != m_Ticks || time.Kind() != m_Kind) {
            m_Ticks = time.Ticks();
            m_Kind = time.Kind();
            m_Text = time.ToIsoString();
        }
        return m_Text;
    }

private:
    int64_t m_Ticks = -1;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
    std::string m_Text;
};

}  // namespace engine
