// Capturing log lines and the viewer's list.
#include "devtools/LogReporter.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cctype>

#include "platform/devui/ImGuiLayer.h"
#include "platform/input/Screen.h"
#include "platform/text/AsciiCase.h"

namespace _KavroModules {

namespace {
// Collects log messages through a hook into a bounded list and shows them in a panel with filters,
// selection and copying. The hook calls Add, and m_Mutex guards the lines, counts and selection it
// touches. Draw works on copies taken from Filtered and lines, so the lock is not held while
// widgets are submitted. Awake registers the hook and the panel, and OnDestroy must remove both.
// This table is indexed by Kind, so its order must match that enum.
const char* const kNames[] = {"Log", "Warning", "Error"};

LogReporter::Kind KindOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Log:
            return LogReporter::Kind::Log;
        case engine::LogType::Warning:
            return LogReporter::Kind::Warning;
        // Every type other than Log and Warning is counted and coloured as an error.
        default:
            return LogReporter::Kind::Error;
    }
}

// "2026-01-05T10:00:00.1234567+01:00" to "10:00:00".
std::string ClockTime(const std::string& iso) {
    // Text without a "T" is returned whole.
    const size_t t = iso.find('T');
    return t == std::string::npos ? iso : iso.substr(t + 1, 8);
}

ImVec4 KindColour(LogReporter::Kind kind) {
    switch (kind) {
        case LogReporter::Kind::Log:
            return {0.9f, 0.9f, 0.9f, 1};
        case LogReporter::Kind::Warning:
            return {1.0f, 0.85f, 0.3f, 1};
        default:
            return {1.0f, 0.45f, 0.4f, 1};
    }
}
}  // namespace

// Returns a copy, so the caller can walk it while new lines arrive.
std::deque<LogReporter::Line> LogReporter::lines() const {
    std::lock_guard lock(m_Mutex);
    return m_Lines;
}

size_t LogReporter::Count(Kind kind) const {
    std::lock_guard lock(m_Mutex);
    return m_Counts[size_t(kind)];
}

void LogReporter::Select(size_t index) {
    std::lock_guard lock(m_Mutex);
    // An index past the end clears the selection; -1 stands for none.
    m_Selected = index < m_Lines.size() ? long(index) : -1;
}

// Gives positions in m_Lines, not the lines themselves, so they hold only until lines are dropped
// or cleared. A line must have its kind ticked and contain the filter text, ignoring ASCII case;
// an empty filter lets all texts through.
std::vector<size_t> LogReporter::Filtered() const {
    std::lock_guard lock(m_Mutex);
    const std::string needle = engine::AsciiCase::Lower(m_Filter);
    std::vector<size_t> out;
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        const Line& line = m_Lines[i];
        if (!m_KindsShown[size_t(line.kind)]) continue;
        if (!needle.empty() &&
            engine::AsciiCase::Lower(line.message).find(needle) == std::string::npos)
            continue;
        out.push_back(i);
    }
    return out;
}

std::string LogReporter::CopyText(const Line& line) {
    return "[" + std::string(kNames[size_t(line.kind)]) + "] " + line.time + " " + line.message;
}

bool LogReporter::CopySelected() {
    std::string text;
    {
        // The text is built under the lock, and the clipboard is called only after this block has
        // released it.
        std::lock_guard lock(m_Mutex);
        if (m_Selected < 0 || size_t(m_Selected) >= m_Lines.size()) return false;
        text = CopyText(m_Lines[size_t(m_Selected)]);
    }
    engine::devui::ImGuiLayer::Copy(text);
    return true;
}

void LogReporter::Add(const engine::LogMessage& message) {
    std::lock_guard lock(m_Mutex);
    Line line{KindOf(message.type), message.condition, ClockTime(message.localTime),
              message.stackTrace};
    ++m_Counts[size_t(line.kind)];
    m_Lines.push_back(std::move(line));
    if (m_Lines.size() > kMaxLines) {
        // Dropping the oldest line takes it out of its kind's count and moves the others down one,
        // so the selection moves too: 5 becomes 4, and 0 becomes -1 because the selected line is
        // gone.
        --m_Counts[size_t(m_Lines.front().kind)];
        m_Lines.pop_front();
        if (m_Selected >= 0) --m_Selected;
    }
}

void LogReporter::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Lines.clear();
    // The counts must be reset together with the lines, as they tally what the list holds. The
    // filter and the ticked kinds stay.
    m_Counts = {};
    m_Selected = -1;
}

