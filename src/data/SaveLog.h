// The process-wide buffer of log messages that the services hub captures and writes out with
// its support mail. Created empty on first use.
#pragma once

#include <vector>

#include "data/Logs.h"

namespace Kavro {

class SaveLog {
public:
    static void AddLog(Logs log) { Buffer().push_back(std::move(log)); }
    static const std::vector<Logs>& GetLog() { return Buffer(); }
    // Tests start from an empty buffer.
    static void Clear() { Buffer().clear(); }

private:
    static std::vector<Logs>& Buffer() {
        static std::vector<Logs> s_Logs;
        return s_Logs;
    }
};

}  // namespace Kavro
