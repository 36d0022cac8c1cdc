// The name rule, on UTF-8 code points.
#include "data/PlayerName.h"

#include <cstdint>
#include <vector>

namespace Kavro {

namespace {

// Code points and where each starts; false for malformed UTF-8.
bool Decode(std::string_view s, std::vector<std::pair<char32_t, size_t>>& out) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<uint8_t>(s[i]);
        // The top bits of the first byte give the sequence length; a stray continuation byte, or
        // 0xF8 and above, gives 0 and is refused.
        size_t n = c < 0x80           ? 1
                   : (c >> 5) == 0x6  ? 2
                   : (c >> 4) == 0xE  ? 3
                   : (c >> 3) == 0x1E ? 4
                                      : 0;
        if (n == 0 || i + n > s.size()) return false;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < n; ++k) {
            const auto cc = static_cast<uint8_t>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point for each length, indexed by n: the bytes C0 AF decode to 0x2F,
        // below 0x80, so this overlong form is refused, as are surrogates.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.emplace_back(cp, i);
        i += n;
    }
    return true;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

bool IsBlank(char32_t cp) {
    return cp == ' ' || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200B);
}

}  // namespace

std::optional<std::string> PlayerName::Accept(std::string_view typed, int limit) {
    std::vector<std::pair<char32_t, size_t>> cps;
    if (!Decode(typed, cps)) return std::nullopt;
    // Checked before trimming, so a trailing tab or line break refuses the name instead of being
    // cut off.
    for (const auto& [cp, at] : cps)
        if (IsControl(cp)) return std::nullopt;
    size_t first = 0, last = cps.size();
    while (first < last && IsBlank(cps[first].first)) ++first;
    while (last > first && IsBlank(cps[last - 1].first)) --last;
    if (first == last) return std::nullopt;
    // A limit of 0 or less cuts nothing. The cut can expose a blank: "abc def" at limit 4 gives
    // "abc ", then "abc". The first kept character is not blank, so something remains.
    if (limit > 0 && last - first > static_cast<size_t>(limit)) {
        last = first + static_cast<size_t>(limit);
        while (last > first && IsBlank(cps[last - 1].first)) --last;
    }
    const size_t begin = cps[first].second;
    // Offsets are in bytes while the limit counts code points: the text ends where the next code
    // point starts.
    const size_t end = last < cps.size() ? cps[last].second : typed.size();
    return std::string(typed.substr(begin, end - begin));
}

bool PlayerName::IsValid(std::string_view name, int limit) {
    const auto kept = Accept(name, limit);
    return kept && *kept == name;
}

}  // namespace Kavro
