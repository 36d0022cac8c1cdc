// The developer menu as the driver reports it.
#include "app/CheatReport.h"

#include <nlohmann/json.hpp>

#include "devtools/CheatCode.h"
#include "devtools/LogReporter.h"
#include "devtools/ShowFPS.h"
#include "framework/ModuleController.h"
#include "platform/core/GameObject.h"
#include "platform/devui/ImGuiLayer.h"

namespace app {

using json = nlohmann::ordered_json;
using _KavroModules::CheatCode;

namespace {
// Hide and ShowPasswordInput are matched by name; whatever else the enum holds is reported as
// "ShowCheatCode". A state added to the enum needs its own case here, or the driver will take it
// for the open menu.
const char* StateName(CheatCode::ShowCheatCodeState s) {
    switch (s) {
        case CheatCode::ShowCheatCodeState::Hide:
            return "Hide";
        case CheatCode::ShowCheatCodeState::ShowPasswordInput:
            return "ShowPasswordInput";
        default:
            return "ShowCheatCode";
    }
}

// Works like StateName: a kind without its own case is reported as "dropdown".
const char* KindName(CheatCode::CheatCodeType t) {
    switch (t) {
        case CheatCode::CheatCodeType::Button:
            return "button";
        case CheatCode::CheatCodeType::ButtonWithInputText:
            return "input";
        default:
            return "dropdown";
    }
}

// DescribeLog indexes this array with the numeric value of a line's Kind and with positions in
// kindsShown(), so the order here must match both.
const char* const kKinds[] = {"Log", "Warning", "Error"};
}  // namespace

CheatCode* CheatReport::Menu() {
    return Kavro::ModuleController::Module<CheatCode>(Kavro::ModuleController::cheatCode);
}

// The viewer is found as a component beside the menu, so the result is null both when there is no
// menu and when the menu's object has no viewer.
_KavroModules::LogReporter* CheatReport::Viewer() {
    CheatCode* menu = Menu();
    return menu ? menu->GetComponent<_KavroModules::LogReporter>() : nullptr;
}

// A rectangle without area becomes JSON null, so a reader can tell "not drawn" from a real place
// at 0, 0.
json CheatReport::RectJson(const engine::Rect& r) {
    if (r.width <= 0 || r.height <= 0) return nullptr;
    return {{"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}};
}

// Searches what was last drawn, not the full entry list; with equal texts the first one wins. No
// match gives an empty rectangle, which Driver's `cheat` command recognises by its zero width.
engine::Rect CheatReport::EntryButton(const CheatCode& menu, const std::string& text) {
    for (const auto& shown : menu.shown().entries)
        if (shown.text == text) return shown.button;
    return {};
}

// Joins two sources: the menu's full entry list, and the record of what was last drawn. Drawn
// positions are therefore as old as the last drawn frame, which is why the driver runs a frame
// before it calls this.
json CheatReport::Describe(CheatCode& menu) {
    const auto& shown = menu.shown();
    const auto visible = menu.VisibleEntries();
    json entries = json::array();
    for (const auto& e : menu.entries()) {
        json entry = {{"text", e->buttonText}, {"kind", KindName(e->type)}};
        bool matches = false;
        // Compares the list elements themselves rather than their texts, unlike the lookup of
        // drawn rectangles below.
        for (const auto& v : visible) matches = matches || v == e;
        entry["visible"] = matches;
        if (!e->inputParams.empty()) {
            json inputs = json::array();
            for (const auto& in : e->inputParams)
                inputs.push_back({{"label", in.label}, {"value", in.value}});
            entry["inputs"] = inputs;
        }
        if (e->type == CheatCode::CheatCodeType::ButtonWithDropdown)
            entry["dropdown"] = {{"options", e->dropdownParam.options},
                                 {"value", e->dropdownParam.value},
                                 {"open", e->dropdownParam.isShowOption}};
        if (!e->message.empty()) entry["message"] = e->message;
        // Drawn records are tied to entries by button text. An entry that was not drawn gets no
        // "button" key at all, and if two records share the text, the later one overwrites the
        // earlier.
        for (const auto& s : shown.entries) {
            if (s.text != e->buttonText) continue;
            entry["button"] = RectJson(s.button);
            if (!s.inputs.empty()) {
                json rects = json::array();
                for (const auto& r : s.inputs) rects.push_back(RectJson(r));
                entry["inputRects"] = rects;
            }
            if (s.dropdown.width > 0) entry["dropdownRect"] = RectJson(s.dropdown);
            if (!s.options.empty()) {
                json rects = json::array();
                for (const auto& r : s.options) rects.push_back(RectJson(r));
                entry["optionRects"] = rects;
            }
        }
        entries.push_back(entry);
    }
    const auto* fps = menu.GetComponent<_KavroModules::ShowFPS>();
    const auto* viewer = menu.GetComponent<_KavroModules::LogReporter>();
    json out = {{"state", StateName(menu.state())},
                {"granted", menu.accessGranted()},
                {"taps", menu.testIndex()},
                {"search", menu.searchText()},
                {"scroll", menu.scrollY()},
                {"fontSize", menu.FontSize()},
                {"entries", entries},
                {"close", RectJson(shown.close)},
                {"searchRect", RectJson(shown.search)},
                {"passwordField", RectJson(shown.passwordField)},
                {"send", RectJson(shown.send)},
                {"mediationDebugger", menu.mediationDebuggerShown()},
                {"overlayDrawn", engine::devui::ImGuiLayer::drawing()}};
    // Both components are optional: without them the "fps" and "reporter" keys are left out
    // instead of being null.
    if (fps) out["fps"] = {{"shown", fps->shown()}, {"text", fps->Text()}};
    if (viewer) out["reporter"] = viewer->shown();
    return out;
}

json CheatReport::DescribeLog(_KavroModules::LogReporter& viewer, size_t limit) {
    using Kind = _KavroModules::LogReporter::Kind;
    // `filtered` holds indexes into `all`, so the two must be taken together, with no frame
    // between them that could add or drop lines.
    const auto all = viewer.lines();
    const auto filtered = viewer.Filtered();
    json lines = json::array();
    // Keeps the newest matches: with 250 matches and a limit of 100 it starts at 150 and lists 150
    // to 249. With 7 matches it starts at 0, and a limit of 0 lists nothing. The comparison comes
    // first because the unsigned subtraction would wrap.
    const size_t from = filtered.size() > limit ? filtered.size() - limit : 0;
    for (size_t i = from; i < filtered.size(); ++i) {
        const auto& line = all[filtered[i]];
        // "index" is the position among all lines, not among the filtered ones, so it does not
        // change with the filter.
        lines.push_back({{"index", filtered[i]},
                         {"type", kKinds[size_t(line.kind)]},
                         {"time", line.time},
                         {"message", line.message}});
    }
    json kinds = json::object();
    for (size_t k = 0; k < 3; ++k) kinds[kKinds[k]] = viewer.kindsShown()[k];
    // "matching" counts all lines that pass the filter, including those cut off by `limit`.
    return {{"shown", viewer.shown()},
            {"counts",
             {{"Log", viewer.Count(Kind::Log)},
              {"Warning", viewer.Count(Kind::Warning)},
              {"Error", viewer.Count(Kind::Error)}}},
            {"kinds", kinds},
            {"filter", viewer.filterText()},
            {"matching", filtered.size()},
            {"lines", lines},
            {"selected", viewer.selected()},
            {"clipboard", engine::devui::ImGuiLayer::clipboard()}};
}

}  // namespace app
