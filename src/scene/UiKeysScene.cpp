// The list of keys as a popup over everything, and the F1 or ? key that opens it.
#include <sstream>
#include <string>

#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiPopupFrame.h"
#include "scene/UiSceneParts.h"
#include "ui/HelpKeys.h"
#include "ui/PopupKeys.h"

namespace scene {

using engine::ui::AnchorPreset;
using engine::ui::TextAnchor;
using engine::ui::UINode;
using namespace look;

// Turns the text PopupKeys::LINES into a popup, one row per line: a line with a tab becomes a key
// and what it does, and one without becomes a heading.
void AddKeysHelp(engine::Transform* canvas) {
    Kavro::PopupKeys* popup = nullptr;
    PopupFrame f = Frame(canvas, "PopupKeys", "Keys", kBlue, 960, 1480, &popup);
    std::istringstream lines(Kavro::PopupKeys::LINES);
    std::string line;
    // Each row moves y down by 70, and a heading after the first by 24 more: a heading at -250, a
    // key at -320, then a heading at -414.
    float y = -250;
    for (int i = 0; std::getline(lines, line); ++i) {
        const size_t tab = line.find('\t');
        const std::string n = std::to_string(i);
        if (tab == std::string::npos) {
            // A heading, with a little room above it.
            if (i > 0) y -= 24;
            Label(f.body, "Heading" + n, line, 46, kBlue, true, TextAnchor::MiddleLeft)
                .Anchor(AnchorPreset::Top)
                .Size(840, 66)
                .Pos(0, y);
        } else {
            // The key spans -420 to -120 and its description -120 to 420, together the 840 of a
            // heading.
            Label(f.body, "Key" + n, line.substr(0, tab), 36, kInk, true, TextAnchor::MiddleLeft)
                .Anchor(AnchorPreset::Top)
                .Size(300, 60)
                .Pos(-270, y);
            Label(f.body, "Does" + n, line.substr(tab + 1), 34, kInk, false, TextAnchor::MiddleLeft)
                .Anchor(AnchorPreset::Top)
                .Size(540, 60)
                .Pos(150, y);
        }
        y -= 70;
    }
    // Frame has filled popup by now, so this must stay after it.
    canvas->gameObject()->AddComponent<Kavro::HelpKeys>()->popup = popup;
}

}  // namespace scene
