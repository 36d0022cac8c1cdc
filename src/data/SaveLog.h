// The process-wide buffer of the recent log messages that the services hub captures and
// writes out with its support mail. Created empty on first use; it keeps the last
// kMaxLogs to kMaxLogs * 2 messages, so that a long session does not grow it without end.
#pragma once

#include <vector>

#include "data/Logs.h"

namespace Kavro {

class SaveLog {
public:
    static constexpr size_t kMaxLogs = 1000;
    static void AddLog(Logs log) {
        auto& b = Buffer();
        if (b.size() >= kMaxLogs * 2) b.erase(b.begin(), b.begin() + kMaxLogs);
        b.push_back(std::move(log));
    }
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
