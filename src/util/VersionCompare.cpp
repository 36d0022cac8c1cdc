// Dotted version comparison.
#include "util/VersionCompare.h"

#include <charconv>

namespace Kavro {

namespace {
long NextPart(std::string_view& s) {
    const size_t dot = s.find('.');
    const std::string_view part = s.substr(0, dot);
    s = dot == std::string_view::npos ? std::string_view{} : s.substr(dot + 1);
    long v = 0;
    const auto res = std::from_chars(part.data(), part.data() + part.size(), v);
    // Only leading digits are read, so "3b" counts as 3, while a number too large for long counts
    // as 0.
    return res.ec == std::errc() ? v : 0;
}
}  // namespace

int VersionCompare::Compare(std::string_view a, std::string_view b) {
    // Runs until both are used up: "1.9" against "1.10" stops at 9 < 10.
    while (!a.empty() || !b.empty()) {
        const long pa = NextPart(a), pb = NextPart(b);
        if (pa != pb) return pa < pb ? -1 : 1;
    }
    return 0;
}

}  // namespace Kavro
