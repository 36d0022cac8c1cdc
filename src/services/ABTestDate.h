// One test at one group: the test, its date and the group's version, and the label
// "AB_20240920_v2" that the player record keeps per app version.
#pragma once

#include <cstdint>
#include <string>

namespace Kavro {

struct ABTestConfig;

struct ABTestDate {
    const ABTestConfig* config = nullptr;
    int32_t date = -1;
    int32_t version = 0;
    std::string FullVersion() const;
};

}  // namespace Kavro
