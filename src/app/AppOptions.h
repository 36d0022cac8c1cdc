// The command line of `domino`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::string dataDir;
    std::optional<uint32_t> seed;
    bool software = false;
};

}  // namespace app
