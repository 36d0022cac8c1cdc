// An A/B test as the configuration describes it: the test name "AB_" + yyyymmdd, its groups
// (the test name + "_v" + a number) with integer weights, and what is derived from the names:
// the date, a group's version, and the names of the test's game-side actions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ABTestDate.h"

namespace Kavro {

struct ABTestConfig {
    static constexpr const char* RESULT_PREFIX = "ResultAb";
    static constexpr const char* UPDATE_PREFIX = "UpdateAb";
    std::string KeyName;
    bool IsActive = false;
    bool IsOnlyNewInstall = false;
    bool IsOverride = false;
    std::vector<std::string> ListEventsAB;
    std::vector<int32_t> ListRandomRatio;
    int32_t DefaultValue = 0;
    bool IsForceValue = false;
    int32_t ForceValue = 0;
    std::string platform;
    std::string customResultAction;
    std::string customUpdateAction;
    bool isSemiOverride = false;
    float percentOverride = 0;

    // The last "_"-separated part of KeyName as a number; -1 when it is not one.
    int32_t Date() const;
    // The number after the last "v" of group `abValue`; 0 for a group that has none or that
    // does not exist.
    int32_t GetVersion(int32_t abValue) const;
    ABTestDate GetAbTestDate(int32_t abValue) const;
    std::string GetUpdateAbTestAction() const;
    std::string GetResultAbTestAction() const;
    std::string GetAbTestAction(std::string_view prefix) const;
    // A blank platform on either side matches everything; otherwise equal ignoring case.
    bool IsPlatform(std::string_view platformName) const;
    std::optional<std::string> GetLastAbName() const;
    // An authoring tool: every weight 1, group k named KeyName + "_v" + (first version + k).
    void SetDefaultRatioAndAB();
    // Whether `group` reads KeyName + "_v" + digits, the form the version is taken from.
    bool IsGroupNameValid(std::string_view group) const;
};

// Decimal digits only, at most nine of them (so that they fit an int32).
std::optional<int32_t> ParseAbNumber(std::string_view text);

}  // namespace Kavro
