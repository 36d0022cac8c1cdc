// The developer menu and its password screen, drawn in immediate mode (Dear ImGui) and sized
// from the screen: rows 1.2 button heights apart, inputs laid out right to left ending where
// their button starts, a dropdown list of at most ten rows under its button.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "devtools/CheatCode.h"
#include "platform/input/Screen.h"
#include "platform/sdk/MediationSdk.h"

namespace _KavroModules {

namespace {
// Draws, each frame, the password screen or the menu as m_ShowCheatCodeState asks, then the
// mediation debugger if it is on. As widgets are drawn, their screen rectangles are recorded in
// m_Shown, which starts empty each frame. Presses of entry buttons and of the menu's Close are
// queued in m_Deferred, while typed text, dropdown choices and the debugger's Close change their
// state at once. The menu works from one list of visible entries taken at its start, places rows
// by index, and leaves an open dropdown list to the end, where it gets its own window under the
// rectangle its row recorded.
constexpr ImGuiWindowFlags kOverlay = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                      ImGuiWindowFlags_NoSavedSettings |
                                      ImGuiWindowFlags_NoBringToFrontOnFocus;

// Measures the item submitted last, in screen pixels, so it must be called straight after the
// widget it is meant for and before any other item.
engine::Rect ItemRect() {
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

float TextWidth(const std::string& s) {
    return ImGui::CalcTextSize(s.c_str()).x;
}

// Begin reads the padding, border and background as it opens the window, so they are pushed before
// it and popped right after, which keeps them from child windows opened inside. The caller must
// close the window with ImGui::End.
void FullScreenWindow(const char* name, float alpha) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({float(engine::Screen::width()), float(engine::Screen::height())});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, alpha));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin(name, nullptr, kOverlay);
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
}
}  // namespace

void CheatCode::DrawGUI() {
    m_Drawing = true;
    // Reset first, so a widget that is not drawn this frame leaves an empty rectangle instead of
    // last frame's.
    m_Shown = {};
    if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput)
        DrawPassword();
    else if (m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode)
        DrawMenu();
    if (m_ShowMediationDebugger) DrawMediationDebugger();
    m_Drawing = false;
}

void CheatCode::DrawMediationDebugger() {
    using engine::sdk::MediationSdk;
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // On a 1000 by 2000 screen this is a window 900 by 900 with its corner at (50, 400).
    ImGui::SetNextWindowPos({w * 0.05f, h * 0.2f});
    ImGui::SetNextWindowSize({w * 0.9f, h * 0.45f});
    ImGui::Begin("Mediation debugger", nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoResize);
    // Focusing every frame keeps this window in front; the full-screen windows carry
    // NoBringToFrontOnFocus and so do not rise over it when touched.
    ImGui::SetWindowFocus();
    const auto& settings = MediationSdk::settings();
    ImGui::Text("SDK: %s", MediationSdk::IsInitialized() ? "initialised" : "not started");
    ImGui::Text("Banner: %s", MediationSdk::IsBannerVisible() ? "showing" : "hidden");
    ImGui::Text("Ad requests: %lld", static_cast<long long>(MediationSdk::loadRequests()));
    ImGui::Text("Impressions: %lld", static_cast<long long>(MediationSdk::impressions()));
    ImGui::Text("Fill rate: %.0f %%", double(settings.fillRate) * 100.0);
    ImGui::Text("Showing: %s", MediationSdk::showing().active ? "an ad" : "nothing");
    if (ImGui::Button("Close", {ButtonWidth() / 2, ButtonHeight()}))
        m_ShowMediationDebugger = false;
    m_Shown.debuggerClose = ItemRect();
    ImGui::End();
}

