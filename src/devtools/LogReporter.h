// The in-game log viewer ("Show Reporter" in the developer menu): keeps the last log lines
// with their type, local time and origin from the moment it wakes, and shows them in a
// full-screen list that filters by type and text and copies the line a tester picks.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/app/Log.h"
#include "platform/core/Behaviour.h"

namespace _KavroModules {

class LogReporter : public engine::Behaviour {
public:
    // Lines kept; older ones go first.
    static constexpr size_t kMaxLines = 2000;
    // The three kinds the viewer filters on: errors take exceptions and asserts too.
    enum class Kind { Log = 0, Warning = 1, Error = 2 };

    struct Line {
        Kind kind = Kind::Log;
        std::string message;
        std::string time;
        std::string origin;
    };

    float topOffset = 0;

    bool shown() const { return m_Show; }
    void Show() { m_Show = true; }
    void Hide() { m_Show = false; }

    // A copy: lines may come in from other threads.
    std::deque<Line> lines() const;
    size_t Count(Kind kind) const;
    // The filter: which kinds show, and text the message must contain (any case).
    std::array<bool, 3>& kindsShown() { return m_KindsShown; }
    std::string& filterText() { return m_Filter; }
    // The lines the filter lets through, oldest first (indices into lines()).
    std::vector<size_t> Filtered() const;
    // Picks a line (an index into lines(); anything else picks none).
    void Select(size_t index);
    long selected() const { return m_Selected; }
    // The text Copy puts on the clipboard: "[Warning] 10:00:00 message".
    static std::string CopyText(const Line& line);
    // Copies the picked line; false when none is picked.
    bool CopySelected();
    void Add(const engine::LogMessage& message);
    void Clear();

    void Awake() override;
    void OnDestroy() override;

private:
    void Draw();
    std::deque<Line> m_Lines;
    std::array<size_t, 3> m_Counts{};
    std::array<bool, 3> m_KindsShown{true, true, true};
    std::string m_Filter;
    long m_Selected = -1;
    bool m_Show = false;
    int m_Hook = -1;
    // Messages may be logged from another thread (a stand-in SDK before it hands over).
    mutable std::mutex m_Mutex;
    int m_Panel = 0;
};

}  // namespace _KavroModules
