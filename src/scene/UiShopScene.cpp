// The shop's part of the screens: the shop panel with its pack cards, the remove-ads popup, the
// store's confirmation dialog, and the purchase success and fail popups.
#include <string>

#include "art/CairoCanvas.h"
#include "art/HomeArt.h"
#include "art/UiArt.h"
#include "platform/sdk/DesktopStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scene/UiLook.h"
#include "scene/UiPackParts.h"
#include "scene/UiPopupFrame.h"
#include "scene/UiSceneParts.h"
#include "ui/DiscountPackUI.h"
#include "ui/GoldGroup.h"
#include "ui/IapPackUI.h"
#include "ui/PopupNoAds.h"
#include "ui/PopupPurchaseSuccess.h"
#include "ui/PopupShop.h"
#include "ui/PopupStoreConfirm.h"
#include "ui/RemoveAdsBundlePackUI.h"
#include "ui/RemoveAdsPackUI.h"
#include "ui/UIGroup.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::TextAnchor;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

// Builds the shop panel, the no-ads popup, the store's question and the purchase results, and
// hands their nodes to the components that run them. Cards come from one template, BuildCard: the
// shop feeds it from the product tables below, and PackCard opens it to other pages. PriceButton
// serves both these cards and the no-ads popup, and sets the pack's button and price text. Panels
// and popups are left inactive, and callbacks that outlast this code hold a Ref which they test
// before use.
UINode PriceButton(engine::Transform* card, Kavro::IapPackUI* pack, float width, float height,
                   float textSize) {
    UINode buy = PillButton(card, "btnBuy", "", kGreen, width, height);
    UINode price = Label(buy, "txtPrice", "$0.99", textSize, kWhite);
    price.Stretch(10, 6, 10, 6);
    price.Edit<engine::ui::Text>([](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(kGreen, 0.55f);
    });
    pack->btnBuy = buy.Get<engine::ui::Button>();
    pack->txtPrice = price.Get<engine::ui::Text>();
    return buy;
}

