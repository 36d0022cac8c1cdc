// Moments of the start-up.
#include "app/StartupMarks.h"

#include <algorithm>
#include <cstdio>

namespace app {

// Keeps one start time and a list of named moments, and prints each as milliseconds since that
// start. A single mutex guards both; Begin must come first, as it empties the list.
void StartupMarks::Begin() {
    std::lock_guard lock(s_Mutex);
    s_Start = Clock::now();
    s_Marks.clear();
}

void StartupMarks::Mark(const std::string& what) {
    // Read before locking, so waiting for another thread does not inflate the time.
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(s_Mutex);
    if (std::any_of(s_Marks.begin(), s_Marks.end(), [&](const auto& m) { return m.first == what; }))
        return;
    s_Marks.emplace_back(what, now);
}

std::string StartupMarks::Summary() {
    std::lock_guard lock(s_Mutex);
    std::string out;
    for (const auto& [what, at] : s_Marks) {
        char line[96];
        std::snprintf(line, sizeof line, "%s%s %.0f ms", out.empty() ? "" : ", ", what.c_str(),
                      std::chrono::duration<double, std::milli>(at - s_Start).count());
        out += line;
    }
    return out;
}

}  // namespace app
