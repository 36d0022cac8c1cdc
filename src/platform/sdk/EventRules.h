// What an analytics service accepts as event and parameter names, and how many parameters and
// how long a text value: the stand-ins refuse what the real services would drop on their side,
// so that a name the game gets wrong shows on the desktop too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/SdkParameter.h"

namespace engine::sdk {

struct EventRules {
    size_t maxNameLength = 40;
    bool allowSpaceAndHyphen = false;  // besides letters, digits and "_"
    bool mustStartWithLetter = true;   // else a letter or a digit
    std::vector<std::string> reservedPrefixes;
    size_t maxParameters = 25;
    size_t maxTextLength = 100;  // longer text values are cut to this

    // Empty when `name` is acceptable, else why not.
    std::string CheckName(std::string_view name) const;
    // Drops parameters with bad names and those past the limit, cuts long text; says what it
    // did in `notes` (empty when nothing).
    SdkParameters Clean(const SdkParameters& params, std::string& notes) const;
};

}  // namespace engine::sdk
