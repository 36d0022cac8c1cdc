// The helper buy popups: a dimmed backdrop, a body with the helper's icon, what it does, the
// price in gold, the free offer for an ad, and a close button.
#include "art/CairoCanvas.h"
#include "art/UiArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiSceneParts.h"
#include "ui/PopupAddTileHelper.h"
#include "ui/PopupGoldTileHelper.h"
#include "ui/PopupUndoHelper.h"
#include "ui/UIGroup.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

namespace {

// Builds the three popups that sell a helper for gold or for an ad. HelperPopup lays out a whole
// popup under the canvas, puts the popup component P on its root and writes the nodes it makes
// into P's fields, so P must have blackPanel, mainPanel, btnClose, buyGold, goldText and buyAds.
// AddHelperPopups calls it once per helper and keeps the results in the group.
template <typename P>
P* HelperPopup(engine::Transform* canvas, const std::string& name, const std::string& title,
               const std::string& icon, const std::string& text, Color colour) {
    UINode root = UIBuilder::Panel(canvas, name);
    auto* popup = root.Add<P>();
    // Made before the body, so that it stacks beneath it.
    popup->blackPanel = Backdrop(root, "BlackPanel", 0.65f).gameObject();
    UINode body = Panel(root, "MainPanel", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    body.Anchor(AnchorPreset::Center).Size(860, 1040);
    popup->mainPanel = body.gameObject();
    UINode head = Panel(body, "Header", Shade(colour, -0.2f), colour, Shade(colour, 0.5f));
    // 720 is the body's 860 less 140, and the positive y lifts the header past the body's top
    // edge.
    head.Anchor(AnchorPreset::Top).Size(720, 150).Pos(0, 60);
    Label(head, "Title", title, 66, kWhite).Stretch().Edit<engine::ui::Text>([&](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(colour, 0.55f);
    });
    UINode close = RoundButton(body, "btnClose", "close", kRed, 120);
    close.Anchor(AnchorPreset::TopRight).Pos(20, 20);
    close.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    popup->btnClose = close.Get<engine::ui::Button>();
    UINode disc = UIBuilder::Image(body, "IconDisc", kWhite,
                                   art::UiArt::Disc(kWhite, kCreamDark, kCreamDark));
    disc.Anchor(AnchorPreset::Top).Size(240, 240).Pos(0, -215);
    Icon(disc, "Icon", icon, 200);
    Label(body, "Text", text, 46, kInk, false)
        .Anchor(AnchorPreset::Center)
        .Size(740, 150)
        .Pos(0, 20);
    UINode gold = PillButton(body, "buyGold", "", kYellow, 620, 150);
    gold.Anchor(AnchorPreset::Bottom).Pos(0, 270);
    Icon(gold, "Coin", "coin", 100).Anchor(AnchorPreset::Left).Pos(90, 0);
    UINode price = Label(gold, "Price", "0", 64, kWhite);
    // The uneven insets, 150 and 40, shift the centred price away from the coin.
    price.Stretch(150, 0, 40, 0).Edit<engine::ui::Text>([](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(kYellow, 0.55f);
    });
    popup->buyGold = gold.Get<engine::ui::Button>();
    popup->goldText = price.Get<engine::ui::Text>();
    UINode ads = PillButton(body, "buyAds", "Free", kGreen, 620, 150);
    // The gold button sits at 270 and this one at 95; with both 150 high, that leaves a gap of 270
    // - 95 - 150 = 25.
    ads.Anchor(AnchorPreset::Bottom).Pos(0, 95);
    Icon(ads, "AdIcon", "play", 90).Anchor(AnchorPreset::Left).Pos(90, 0);
    popup->buyAds = ads.Get<engine::ui::Button>();
    // Hidden only once everything is built and wired, so the popup starts closed.
    root.Active(false);
    return popup;
}

}  // namespace

void AddHelperPopups(engine::Transform* canvas, Kavro::UIGroup* group) {
    // The counts in these texts are wording only: no amount or price is passed to the popup here.
    group->popupAddTileHelper = HelperPopup<Kavro::PopupAddTileHelper>(
        canvas, "PopupAddTileHelper", "Add 3 Tiles", "add_tiles",
        "Three more tiles for your deck.\nGet 2 of this helper:", kGreen);
    group->popupGoldenTileHelper = HelperPopup<Kavro::PopupGoldTileHelper>(
        canvas, "PopupGoldTileHelper", "Gold Tile", "gold_tile",
        "Your tile turns gold and\nmatches any tile. Get 1:", kYellow);
    group->popupUndoHelper = HelperPopup<Kavro::PopupUndoHelper>(
        canvas, "PopupUndoHelper", "Undo", "undo",
        "Take back your last move.\nGet 3 of this helper:", kBlue);
}

}  // namespace scene
