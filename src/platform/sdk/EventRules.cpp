// Name and parameter rules of the analytics stand-ins.
#include "platform/sdk/EventRules.h"

#include <cctype>

namespace engine::sdk {

// Checks names and filters parameter lists against the limits held in the struct's fields.
// CheckName runs its tests in a fixed order and returns the reason for the first one that fails,
// so an empty result means the name is acceptable. Clean puts each parameter name through
// CheckName and builds a new list in the input order, appending a sentence to `notes` for whatever
// it drops or cuts. The input list and the rules stay untouched.
std::string EventRules::CheckName(std::string_view name) const {
    if (name.empty()) return "empty name";
    if (name.size() > maxNameLength)
        return "longer than " + std::to_string(maxNameLength) + " characters";
    // front() relies on the empty test above. The cast is needed because the ctype functions are
    // undefined for negative char values.
    const auto first = static_cast<unsigned char>(name.front());
    if (mustStartWithLetter ? !std::isalpha(first) : !std::isalnum(first))
        return mustStartWithLetter ? "does not start with a letter"
                                   : "does not start with a letter or a digit";
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // The 0x80 bound keeps bytes of multi-byte characters out, whatever isalnum says of them
        // in the current locale.
        const bool ok = (c < 0x80 && std::isalnum(c)) || c == '_' ||
                        (allowSpaceAndHyphen && (c == ' ' || c == '-'));
        if (!ok) return "has a character other than letters, digits and \"_\"";
    }
    for (const std::string& prefix : reservedPrefixes)
        if (name.starts_with(prefix)) return "starts with the reserved \"" + prefix + "\"";
    return {};
}

SdkParameters EventRules::Clean(const SdkParameters& params, std::string& notes) const {
    SdkParameters out;
    out.reserve(params.size());
    for (const auto& [name, value] : params) {
        if (const std::string why = CheckName(name); !why.empty()) {
            notes += "parameter \"" + name + "\" dropped: " + why + "; ";
            continue;
        }
        // Counts the parameters kept so far, not those read, so one dropped for its name takes no
        // place.
        if (out.size() == maxParameters) {
            notes += "parameter \"" + name + "\" dropped: more than " +
                     std::to_string(maxParameters) + "; ";
            continue;
        }
        if (const auto* text = std::get_if<std::string>(&value);
            text && text->size() > maxTextLength) {
            notes += "parameter \"" + name + "\" cut to " + std::to_string(maxTextLength) +
                     " characters; ";
            out.emplace_back(name, text->substr(0, maxTextLength));
            continue;
        }
        out.emplace_back(name, value);
    }
    return out;
}

}  // namespace engine::sdk