void CheatCode::DrawPassword() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const float offset = topOffset * h;
    FullScreenWindow("##password-screen", 0.0f);
    // Taps on the lower three quarters land here and nowhere else.
    ImGui::SetCursorPos({0, 0.25f * h});
    ImGui::InvisibleButton("##password-block", {w, 0.75f * h});
    // The caption sits one text line above the field, which starts 50 pixels below the offset.
    ImGui::SetCursorPos({w / 4, offset + 50 - ImGui::GetTextLineHeightWithSpacing()});
    ImGui::TextUnformatted("Today's code");
    ImGui::SetCursorPos({w / 4, offset + 50});
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.1f, 0.1f, 0.12f, 0.95f));
    ImGui::InputTextMultiline("##password", &m_PasswordInputEditString, {w / 2, 300});
    ImGui::PopStyleColor();
    m_Shown.passwordField = ItemRect();
    // Below the field: its top at 50, its height of 300 and a gap of 10. A change to the field's
    // height must be repeated here.
    ImGui::SetCursorPos({w / 4, offset + 50 + 300 + 10});
    // The text is compared every frame; the button is there because testers look for one.
    ImGui::Button("Send", {ButtonWidth(), ButtonHeight()});
    m_Shown.send = ItemRect();
    ImGui::End();
}

