// What an A/B test's names say: date, group versions, action names, platform match.
#include "services/ABTestConfig.h"
#include "platform/text/AsciiCase.h"

#include <cctype>

namespace Kavro {

// Reads the facts of an A/B test out of its names. The date comes from the end of the test name
// and a version from the end of a group name, both through ParseAbNumber, which refuses signs,
// spaces and anything over nine digits. Dates and versions then form the labels and action names
// that the controller looks up.
std::optional<int32_t> ParseAbNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Test "AB_20240920" with version 2 gives "AB_20240920_v2"; without a config only "_v" and the
// number remain.
std::string ABTestDate::FullVersion() const {
    return (config ? config->KeyName : std::string()) + "_v" + std::to_string(version);
}

int32_t ABTestConfig::Date() const {
    const size_t cut = KeyName.rfind('_');
    const std::string_view last = cut == std::string::npos
                                      ? std::string_view(KeyName)
                                      : std::string_view(KeyName).substr(cut + 1);
    // The fallback -1 is below every parsed number, so an undated test compares as older than a
    // dated one.
    return ParseAbNumber(last).value_or(-1);
}

int32_t ABTestConfig::GetVersion(int32_t abValue) const {
    if (abValue < 0 || static_cast<size_t>(abValue) >= ListEventsAB.size()) return 0;
    const std::string& name = ListEventsAB[static_cast<size_t>(abValue)];
    const size_t cut = name.rfind('v');
    if (cut == std::string::npos) return 0;
    // "AB_20240920_v3" gives 3, while a tail such as "v3b" gives 0, the same as a real version 0.
    return ParseAbNumber(std::string_view(name).substr(cut + 1)).value_or(0);
}

ABTestDate ABTestConfig::GetAbTestDate(int32_t abValue) const {
    // The result points to this config, which must outlive it.
    return {this, Date(), GetVersion(abValue)};
}

namespace {
bool Blank(const std::string& s) {
    // An empty string counts as blank. The cast is needed because isspace is undefined for
    // negative char values.
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::string ABTestConfig::GetUpdateAbTestAction() const {
    return Blank(customUpdateAction) ? UPDATE_PREFIX + std::to_string(Date()) : customUpdateAction;
}

std::string ABTestConfig::GetResultAbTestAction() const {
    return Blank(customResultAction) ? RESULT_PREFIX + std::to_string(Date()) : customResultAction;
}

std::string ABTestConfig::GetAbTestAction(std::string_view prefix) const {
    // Any prefix other than UPDATE_PREFIX selects the result action.
    return prefix == UPDATE_PREFIX ? GetUpdateAbTestAction() : GetResultAbTestAction();
}

bool ABTestConfig::IsPlatform(std::string_view platformName) const {
    if (Blank(std::string(platformName)) || Blank(platform)) return true;
    return engine::AsciiCase::Equal(platform, platformName);
}

std::optional<std::string> ABTestConfig::GetLastAbName() const {
    if (ListEventsAB.empty()) return std::nullopt;
    return ListEventsAB.back();
}

void ABTestConfig::SetDefaultRatioAndAB() {
    ListRandomRatio.assign(ListEventsAB.size(), 1);
    if (ListEventsAB.empty()) return;
    // Group 0 keeps its name and sets the base: if it ends in "v3", the next groups get 4 and 5.
    const int32_t first = GetVersion(0);
    for (size_t k = 1; k < ListEventsAB.size(); ++k)
        ListEventsAB[k] = KeyName + "_v" + std::to_string(first + static_cast<int32_t>(k));
}

bool ABTestConfig::IsGroupNameValid(std::string_view group) const {
    const std::string head = KeyName + "_v";
    if (group.size() <= head.size() || group.substr(0, head.size()) != head) return false;
    return ParseAbNumber(group.substr(head.size())).has_value();
}

}  // namespace Kavro
