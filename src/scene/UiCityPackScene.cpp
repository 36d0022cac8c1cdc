// The city-pack popup: a card for the Rome bundle and one for the New York bundle, each with
// its contents (the city's tile backs, gold and helpers), its price button and a close button,
// and a "No thanks" under them.
#include <string>
#include <vector>

#include "art/TileBackArt.h"
#include "art/UiArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiPackParts.h"
#include "scene/UiPopupFrame.h"
#include "scene/UiSceneParts.h"
#include "ui/IapPackUI.h"
#include "ui/PopupCityPack.h"
#include "ui/UIGroup.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

namespace {

// One tile of a pack card. If tileBacks has entries they are shown and the icon is not used.
struct CityItem {
    std::string caption;
    std::string icon;                    // an icon of the icon art, or
    std::vector<std::string> tileBacks;  // the city's tile backs side by side
};

// What BuildCityCard hands back for the popup to wire up. The pointers refer to nodes in the scene
// tree and do not own them; `items` follows the order of the contents.
struct CityCard {
    Kavro::IapPackUI* pack = nullptr;
    engine::ui::Button* close = nullptr;
    std::vector<engine::Ref<engine::GameObject>> items;
};

// Builds one card under `parent` and collects the parts the popup needs on the way. `colour`
// drives the header, the icon discs and the tile borders, so a city is told apart by that one
// value.
CityCard BuildCityCard(engine::Transform* parent, const std::string& name, const std::string& title,
                       const char* id, Color colour, const std::vector<CityItem>& contents) {
    CityCard out;
    UINode card = Panel(parent, name, kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    // Both cards get this same place and size, so one can take the other's place without any move.
    card.Anchor(AnchorPreset::Center).Size(900, 1100).Pos(0, 60);
    out.pack = card.Add<Kavro::IapPackUI>();
    out.pack->id = id;
    UINode head = Panel(card, "Header", Shade(colour, -0.2f), colour, Shade(colour, 0.5f));
    head.Anchor(AnchorPreset::Top).Size(760, 150).Pos(0, 60);
    Caption(head, "Title", title, 66, Shade(colour, 0.55f)).Stretch();
    UINode close = RoundButton(card, "btnClose", "close", kRed, 120);
    close.Anchor(AnchorPreset::TopRight).Pos(20, 20);
    close.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    out.close = close.Get<engine::ui::Button>();
    Label(card, "Subtitle", "Everything in the pack", 44, kInk)
        .Anchor(AnchorPreset::Top)
        .Size(760, 70)
        .Pos(0, -130);
    // Two columns of tiles, each an icon (or the tile backs) over its caption.
    for (size_t i = 0; i < contents.size(); ++i) {
        const CityItem& c = contents[i];
        // Even items go left and odd ones right, and the integer division i / 2 gives the row.
        // Item 3 lands at x = 200, y = -235 - 290 = -525. Tiles are 370 by 270, which leaves 30
        // between columns and 20 between rows. A fifth item would go to y = -815, with little or
        // no room left above the price button.
        const float x = i % 2 == 0 ? -200.0f : 200.0f;
        const float y = -235.0f - 290.0f * static_cast<float>(i / 2);
        UINode tile =
            Panel(card, "Item" + std::to_string(i), kWhite, kCreamDark, Shade(colour, 0.35f));
        tile.Anchor(AnchorPreset::Top).Size(370, 270).Pos(x, y);
        if (c.tileBacks.empty()) {
            UINode disc = UIBuilder::Image(
                tile, "IconDisc", kWhite,
                art::UiArt::Disc(Shade(colour, -0.2f), colour, Shade(colour, 0.5f)));
            disc.Anchor(AnchorPreset::Top).Size(160, 160).Pos(0, -20);
            disc.Edit<engine::ui::Image>([](auto& im) { im.raycastTarget = false; });
            Icon(disc, "Icon", c.icon, 120).Anchor(AnchorPreset::Center);
        } else {
            const float step = 170.0f;
            // Centres the row of backs: two start at -85 and end at 85, a single one sits at 0.
            // The size is unsigned, so size() - 1 would wrap on an empty list; the branch above
            // rules that out. Three backs would span 490, wider than the tile's 370.
            float bx = -step * static_cast<float>(c.tileBacks.size() - 1) / 2.0f;
            for (const std::string& back : c.tileBacks) {
                UINode b =
                    UIBuilder::Image(tile, "Back" + back, kWhite, art::TileBackArt::Icon(back));
                b.Anchor(AnchorPreset::Top).Size(150, 150).Pos(bx, -25);
                // The backs are decoration, so they take no taps, and they keep their proportions
                // inside the square box.
                b.Edit<engine::ui::Image>([](auto& im) {
                    im.raycastTarget = false;
                    im.preserveAspect = true;
                });
                bx += step;
            }
        }
        Label(tile, "Caption", c.caption, 40, kInk)
            .Anchor(AnchorPreset::Bottom)
            .Size(350, 70)
            .Pos(0, 45);
        // The whole tile is collected, so the popup can act on icon and caption together.
        out.items.emplace_back(tile.gameObject());
    }
    PriceButton(card, out.pack, 380, 150, 58).Anchor(AnchorPreset::Bottom).Pos(0, 70);
    return out;
}

}  // namespace

// Builds both cards on one backdrop, copies their handles into the popup and leaves the popup
// hidden with the Rome card in front. `group` must not be null.
void AddCityPackPopup(engine::Transform* canvas, Kavro::UIGroup* group) {
    UINode root = UIBuilder::Panel(canvas, "PopupCityPack");
    auto* popup = root.Add<Kavro::PopupCityPack>();
    popup->blackPanel = Backdrop(root, "BlackPanel", 0.65f).gameObject();
    // The amounts in the captions are plain text and are not read from the pack with this id, so a
    // change to what a pack holds has to be repeated here.
    CityCard rome = BuildCityCard(root, "RomePack", "Rome Pack", "city.pack.01", kYellow,
                                  {{"Rome tile backs", "", {"Colosseum", "Laurel"}},
                                   {"2,500 Gold", "coin", {}},
                                   {"5 Add Tile", "add_tiles", {}},
                                   {"5 Undo", "undo", {}}});
    CityCard ny = BuildCityCard(root, "NewyorkPack", "New York Pack", "city.pack.02", kBlue,
                                {{"New York tile backs", "", {"StarsStripes", "Skyline"}},
                                 {"2,500 Gold", "coin", {}},
                                 {"5 Gold Tile", "gold_tile", {}},
                                 {"5 Undo", "undo", {}}});
    popup->romePack = rome.pack;
    popup->newyorkPack = ny.pack;
    popup->btnCloseRomePack = rome.close;
    popup->btnCloseNewyorkPack = ny.close;
    popup->romeItems = rome.items;
    popup->newyorkItems = ny.items;
    // Belongs to the popup's root and not to a card, so it serves whichever card is showing.
    UINode noThanks = PillButton(root, "noThanksBtn", "No thanks", Shade(kBar, 0.25f), 420, 120);
    noThanks.Anchor(AnchorPreset::Bottom).Pos(0, 120);
    popup->noThanksBtn = noThanks.Get<engine::ui::Button>();
    // Only the Rome card starts active, and mainPanel names that same card. Starting with the
    // other city means changing both lines.
    UINode(ny.pack->gameObject()).Active(false);
    popup->mainPanel = rome.pack->gameObject();
    // Hidden once all the wiring is done, so the popup stays off the screen until something opens
    // it.
    root.Active(false);
    group->popupCityPack = popup;
}

}  // namespace scene
