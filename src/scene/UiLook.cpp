// The house widgets, drawn with the UI art and the icon art.
#include "scene/UiLook.h"

#include "art/CairoCanvas.h"
#include "art/HomeArt.h"
#include "art/IconArt.h"
#include "art/UiArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scene::look {

using engine::ui::Image;
using engine::ui::UIBuilder;

namespace {

// Makes the shared widgets: each function builds a node under the given parent through UIBuilder,
// gives it drawn art or a plain colour, adjusts its component and returns a node for the caller to
// place. Larger widgets use smaller ones, as PillButton and Badge use Label and RoundButton uses
// Icon. Panels and pills are drawn sliced so they can take other proportions, while discs and
// icons are given square sizes.
void Sliced(UINode& n) {
    n.Edit<Image>([](Image& i) { i.type = Image::Type::Sliced; });
}

}  // namespace

// Sets no size, so the caller has to.
UINode Panel(engine::Transform* parent, const std::string& name, Color top, Color bottom,
             Color outline) {
    UINode n =
        UIBuilder::Image(parent, name, Color::white(), art::UiArt::Panel(top, bottom, outline));
    Sliced(n);
    // A plain fill under the panel's middle: with the window renderer's atlas pages the middle
    // of a sliced picture came out hollow in screenshots, so the panel is filled for sure.
    UINode fill = UIBuilder::Image(n, "Fill", Color::LerpUnclamped(top, bottom, 0.6f));
    // The inset of 30 keeps the fill inside the rounded edge: a 900 by 130 panel gets an 840 by 70
    // fill. It is the panel's first child, ahead of any content callers add.
    fill.Stretch(30, 30, 30, 30);
    fill.Edit<Image>([](Image& i) { i.raycastTarget = false; });
    return n;
}

UINode Backdrop(engine::Transform* parent, const std::string& name, float alpha) {
    // Unlike the panel's fill, this image keeps its raycast setting, because it has to catch taps.
    UINode n = UIBuilder::Image(parent, name, Color(0.02f, 0.05f, 0.08f, alpha));
    n.Stretch();
    return n;
}

UINode Label(engine::Transform* parent, const std::string& name, const std::string& text,
             float size, Color colour, bool bold, engine::ui::TextAnchor alignment) {
    UINode n = UIBuilder::Text(parent, name, text, size, alignment, colour);
    n.Edit<engine::ui::Text>([bold](engine::ui::Text& t) {
        if (bold) t.fontStyle = engine::ui::Text::FontStyle::Bold;
    });
    return n;
}

UINode PillButton(engine::Transform* parent, const std::string& name, const std::string& label,
                  Color colour, float width, float height) {
    UINode n = UIBuilder::Button(
        parent, name, "", Color::white(),
        art::UiArt::Pill(art::Shade(colour, -0.25f), colour, art::Shade(colour, 0.45f)));
    Sliced(n);
    n.Size(width, height);
    if (!label.empty()) {
        // The text follows the button's height: 80 gives a size of 33.6. An empty label adds no
        // text node at all.
        UINode text = Label(n, "Text", label, height * 0.42f, kWhite);
        text.Stretch(20, 6, 20, 6);
        text.Edit<engine::ui::Text>([&](engine::ui::Text& t) {
            t.outline = true;
            t.outlineColor = art::Shade(colour, 0.55f);
        });
    }
    return n;
}

UINode RoundButton(engine::Transform* parent, const std::string& name, const std::string& icon,
                   Color colour, float size) {
    UINode n = UIBuilder::Button(
        parent, name, "", Color::white(),
        art::UiArt::Disc(art::Shade(colour, -0.25f), colour, art::Shade(colour, 0.45f)));
    n.Size(size, size);
    // The icon takes 62% of the disc, so a button of 190 gets one of about 118. An empty name
    // leaves the disc bare for the caller's own content.
    if (!icon.empty()) Icon(n, "Icon", icon, size * 0.62f);
    return n;
}

// Returns the text node and not the plate, so callers can take its Text directly to write the
// count.
UINode Badge(engine::Transform* button, const std::string& name) {
    // A deeper red than the buttons' own, so that the white count reads on it.
    const Color plate = art::Shade(kRed, 0.3f);
    UINode badge = UIBuilder::Image(
        button, name, Color::white(),
        art::UiArt::Disc(art::Shade(plate, -0.2f), plate, art::Shade(plate, 0.5f)));
    badge.Anchor(engine::ui::AnchorPreset::TopRight).Size(72, 72).Pos(10, 10);
    // The plate overlaps the button's corner, so it must not take the taps meant for the button.
    badge.Edit<Image>([](Image& i) { i.raycastTarget = false; });
    UINode text = Label(badge, "Count", "0", 36, kWhite);
    text.Stretch();
    return text;
}

namespace {

// Shared by Icon and HomeIcon, which differ just in where the sprite comes from. Art that isn't
// square keeps its proportions within the square, and taps go through to the button beneath.
UINode IconImage(engine::Transform* parent, const std::string& name, const engine::Sprite& sprite,
                 float size) {
    UINode n = UIBuilder::Image(parent, name, Color::white(), sprite);
    n.Size(size, size);
    n.Edit<Image>([](Image& i) {
        i.raycastTarget = false;
        i.preserveAspect = true;
    });
    return n;
}

}  // namespace

UINode Icon(engine::Transform* parent, const std::string& name, const std::string& icon,
            float size) {
    return IconImage(parent, name, art::IconArt::Get(icon), size);
}

UINode HomeIcon(engine::Transform* parent, const std::string& name, const std::string& icon,
                float size, bool onDarkBar) {
    return IconImage(parent, name, art::HomeArt::Icon(icon, onDarkBar), size);
}

}  // namespace scene::look
