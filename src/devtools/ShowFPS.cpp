// The readout's smoothing and drawing.
#include "devtools/ShowFPS.h"

#include <imgui.h>

#include <cstdio>

#include "platform/devui/ImGuiLayer.h"
#include "platform/input/Screen.h"
#include "platform/time/Time.h"

namespace _KavroModules {

std::string ShowFPS::Text() const {
    char buf[64];
    // The smoothed time is zero until the first sample, and the rate then reads 0 instead of
    // dividing by zero.
    const float fps = m_DeltaTime > 0 ? 1.0f / m_DeltaTime : 0.0f;
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", m_DeltaTime * 1000.0f, fps);
    return buf;
}

void ShowFPS::Awake() {
    // Both lambdas hold this, so the panel must be removed before the object goes; OnDestroy does
    // that.
    m_Panel = engine::devui::ImGuiLayer::AddPanel([this] { return m_Show; }, [this] { Draw(); });
}

void ShowFPS::Update() {
    // Sampling goes on while the readout is hidden, so it shows a settled figure when switched on.
    Sample(engine::Time::unscaledDeltaTime());
}

void ShowFPS::OnDestroy() {
    if (m_Panel) engine::devui::ImGuiLayer::RemovePanel(m_Panel);
    m_Panel = 0;
}

void ShowFPS::Draw() {
    const float h = float(engine::Screen::height());
    const float size = h / 50.0f;
    const std::string text = Text();
    ImDrawList* list = ImGui::GetForegroundDrawList();
    ImFont* font = ImGui::GetFont();
    const ImVec2 at{10, topOffset * h + 10};
    // The outline is a sixteenth of the text size but at least one pixel: a height of 1080 gives
    // size 21.6 and offset 1.35.
    const float o = std::max(1.0f, size / 16.0f);
    for (const ImVec2 d : {ImVec2{-o, -o}, ImVec2{0, -o}, ImVec2{o, -o}, ImVec2{-o, 0},
                           ImVec2{o, 0}, ImVec2{-o, o}, ImVec2{0, o}, ImVec2{o, o}})
        list->AddText(font, size, {at.x + d.x, at.y + d.y}, IM_COL32(0, 0, 0, 255), text.c_str());
    // The white text goes last so that it covers the eight black copies.
    list->AddText(font, size, at, IM_COL32(255, 255, 255, 255), text.c_str());
}

}  // namespace _KavroModules
