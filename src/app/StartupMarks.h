// Moments of the start-up, from the first line of main, for measuring tools (--frame-stats).
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace app {

class StartupMarks {
public:
    using Clock = std::chrono::steady_clock;
    // The start; marks are taken from here on.
    static void Begin();
    // Notes that `what` is done now (from any thread). Only the first mark of a name counts.
    static void Mark(const std::string& what);
    // "scene 120 ms, window 180 ms, ...": each mark's time since the start.
    static std::string Summary();

private:
    static inline std::mutex s_Mutex;
    static inline Clock::time_point s_Start{};
    static inline std::vector<std::pair<std::string, Clock::time_point>> s_Marks;
};

}  // namespace app
