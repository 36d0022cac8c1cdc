// Case folding for the ASCII words that settings, ids and commands are made of ("iOS", "Gold").
#pragma once

#include <string>
#include <string_view>

namespace engine {

class AsciiCase {
public:
    // `s` with A-Z lowered; every other byte (UTF-8 included) is kept as it is.
    static std::string Lower(std::string s);
    // True when `a` and `b` differ at most in the case of A-Z.
    static bool Equal(std::string_view a, std::string_view b);
};

}  // namespace engine