void CheatCode::DrawMenu() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const float offset = topOffset * h;
    const float bw = ButtonWidth(), bh = ButtonHeight();
    const float row = 1.2f * bh;
    const std::vector<Entry> visible = VisibleEntries();
    FullScreenWindow("##cheat-menu", 0.5f);

    ImGui::SetCursorPos({20, offset + 20});
    // Queued, not run here, so the state does not change while the rest of the menu is still being
    // drawn.
    if (ImGui::Button("Close", {bw / 2, bh}))
        m_Deferred.push_back([this] { SetCheatCodeState(ShowCheatCodeState::Hide); });
    m_Shown.close = ItemRect();
    // Centres the field on the Close button: with a button 80 high and a frame 40 high it starts
    // 20 lower than the button.
    const float fieldY = offset + 20 + (bh - ImGui::GetFrameHeight()) / 2;
    // The caption starts 150 to the left of the field. Adding the frame padding puts its text
    // level with the text inside the field.
    ImGui::SetCursorPos({w - 320 - 150, fieldY + ImGui::GetStyle().FramePadding.y});
    ImGui::TextUnformatted("Search");
    ImGui::SetCursorPos({w - 320, fieldY});
    ImGui::SetNextItemWidth(300);
    ImGui::InputText("##search", &m_InputSearchString);
    m_Shown.search = ItemRect();

    // The list: the lower 90 % of the screen, its scroll bar 5 % of the width.
    ImGui::SetCursorPos({0, 0.1f * h});
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 0.05f * w);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
    ImGui::BeginChild("##entries", {w, 0.9f * h}, false, ImGuiWindowFlags_NoSavedSettings);
    const ImVec2 viewMin = ImGui::GetWindowPos();
    m_Shown.scrollView = {viewMin.x, viewMin.y, w, 0.9f * h};
    if (!m_ScrollTarget.empty()) {
        // Scrolls so that the target row lies about 30 % of the screen height below the list's
        // top: row 10 with rows of 120 on a screen 2000 high gives 1200 - 600 = 600. Early rows
        // are held at 0, and if two entries share the text, the later one wins.
        for (size_t i = 0; i < visible.size(); ++i)
            if (visible[i]->buttonText == m_ScrollTarget)
                ImGui::SetScrollY(std::max(0.0f, float(i) * row - 0.3f * h));
        // Cleared even when nothing matched, so the request acts once and the tester can scroll
        // freely afterwards.
        m_ScrollTarget.clear();
    }

    const DropdownParam* openList = nullptr;
    Entry openEntry;
    for (size_t i = 0; i < visible.size(); ++i) {
        const Entry& e = visible[i];
        const float y = 10 + float(i) * row;
        Shown shown;
        shown.text = e->buttonText;
        // The row's index goes into the widget ids, so that "##value" fields and buttons with
        // equal texts in different rows stay separate widgets.
        ImGui::PushID(int(i));
        // Holds its own copy of the entry handle, because `visible` is local to this call and a
        // reference into it would dangle in the queue.
        auto press = [this, e] {
            if (e->action) e->action(*e);
        };
        auto button = [&](float x) {
            ImGui::SetCursorPos({x, y});
            // At least the standard width, otherwise the text plus a quarter of the button height
            // on each side: a text of 300 with a height of 80 gives 340.
            const float width = std::max(bw, TextWidth(e->buttonText) + 2 * bh / 4);
            if (ImGui::Button(e->buttonText.c_str(), {width, bh})) m_Deferred.push_back(press);
            shown.button = ItemRect();
            // A button scrolled out of view gets an empty rectangle, so m_Shown does not point at
            // a place where it cannot be seen.
            if (!ImGui::IsItemVisible()) shown.button = {};
        };
        // Why the last press changed nothing: small wrapped red text in the row's free part.
        auto message = [&](float x, float until) {
            if (e->message.empty() || until <= x) return;
            const ImVec2 origin = ImGui::GetWindowPos();
            const float scroll = ImGui::GetScrollY();
            // The draw list takes screen positions, while y counts from the top of the scrolled
            // content. With the list at 200, a row at 610 and a scroll of 500, the text starts at
            // 310.
            const ImVec2 a{origin.x + x, origin.y + y - scroll};
            const ImVec2 b{origin.x + until, a.y + bh};
            ImDrawList* list = ImGui::GetWindowDrawList();
            // The last argument intersects this with the list's own clipping, so a message on a
            // half-scrolled row cannot spill outside the list.
            list->PushClipRect(a, b, true);
            list->AddText(ImGui::GetFont(), 0.6f * ImGui::GetFontSize(), {a.x, a.y + 2},
                          IM_COL32(255, 120, 100, 255), e->message.c_str(), nullptr, until - x);
            list->PopClipRect();
        };
        switch (e->type) {
            case CheatCodeType::Button: {
                button(10);
                message(10 + shown.button.width + 20, w * 0.95f);
                break;
            }
            case CheatCodeType::ButtonWithInputText: {
                const size_t count = e->inputParams.size();
                // The button starts after two thirds of the width when there are several inputs,
                // otherwise after half: 730 or 550 on a screen 1080 wide.
                const float x = (count > 1 ? 2.0f * w / 3.0f : 0.5f * w) + 10;
                float labels = 0;
                for (const InputParam& in : e->inputParams)
                    if (!in.label.empty()) labels += TextWidth(in.label + ": ");
                // The inputs share what the labels leave, up to a quarter of the width each. With
                // one input, a label of 100 and a width of 1080, that is min(550 - 100, 270) =
                // 270. The test of count avoids a division by zero.
                const float each = count ? std::min((x - labels) / float(count), w / 4.0f) : 0.0f;
                float cursor = x - 10;
                shown.inputs.resize(count);
                // Counts down because the cursor moves left from the button; testing before the
                // decrement ends the loop at 0 without wrapping the unsigned index. In the example
                // above the field starts at 540 - 270 = 270 and its label at 170.
                for (size_t k = count; k-- > 0;) {
                    InputParam& in = e->inputParams[k];
                    cursor -= each;
                    ImGui::SetCursorPos({cursor, y + (bh - ImGui::GetFrameHeight()) / 2});
                    ImGui::SetNextItemWidth(each - 6);
                    ImGui::PushID(int(k));
                    ImGui::InputText("##value", &in.value);
                    ImGui::PopID();
                    shown.inputs[k] = ItemRect();
                    if (!in.label.empty()) {
                        const std::string label = in.label + ": ";
                        cursor -= TextWidth(label);
                        ImGui::SetCursorPos({cursor, y + (bh - ImGui::GetTextLineHeight()) / 2});
                        ImGui::TextUnformatted(label.c_str());
                    }
                }
                // Must follow the loop, since only then does the cursor mark the left end of the
                // inputs. In the example the message may use 10 to 160.
                message(10, cursor - 10);
                button(x);
                break;
            }
            case CheatCodeType::ButtonWithDropdown: {
                button(10);
                DropdownParam& d = e->dropdownParam;
                float widest = 0;
                for (const std::string& o : d.options) widest = std::max(widest, TextWidth(o));
                // The widest option plus half a button height, kept between three button heights
                // and 45 % of the screen width: with a height of 80 and a width of 1080, an option
                // of 300 gives 340, within 240 to 486.
                const float width = std::clamp(widest + bh / 2, 3 * bh, 0.9f * w / 2);
                const float labelW = TextWidth("text: ");
                ImGui::SetCursorPos({w / 2 - labelW, y + (bh - ImGui::GetTextLineHeight()) / 2});
                ImGui::TextUnformatted("text: ");
                ImGui::SetCursorPos({w / 2, y});
                const std::string shownText = d.isShowOption ? "Close" : d.selected();
                // The part from "##" on is not displayed, but it keeps this id apart from the
                // entry's own button when both show the same text.
                if (ImGui::Button((shownText + "##dropdown").c_str(), {width, bh}))
                    d.isShowOption = !d.isShowOption;
                // Measured anew each frame, so an open list follows its button as the menu
                // scrolls.
                d.rect = ItemRect();
                shown.dropdown = d.rect;
                message(w / 2 + width + 20, w * 0.95f);
                // Tested after the button, so a press opens or closes the list in the same frame.
                // If several dropdowns are open, only the last row's list is drawn.
                if (d.isShowOption) {
                    openList = &d;
                    openEntry = e;
                }
                break;
            }
        }
        ImGui::PopID();
        m_Shown.entries.push_back(std::move(shown));
    }
    // The content is at least the view's height, and room for seven rows more than the list.
    ImGui::SetCursorPos({0, 0});
    ImGui::Dummy({1, std::max(0.9f * h, row * float(visible.size() + 7))});
    // Must be read before EndChild, while the list is still the current window.
    m_ScrollY = ImGui::GetScrollY();
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    ImGui::End();

    // Drawn after the menu's window has ended, as a window of its own, so the scrolling list does
    // not clip it.
    if (openList && openEntry) {
        DropdownParam& d = openEntry->dropdownParam;
        const float rowH = 0.9f * bh;
        // Three options with a button height of 80 give 3 * 72 + 8 = 224 pixels; twelve options
        // stop at ten rows, 728 pixels, and scroll.
        const int rows = std::min<int>(10, int(d.options.size()));
        ImGui::SetNextWindowPos({d.rect.x, d.rect.y + d.rect.height});
        ImGui::SetNextWindowSize({d.rect.width, rowH * float(rows) + 8});
        ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 0.05f * w);
        ImGui::Begin(
            "##dropdown-list", nullptr,
            ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                ImGuiWindowFlags_NoSavedSettings |
                (int(d.options.size()) > 10 ? ImGuiWindowFlags_AlwaysVerticalScrollbar : 0));
        // The list is new each time it opens; it must come over the menu.
        ImGui::SetWindowFocus();
        std::vector<engine::Rect> rects;
        for (size_t k = 0; k < d.options.size(); ++k) {
            ImGui::PushID(int(k));
            if (ImGui::Selectable(d.options[k].c_str(), int(k) == d.value, 0,
                                  {d.rect.width - 16, rowH})) {
                d.value = int(k);
                d.isShowOption = false;
            }
            // Options out of view still add an empty rectangle, so that position k in the list
            // stays option k.
            rects.push_back(ImGui::IsItemVisible() ? ItemRect() : engine::Rect{});
            ImGui::PopID();
        }
        // The row is found again by its button text, so entries that share a text all receive
        // these rectangles.
        for (auto& entry : m_Shown.entries)
            if (entry.text == openEntry->buttonText) entry.options = rects;
        ImGui::End();
        ImGui::PopStyleVar();
    }
}

}  // namespace _KavroModules
