// A named value handed to an outside SDK stand-in with an event: the types their calls take.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::sdk {

using SdkValue = std::variant<bool, int64_t, double, std::string>;
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;

}  // namespace engine::sdk