namespace {

// The text column in BuildCard is worked out from these three, so a wider button or margin narrows
// the text by itself.
constexpr float kCardWidth = 960;
constexpr float kPriceWidth = 240;
constexpr float kPriceMargin = 40;

// Both branches name the node "Icon", so its path in the card does not depend on which picture set
// it came from.
UINode CardIcon(engine::Transform* parent, const std::string& icon, float size) {
    // The ad-removal offers use the home screen's no-ads picture.
    return icon == "no_ads" ? HomeIcon(parent, "Icon", icon, size)
                            : Icon(parent, "Icon", icon, size);
}

// A card: a coloured strip with the product's icon on the left, its name over its contents in
// the middle, and the price button on the right; the text column ends before the button.
template <typename Card>
Card* BuildCard(engine::Transform* parent, const std::string& name, const CardOffer& offer,
                float h) {
    UINode card =
        Panel(parent, name, Shade(offer.colour, -0.15f), offer.colour, Shade(offer.colour, 0.5f));
    // No position is set here: the shop's layout group or PackCard places the card.
    card.Anchor(AnchorPreset::Top).Size(kCardWidth, h);
    // Card must derive from IapPackUI, since PriceButton below takes it as one.
    auto* pack = card.Add<Card>();
    pack->id = offer.id;
    // Every card's text starts at the same x, whatever its height.
    constexpr float kIconSlot = 120;
    // A card 200 high gets min(160, 120) = 120; one 150 high gets min(110, 120) = 110. The icon is
    // 30 smaller than the disc, so a card has to be more than 70 high to show one.
    const float disc = std::min(h - 40, kIconSlot);
    UINode icon = UIBuilder::Image(card, "IconDisc", kWhite,
                                   art::UiArt::Disc(kCream, kCreamDark, Shade(offer.colour, 0.4f)));
    // A disc smaller than its slot is centred in it: for 110, x is 25 + (120 - 110) / 2 = 30.
    icon.Anchor(AnchorPreset::Left).Size(disc, disc).Pos(25 + (kIconSlot - disc) / 2, 0);
    icon.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    CardIcon(icon, offer.icon, disc - 30).Anchor(AnchorPreset::Center);
    const float textLeft = 25 + kIconSlot + 25;
    // With textLeft at 170 this is 960 - 40 - 240 - 20 - 170 = 490. The text ends at 660 and the
    // button starts at 680, which is the 20 left between them. Measured from the card's centre,
    // textX is 170 + 245 - 480 = -65.
    const float textWidth = kCardWidth - kPriceMargin - kPriceWidth - 20 - textLeft;
    // Centre-anchored, so that a page can move and resize them as before.
    const float textX = textLeft + textWidth / 2 - kCardWidth / 2;
    UINode title = Caption(card, "Title", offer.title, 44, Shade(offer.colour, 0.6f));
    // The title's top edge stays 17 below the card's top at every height: for 200 the centre is at
    // 55 and the top at 55 + 28 = 83, against the card's 100.
    title.Anchor(AnchorPreset::Center).Size(textWidth, 56).Pos(textX, h / 2 - 45);
    title.Edit<engine::ui::Text>([](auto& t) { t.alignment = TextAnchor::MiddleLeft; });
    UINode body =
        Label(card, "Contents", offer.contents, 30, kWhite, false, TextAnchor::MiddleLeft);
    // The height follows the card so that the contents fit under the title: for 200 they are 105
    // high and reach up to 22.5, while the title ends at 27.
    body.Anchor(AnchorPreset::Center).Size(textWidth, h - 95).Pos(textX, -30);
    body.Edit<engine::ui::Text>([&](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(offer.colour, 0.6f);
    });
    PriceButton(card, pack, kPriceWidth, 110, 46).Anchor(AnchorPreset::Right).Pos(-kPriceMargin, 0);
    UINode bought = Caption(card, "groupPurchased", "Bought", 50, Shade(offer.colour, 0.6f));
    // The same place and size as the price button, so that the label can stand in for it once the
    // pack is bought.
    bought.Anchor(AnchorPreset::Right).Size(kPriceWidth, 110).Pos(-kPriceMargin, 0);
    bought.Active(false);
    pack->groupPurchased = bought.gameObject();
    return pack;
}

// A card of the shop's list and its height there.
struct ShopCard {
    // Holds bare pointers; the tables below fill them with string literals, which live as long as
    // the program.
    CardOffer offer;
    float height;
};

// The contents in these tables are only the text on the card. What a purchase gives is not set
// here, so a change to an offer needs more than a new text.
const ShopCard kStarter{
    {"starter.package", "Starter Pack", "1,000 Gold, 3 Add Tile,\n3 Undo, 2 hours without ads",
     "add_tiles", kGreen},
    200};
const ShopCard kNoAdsBundle{{"com.tovaline.free.ads.bundle", "No Ads Bundle",
                             "No ads for good,\n1,500 Gold, 5 Add Tile", "no_ads", kGreen},
                            190};
const ShopCard kDiscount{{"com.domino.velmora.discount.bundle", "Discount Bundle",
                          "3,000 Gold, 5 Undo,\n5 Gold Tile", "coin", kRed},
                         190};
const ShopCard kRemoveAds{
    {"com.domino.velmora.noads", "Remove Ads", "Play without ads for good", "no_ads", kBlue}, 150};

// The order here is the order in the list, and the index becomes the card's name, "Pack0" to
// "Pack6"; inserting an entry renames the ones after it.
const ShopCard kPacks[] = {
    {{"com.domino.velmora.gold.1", "500 Gold", "A pouch of coins", "coin", kYellow}, 150},
    {{"com.domino.velmora.gold.2", "1,500 Gold", "A bag of coins", "coin", kYellow}, 150},
    {{"com.domino.velmora.gold.3", "3,500 Gold", "A chest of coins", "coin", kOrange}, 150},
    {{"com.domino.velmora.gold.4", "8,000 Gold", "A treasure of coins", "coin", kOrange}, 150},
    {{"com.domino.velmora.mega.1", "Mega Helpers", "5 Add Tile, 5 Undo,\n3 Gold Tile", "add_tiles",
      kBlue},
     190},
    {{"com.domino.velmora.chrono.5", "Chrono Pack", "2,000 Gold, 10 Undo,\n10 Add Tile", "undo",
      kBlue},
     190},
    {{"com.domino.velmora.midas.3", "Midas Pack", "6,000 Gold, 10 Gold Tile,\na day without ads",
      "gold_tile", kRed},
     190},
};

// Leaves the position alone, as the list's layout group stacks the cards.
template <typename Card>
Card* ShopPackCard(engine::Transform* list, const std::string& name, const ShopCard& c) {
    return BuildCard<Card>(list, name, c.offer, c.height);
}

// A red ribbon over the card's top right corner.
UINode DiscountTag(engine::Transform* card) {
    UINode tag = Panel(card, "discountTag", Shade(kRed, -0.1f), kRed, Shade(kRed, 0.55f));
    // The positive y lifts the ribbon past the card's top edge, and the negative x moves it in
    // from the right.
    tag.Anchor(AnchorPreset::TopRight).Size(200, 56).Pos(-60, 18);
    Caption(tag, "Text", "Save 40%", 34, Shade(kRed, 0.6f)).Stretch();
    return tag;
}

}  // namespace

