// Compares dotted version strings ("1.10.2" is newer than "1.9").
#pragma once

#include <string_view>

namespace Kavro {

class VersionCompare {
public:
    // Negative when a is older than b, zero when equal, positive when newer. Missing parts
    // count as 0; a part that is not a number compares as 0.
    static int Compare(std::string_view a, std::string_view b);
};

}  // namespace Kavro
