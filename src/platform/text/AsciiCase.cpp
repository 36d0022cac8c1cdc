// ASCII-only case folding: locale-free, so the same on every machine.
#include "platform/text/AsciiCase.h"

namespace engine {

namespace {
char LowerByte(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string AsciiCase::Lower(std::string s) {
    for (char& c : s) c = LowerByte(c);
    return s;
}

bool AsciiCase::Equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerByte(a[i]) != LowerByte(b[i])) return false;
    return true;
}

}  // namespace engine