// Makes a plain IapPackUI card and then moves it. The y goes straight to Pos, so a negative value
// puts the card lower.
Kavro::IapPackUI* PackCard(engine::Transform* parent, const std::string& name,
                           const CardOffer& offer, float y, float height) {
    Kavro::IapPackUI* pack = BuildCard<Kavro::IapPackUI>(parent, name, offer, height);
    UINode(pack->gameObject()).Pos(0, y);
    return pack;
}

// Builds the shop from back to front: background, header, gold counter, then the scrolling list,
// whose cards appear in the order they are made. The components go into PopupShop's fields, which
// the shop uses to show, hide and slide them.
void AddShopPanel(engine::Transform* canvas, Kavro::UIGroup* group) {
    UINode root = UIBuilder::Panel(canvas, "PopupShop");
    auto* shop = root.Add<Kavro::PopupShop>();
    shop->isHaveAnim = false;
    // The background slides with the panel, so home is seen leaving beside it.
    UINode panel = UIBuilder::Image(root, "MainPanel", Shade(kRed, 0.55f));
    panel.Stretch();
    shop->mainPanel = panel.gameObject();
    UINode head = Panel(panel, "Header", Shade(kRed, -0.2f), kRed, Shade(kRed, 0.5f));
    head.Anchor(AnchorPreset::Top).Size(460, 140).Pos(-220, -80);
    Caption(head, "Title", "Shop", 72, Shade(kRed, 0.55f)).Stretch();
    shop->banner = head.rect();
    // The rest position repeats the header's Pos above and has to change with it. The start is 200
    // - (-80) = 280 higher, which puts the 140 high header wholly above the panel.
    shop->bannerRestPos = {-220, -80};
    shop->bannerStartPos = {-220, 200};
    Kavro::GoldGroup* gold = AddGoldCounter(panel, "GoldGroup");
    UINode goldNode(gold->gameObject());
    goldNode.Anchor(AnchorPreset::TopRight).Pos(-200, -150);
    shop->goldGroup = gold;

    UINode scroll = UIBuilder::ScrollView(panel, "Cards");
    // Keeps 250 free at the top for the header and gold counter, and 250 at the bottom for the bar
    // that is drawn over this panel.
    scroll.Stretch(0, 250, 0, 250);
    // Only the colour goes transparent, so the red background shows through behind the cards.
    scroll.Edit<engine::ui::Image>([](auto& i) { i.color = Color(1, 1, 1, 0); });
    shop->scrollBar = scroll.Get<engine::ui::ScrollRect>();
    UINode list = UIBuilder::Content(scroll);
    list.With<engine::ui::VerticalLayoutGroup>([](auto& g) {
        g.spacing = 16;
        g.padding.top = 10;
        g.padding.bottom = 20;
        g.childAlignment = TextAnchor::UpperCenter;
        // The group only places the cards. Their sizes are those BuildCard gave them, and letting
        // the group control or expand them would undo the layout worked out from the card's width
        // and height.
        g.childControlWidth = g.childControlHeight = false;
        g.childForceExpandWidth = g.childForceExpandHeight = false;
    });

    auto* starter = ShopPackCard<Kavro::IapPackUI>(list, "StarterPack", kStarter);
    starter->kind = Kavro::IapPackUI::Kind::Starter;
    shop->starterPackContainer = starter->gameObject();
    // The callback may be called long after this function returns, so it holds a Ref and does
    // nothing if the shop is gone.
    engine::Ref<Kavro::PopupShop> self(shop);
    starter->onPurchaseSuccess = [self] {
        if (self) self->HideStarterPack();
    };
    shop->noAdsBundle =
        ShopPackCard<Kavro::RemoveAdsBundlePackUI>(list, "NoAdsBundle", kNoAdsBundle);
    auto* discount = ShopPackCard<Kavro::DiscountPackUI>(list, "DiscountBundle", kDiscount);
    // Added after BuildCard has finished, so the ribbon lies over the card's own pieces.
    discount->discountTag = DiscountTag(discount->transform()).gameObject();
    // The discount card starts hidden, unlike the other cards in the list; the shop gets the
    // pointer to bring it out.
    UINode(discount->gameObject()).Active(false);
    shop->discountBundle = discount;
    shop->noAdsPack = ShopPackCard<Kavro::RemoveAdsPackUI>(list, "RemoveAds", kRemoveAds);
    int i = 0;
    for (const ShopCard& c : kPacks)
        ShopPackCard<Kavro::IapPackUI>(list, "Pack" + std::to_string(i++), c);
    root.Active(false);
    group->popupShop = shop;
}