void LogReporter::Awake() {
    // Both registrations capture `this`; their ids are kept so that OnDestroy can take them back.
    m_Hook = engine::Log::AddHook([this](const engine::LogMessage& m) { Add(m); });
    m_Panel = engine::devui::ImGuiLayer::AddPanel([this] { return m_Show; }, [this] { Draw(); });
}

void LogReporter::OnDestroy() {
    // The two ids mark "none" differently: -1 for the hook, 0 for the panel.
    if (m_Hook >= 0) engine::Log::RemoveHook(m_Hook);
    m_Hook = -1;
    if (m_Panel) engine::devui::ImGuiLayer::RemovePanel(m_Panel);
    m_Panel = 0;
}

void LogReporter::Draw() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const float top = topOffset * h;
    const float bh = 2.0f * ImGui::GetFontSize();
    ImGui::SetNextWindowPos({0, top});
    ImGui::SetNextWindowSize({w, h - top});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.05f, 0.05f, 0.07f, 0.94f));
    ImGui::Begin(
        "##log-viewer", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    ImGui::PopStyleColor();
    if (ImGui::Button("Close", {bh * 2.5f, bh})) m_Show = false;
    ImGui::SameLine();
    if (ImGui::Button("Clear", {bh * 2.5f, bh})) Clear();
    ImGui::SameLine();
    {
        std::lock_guard lock(m_Mutex);
        // Keeps the selection within the list; with no lines left it becomes -1. The block ends
        // the lock before the calls below, which take it themselves.
        m_Selected = std::min<long>(m_Selected, long(m_Lines.size()) - 1);
    }
    // Fixed once per frame, so the room reserved for the details and the test that draws them
    // agree even when a click below changes the selection.
    const bool canCopy = selected() >= 0;
    ImGui::BeginDisabled(!canCopy);
    if (ImGui::Button("Copy", {bh * 2.5f, bh})) CopySelected();
    ImGui::EndDisabled();
    for (size_t k = 0; k < 3; ++k) {
        const std::string label =
            std::string(kNames[k]) + " (" + std::to_string(Count(Kind(k))) + ")";
        ImGui::Checkbox(label.c_str(), &m_KindsShown[k]);
        if (k < 2) ImGui::SameLine();
    }
    ImGui::SetNextItemWidth(w - 40);
    ImGui::InputTextWithHint("##log-filter", "Filter", &m_Filter);

    const std::vector<size_t> shownLines = Filtered();
    const std::deque<Line> all = lines();
    const float detail = canCopy ? 4.5f * ImGui::GetTextLineHeightWithSpacing() : 0.0f;
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 0.05f * w);
    // A negative height means all the remaining space less that amount, which leaves 4.5 text
    // lines for the details, or nothing without a selection.
    ImGui::BeginChild("##log-lines", {0, -detail}, true);
    ImGuiListClipper clipper;
    // Only the rows in view are submitted, so a long list stays cheap. The clipper relies on rows
    // of equal height.
    clipper.Begin(int(shownLines.size()));
    while (clipper.Step()) {
        for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
            const size_t index = shownLines[size_t(r)];
            const Line& line = all[index];
            // The index makes the ids differ, so repeated identical messages can be selected
            // separately.
            ImGui::PushID(int(index));
            ImGui::PushStyleColor(ImGuiCol_Text, KindColour(line.kind));
            const std::string text = line.time + "  " + line.message;
            if (ImGui::Selectable(text.c_str(), long(index) == selected())) Select(index);
            ImGui::PopStyleColor();
            ImGui::PopID();
        }
    }
    // New lines keep the list at its end while the tester has not scrolled up.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    ImGui::PopStyleVar();
    if (canCopy) {
        const long s = selected();
        // Checked against this frame's copy, as the selection may have changed since it was taken.
        if (s >= 0 && size_t(s) < all.size()) {
            const Line& line = all[size_t(s)];
            ImGui::TextColored(KindColour(line.kind), "[%s] %s", kNames[size_t(line.kind)],
                               line.time.c_str());
            // Passed through "%s" so that percent signs in a message are not read as format codes.
            ImGui::TextWrapped("%s", line.message.c_str());
            ImGui::TextDisabled("%s", line.origin.c_str());
        }
    }
    ImGui::End();
}

}  // namespace _KavroModules
