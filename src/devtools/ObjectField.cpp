// Parsing and showing field values.
#include "devtools/ObjectField.h"
#include "platform/text/AsciiCase.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace _KavroModules {

namespace {
// Gives a view into the caller's text, so nothing is copied. Blank input gives an empty view,
// which Parse then refuses for flags and numbers alike.
std::string_view Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

template <typename N>
std::optional<ObjectField::Value> Number(std::string_view t, const char* kind, std::string& error) {
    N n{};
    const char* end = t.data() + t.size();
    // from_chars ignores the locale and takes no leading plus sign, so "+5" is refused.
    const auto [ptr, ec] = std::from_chars(t.data(), end, n);
    // A partial read counts as a failure: "12abc" stops after the 2 and "1.5" read as a whole
    // number stops at the point, so ptr falls short of end.
    if (t.empty() || ec == std::errc::invalid_argument || ptr != end) {
        error = "\"" + std::string(t) + "\" is not " + kind;
        return std::nullopt;
    }
    if (ec == std::errc::result_out_of_range) {
        error = "\"" + std::string(t) + "\" is out of range for " + kind;
        return std::nullopt;
    }
    // from_chars accepts "inf" and "nan" for floating types, so they have to be turned away here.
    if constexpr (std::is_floating_point_v<N>) {
        if (!std::isfinite(n)) {
            error = "\"" + std::string(t) + "\" is not a finite number";
            return std::nullopt;
        }
    }
    return ObjectField::Value(n);
}
}  // namespace

std::optional<ObjectField::Value> ObjectField::Parse(const Value& like, std::string_view text,
                                                     std::string& error) {
    error.clear();
    // Text leaves before the trim, so its blanks are kept and an empty string is a valid value.
    if (std::holds_alternative<std::string>(like)) return Value(std::string(text));
    const std::string_view t = Trim(text);
    // The case numbers are positions in the Value variant, so reordering its types means
    // renumbering here. Text has already returned, which leaves double as the default.
    switch (like.index()) {
        case 0:
            if (engine::AsciiCase::Equal(t, "true") || t == "1") return Value(true);
            if (engine::AsciiCase::Equal(t, "false") || t == "0") return Value(false);
            error = "\"" + std::string(t) + "\" is not true or false";
            return std::nullopt;
        case 1:
            return Number<int32_t>(t, "a 32-bit whole number", error);
        case 2:
            return Number<int64_t>(t, "a 64-bit whole number", error);
        case 3:
            return Number<float>(t, "a number", error);
        default:
            return Number<double>(t, "a number", error);
    }
}

std::string ObjectField::Format(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Without this branch a flag would reach to_string and show as 1 or 0.
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_floating_point_v<V>) {
                char buf[64];
                // %g keeps six significant digits: 1234567 shows as 1.23457e+06, so parsing the
                // shown text again can give a different value.
                std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
                return buf;
            } else {
                return std::to_string(v);
            }
        },
        value);
}

}  // namespace _KavroModules
