// What a player's name may be: trimmed of surrounding blanks, not empty, at most a limit of
// characters, valid UTF-8 without control characters (a name shows on screens and in mail).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kavro {

class PlayerName {
public:
    static constexpr int MAX_LENGTH = 16;

    // The name to keep for what was typed, or nullopt when it must be refused; a name longer
    // than `limit` characters is cut to it.
    static std::optional<std::string> Accept(std::string_view typed, int limit = MAX_LENGTH);
    // Whether a stored name is one that Accept would keep unchanged.
    static bool IsValid(std::string_view name, int limit = MAX_LENGTH);
};

}  // namespace Kavro
