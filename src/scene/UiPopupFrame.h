// The popup frame the screens' scene parts share: a dimmed backdrop, a cream body, a coloured
// header with the title and a close button; and the outlined caption text it uses.
#pragma once

#include <string>

#include "art/CairoCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "scene/UiLook.h"

namespace scene::look {

inline engine::ui::UINode Caption(engine::Transform* parent, const std::string& name,
                                  const std::string& text, float size, Color outline) {
    engine::ui::UINode n = Label(parent, name, text, size, kWhite);
    n.Edit<engine::ui::Text>([&](auto& t) {
        t.outline = true;
        t.outlineColor = outline;
    });
    return n;
}

struct PopupFrame {
    engine::ui::UINode root, body, title;
};

// Builds the frame under `canvas` with a P on its root (inactive), into `*out`.
template <typename P>
PopupFrame Frame(engine::Transform* canvas, const std::string& name, const std::string& title,
                 Color colour, float width, float height, P** out) {
    using engine::ui::AnchorPreset;
    PopupFrame f;
    f.root = engine::ui::UIBuilder::Panel(canvas, name);
    P* popup = f.root.Add<P>();
    popup->blackPanel = Backdrop(f.root, "BlackPanel", 0.65f).gameObject();
    f.body = Panel(f.root, "MainPanel", kCream, kCreamDark, art::Shade(kCreamDark, 0.5f));
    f.body.Anchor(AnchorPreset::Center).Size(width, height);
    popup->mainPanel = f.body.gameObject();
    engine::ui::UINode head =
        Panel(f.body, "Header", art::Shade(colour, -0.2f), colour, art::Shade(colour, 0.5f));
    head.Anchor(AnchorPreset::Top).Size(width - 140, 150).Pos(0, 60);
    f.title = Caption(head, "Title", title, 66, art::Shade(colour, 0.55f));
    f.title.Stretch();
    engine::ui::UINode close = RoundButton(f.body, "btnClose", "close", kRed, 120);
    close.Anchor(AnchorPreset::TopRight).Pos(20, 20);
    close.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    popup->btnClose = close.Get<engine::ui::Button>();
    f.root.Active(false);
    *out = popup;
    return f;
}

struct Choices {
    engine::ui::UINode no, yes;
};

// A question's two answers along the bottom of a popup's body: the refusal on the left in red,
// the acceptance on the right in green, which Enter presses.
inline Choices TwoChoices(engine::Transform* body, const std::string& noName,
                          const std::string& noLabel, const std::string& yesName,
                          const std::string& yesLabel) {
    using engine::ui::AnchorPreset;
    Choices c;
    c.no = PillButton(body, noName, noLabel, kRed, 330, 140);
    c.no.Anchor(AnchorPreset::Bottom).Pos(-190, 70);
    c.yes = PillButton(body, yesName, yesLabel, kGreen, 330, 140);
    c.yes.Anchor(AnchorPreset::Bottom).Pos(190, 70);
    c.yes.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    return c;
}

}  // namespace scene::look
