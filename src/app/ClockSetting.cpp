// Reading and applying wall-clock settings.
#include "app/ClockSetting.h"

#include <cctype>

#include "platform/time/Clock.h"

namespace app {

std::optional<ClockSetting> ClockSetting::Parse(std::string_view text) {
    std::string_view local = text;
    std::optional<int> offset;
    if (!local.empty() && local.back() == 'Z') {
        offset = 0;
        // The suffix is removed because DateTime::Parse must see bare local time: a result that
        // carries its own kind is rejected below.
        local.remove_suffix(1);
    } else if (local.size() > 6) {
        const std::string_view tail = local.substr(local.size() - 6);
        const auto digit = [&](size_t i) {
            return std::isdigit(static_cast<unsigned char>(tail[i])) != 0;
        };
        // For "2026-01-05T23:59:30+02:00" the tail is "+02:00", which gives 120 minutes; "-02:00"
        // gives -120. Any other tail stays in the text for DateTime::Parse to judge.
        if ((tail[0] == '+' || tail[0] == '-') && digit(1) && digit(2) && tail[3] == ':' &&
            digit(4) && digit(5)) {
            const int hours = (tail[1] - '0') * 10 + (tail[2] - '0');
            const int minutes = (tail[4] - '0') * 10 + (tail[5] - '0');
            // This lets "+14:30" through, but InRange refuses it later, as 870 minutes exceed the
            // limit of 840.
            if (hours > 14 || minutes > 59) return std::nullopt;
            offset = (hours * 60 + minutes) * (tail[0] == '-' ? -1 : 1);
            local.remove_suffix(6);
        }
    }
    const auto parsed = engine::DateTime::Parse(local);
    // An offset left over in the text was not one of the forms above.
    if (!parsed || parsed->Kind() == engine::DateTimeKind::Utc ||
        parsed->Kind() == engine::DateTimeKind::Local)
        return std::nullopt;
    ClockSetting s;
    s.offsetMinutes = offset.value_or(engine::Clock::LocalOffsetMinutes());
    // Local time minus offset is UTC: 23:59:30 at +02:00 is stored as 21:59:30. The 60LL makes the
    // product 64-bit, since ticks do not fit an int.
    s.utc = engine::DateTime(
        parsed->Ticks() - s.offsetMinutes * 60LL * engine::DateTime::TicksPerSecond,
        engine::DateTimeKind::Utc);
    if (!s.InRange()) return std::nullopt;
    return s;
}

bool ClockSetting::InRange() const {
    if (offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes ||
        !engine::DateTime::InRange(utc.Ticks()))
        return false;
    // Near the first or last representable date, UTC can be valid while the local time is not, so
    // both are tested.
    return engine::DateTime::InRange(utc.Ticks() +
                                     offsetMinutes * 60LL * engine::DateTime::TicksPerSecond);
}

void ClockSetting::Apply() const {
    engine::Clock::SetLocalOffsetMinutes(offsetMinutes);
    engine::Clock::Set(utc, /*followFrames=*/true);
}

}  // namespace app