namespace {

// The popup's type comes from the pointer passed to Frame, which creates the component and sets
// the pointer. The pack is a second component, on a node inside the body, and the popup is given a
// pointer to it.
void AddNoAdsPopup(engine::Transform* canvas, Kavro::UIGroup* group) {
    Kavro::PopupNoAds* popup = nullptr;
    PopupFrame f = Frame(canvas, "PopupNoAds", "No Ads", kGreen, 860, 960, &popup);
    UINode card = UIBuilder::Panel(f.body, "RemoveAdsPack");
    // Fills the body, so the anchors of everything below are measured from the body's edges.
    card.Stretch();
    auto* pack = card.Add<Kavro::RemoveAdsPackUI>();
    // The same product as kRemoveAds in the shop; the two ids must stay equal.
    pack->id = "com.domino.velmora.noads";
    pack->m_Position = "PopupNoAds";
    UINode disc =
        UIBuilder::Image(card, "IconDisc", kWhite,
                         art::UiArt::Disc(Shade(kGreen, -0.2f), kGreen, Shade(kGreen, 0.5f)));
    disc.Anchor(AnchorPreset::Top).Size(240, 240).Pos(0, -170);
    disc.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    CardIcon(disc, "no_ads", 170).Anchor(AnchorPreset::Center);
    Label(card, "Body", "Play every level without\nbanners or breaks, for good.", 44, kInk, false)
        .Anchor(AnchorPreset::Top)
        .Size(760, 150)
        .Pos(0, -440);
    // The same size and place as the right-hand button of TwoChoices, with "Not now" on the left:
    // centres 380 apart and 330 wide leave 50 between them.
    PriceButton(card, pack, 330, 140, 56).Anchor(AnchorPreset::Bottom).Pos(190, 70);
    UINode notNow = PillButton(card, "BtnNotNow", "Not now", Shade(kBar, 0.25f), 330, 140);
    notNow.Anchor(AnchorPreset::Bottom).Pos(-190, 70);
    pack->BtnNotNow = notNow.Get<engine::ui::Button>();
    UINode bought =
        Caption(card, "groupPurchased", "Ads removed.\nThank you!", 56, Shade(kGreen, 0.55f));
    // Lies over the row of the two buttons and stays hidden until the pack is owned.
    bought.Anchor(AnchorPreset::Bottom).Size(700, 180).Pos(0, 50);
    bought.Active(false);
    pack->groupPurchased = bought.gameObject();
    popup->pack = pack;
    group->popupNoAds = popup;
}

// Takes no group, because the dialog is reached only through the prompt function set at the end.
void AddStoreConfirm(engine::Transform* canvas) {
    Kavro::PopupStoreConfirm* popup = nullptr;
    PopupFrame f = Frame(canvas, "PopupStoreConfirm", "Confirm", kBlue, 860, 620, &popup);
    UINode q = Label(f.body, "Question", "Buy?", 52, kInk);
    q.Anchor(AnchorPreset::Center).Size(760, 220).Pos(0, 20);
    popup->questionText = q.Get<engine::ui::Text>();
    // Enter presses Confirm through TwoChoices, and the cancel key presses the frame's close
    // button; the Cancel button has no key of its own.
    Choices answer = TwoChoices(f.body, "cancelBtn", "Cancel", "confirmBtn", "Confirm");
    popup->btnConfirm = answer.yes.Get<engine::ui::Button>();
    popup->btnCancel = answer.no.Get<engine::ui::Button>();
    // The store asks the player through this dialog.
    engine::Ref<Kavro::PopupStoreConfirm> self(popup);
    // The prompt belongs to the store and can outlast this scene, so it holds a Ref to the dialog.
    // Building the scene again replaces it with one for the new dialog.
    engine::sdk::DesktopStore::confirmPrompt = [self](const std::string& text,
                                                      std::function<void(bool)> answer) {
        // The store is waiting for a reply, so a missing dialog counts as a refusal.
        if (!self) return answer(false);
        // From here on the dialog has the duty to call the answer.
        self->Ask(text, std::move(answer));
    };
}

// Builds the success popup, which gets its own component with fields to fill, and the failure
// popup, which needs no more than BasePopup.
void AddPurchaseResults(engine::Transform* canvas, Kavro::UIGroup* group) {
    Kavro::PopupPurchaseSuccess* ok = nullptr;
    PopupFrame f = Frame(canvas, "PopupPurchaseSuccess", "Thank you!", kGreen, 860, 820, &ok);
    UINode disc = UIBuilder::Image(f.body, "IconDisc", kWhite,
                                   art::UiArt::Disc(kWhite, kCreamDark, kCreamDark));
    disc.Anchor(AnchorPreset::Top).Size(220, 220).Pos(0, -200);
    // What the purchase gave, shown by the popup as it opens.
    for (const char* name : {"coin", "undo", "add_tiles", "gold_tile"}) {
        // The nine icons from both loops lie on top of each other in the middle of the disc, and
        // none is hidden here. The popup picks among them by the name stored beside each image, so
        // these names must match the ones it looks for.
        UINode icon = Icon(disc, std::string("Icon_") + name, name, 150);
        icon.Anchor(AnchorPreset::Center);
        ok->icons.emplace_back(name, icon.Get<engine::ui::Image>());
    }
    // These pictures come from the home screen's set, hence HomeIcon, but they go into the same
    // list.
    for (const char* name : {"no_ads", "collection", "rome", "new_york", "restore"}) {
        UINode icon = HomeIcon(disc, std::string("Icon_") + name, name, 150);
        icon.Anchor(AnchorPreset::Center);
        ok->icons.emplace_back(name, icon.Get<engine::ui::Image>());
    }
    UINode body = Label(f.body, "Contents", "", 46, kInk);
    body.Anchor(AnchorPreset::Center).Size(740, 240).Pos(0, -110);
    ok->contentText = body.Get<engine::ui::Text>();
    UINode cont = PillButton(f.body, "btnContinue", "Continue", kGreen, 420, 140);
    cont.Anchor(AnchorPreset::Bottom).Pos(0, 70);
    cont.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    ok->btnContinue = cont.Get<engine::ui::Button>();
    group->popupPurchaseSuccess = ok;

    Kavro::BasePopup* fail = nullptr;
    PopupFrame g = Frame(canvas, "PopupPurchaseFail", "Not bought", kRed, 860, 620, &fail);
    Label(g.body, "Body", "The purchase did not go through.\nNothing was charged.", 46, kInk, false)
        .Anchor(AnchorPreset::Center)
        .Size(760, 220)
        .Pos(0, 20);
    UINode okBtn = PillButton(g.body, "btnOk", "OK", kGreen, 420, 140);
    okBtn.Anchor(AnchorPreset::Bottom).Pos(0, 70);
    okBtn.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    // BasePopup is given no field for this button, so its click is wired here, with a Ref in case
    // the popup is gone by then.
    engine::Ref<Kavro::BasePopup> failRef(fail);
    okBtn.Get<engine::ui::Button>()->onClick.AddListener([failRef] {
        if (failRef) failRef->OnHideClick();
    });
    group->popupPurchaseFail = fail;
}

}  // namespace

// The store's question is made last so that it stacks over the no-ads popup, from which a purchase
// can be started.
void AddShopPopups(engine::Transform* canvas, Kavro::UIGroup* group) {
    AddNoAdsPopup(canvas, group);
    AddPurchaseResults(canvas, group);
    AddStoreConfirm(canvas);
}

}  // namespace scene
