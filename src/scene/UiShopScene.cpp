// The shop's part of the screens: the shop panel with its pack cards, the store's confirmation
// dialog, and the purchase success and fail popups.
#include <string>

#include "art/CairoCanvas.h"
#include "art/UiArt.h"
#include "platform/sdk/DesktopStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiPackParts.h"
#include "scene/UiPopupFrame.h"
#include "scene/UiSceneParts.h"
#include "shop/ProductCatalog.h"
#include "ui/GoldGroup.h"
#include "ui/IapPackUI.h"
#include "ui/PopupPurchaseSuccess.h"
#include "ui/PopupShop.h"
#include "ui/PopupStoreConfirm.h"
#include "ui/UIGroup.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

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

Kavro::IapPackUI* PackCard(engine::Transform* parent, const std::string& name,
                           const CardOffer& offer, float y, float height) {
    UINode card =
        Panel(parent, name, Shade(offer.colour, -0.15f), offer.colour, Shade(offer.colour, 0.5f));
    card.Anchor(AnchorPreset::Top).Size(960, height).Pos(0, y);
    auto* pack = card.Add<Kavro::IapPackUI>();
    pack->id = offer.id;
    UINode disc = UIBuilder::Image(card, "IconDisc", kWhite,
                                   art::UiArt::Disc(kCream, kCreamDark, Shade(offer.colour, 0.4f)));
    disc.Anchor(AnchorPreset::Left).Size(height - 40, height - 40).Pos(20 + (height - 40) / 2, 0);
    Icon(disc, "Icon", offer.icon, height - 90).Anchor(AnchorPreset::Center);
    UINode title = Caption(card, "Title", offer.title, 46, Shade(offer.colour, 0.6f));
    title.Anchor(AnchorPreset::Center).Size(420, 60).Pos(-70, height / 2 - 45);
    UINode body = Label(card, "Contents", offer.contents, 32, kWhite, false);
    body.Anchor(AnchorPreset::Center).Size(420, height - 80).Pos(-70, -22);
    body.Edit<engine::ui::Text>([&](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(offer.colour, 0.6f);
    });
    PriceButton(card, pack, 240, 110, 46).Anchor(AnchorPreset::Right).Pos(-145, 0);
    UINode bought = Caption(card, "groupPurchased", "Bought", 50, Shade(offer.colour, 0.6f));
    bought.Anchor(AnchorPreset::Right).Size(240, 110).Pos(-145, 0);
    bought.Active(false);
    pack->groupPurchased = bought.gameObject();
    return pack;
}

namespace {

const CardOffer kPacks[] = {
    {"com.domino.velmora.gold.1", "500 Gold", "A pouch of coins", "coin", kYellow},
    {"com.domino.velmora.gold.2", "1,500 Gold", "A bag of coins", "coin", kYellow},
    {"com.domino.velmora.gold.3", "3,500 Gold", "A chest of coins", "coin", kOrange},
    {"com.domino.velmora.gold.4", "8,000 Gold", "A treasure of coins", "coin", kOrange},
    {"com.domino.velmora.mega.1", "Mega Helpers", "5 Add Tile, 5 Undo,\n3 Gold Tile", "add_tiles",
     kBlue},
    {"com.domino.velmora.chrono.5", "Chrono Pack", "2,000 Gold, 10 Undo,\n10 Add Tile", "undo",
     kBlue},
    {"com.domino.velmora.midas.3", "Midas Pack", "6,000 Gold, 10 Gold Tile,\na day without ads",
     "gold_tile", kRed},
};

}  // namespace

void AddShopPanel(engine::Transform* canvas, Kavro::UIGroup* group) {
    UINode root = UIBuilder::Panel(canvas, "PopupShop");
    auto* shop = root.Add<Kavro::PopupShop>();
    shop->isHaveAnim = false;
    UINode bg = UIBuilder::Image(root, "Background", Shade(kRed, 0.55f));
    bg.Stretch();
    UINode head = Panel(root, "Header", Shade(kRed, -0.2f), kRed, Shade(kRed, 0.5f));
    head.Anchor(AnchorPreset::Top).Size(460, 140).Pos(-220, -80);
    Caption(head, "Title", "Shop", 72, Shade(kRed, 0.55f)).Stretch();
    Kavro::GoldGroup* gold = AddGoldCounter(root, "GoldGroup");
    UINode goldNode(gold->gameObject());
    goldNode.Anchor(AnchorPreset::TopRight).Pos(-200, -150);
    shop->goldGroup = gold;
    UINode list = UIBuilder::Panel(root, "Cards");
    list.Stretch(0, 270, 0, 230);
    const CardOffer starter{"starter.package", "Starter Pack",
                            "1,000 Gold, 3 Add Tile, 3 Undo,\n2 hours without ads", "add_tiles",
                            kGreen};
    Kavro::IapPackUI* starterCard = PackCard(list, "StarterPack", starter, -10, 220);
    starterCard->kind = Kavro::IapPackUI::Kind::Starter;
    shop->starterPackContainer = starterCard->gameObject();
    engine::Ref<Kavro::PopupShop> self(shop);
    starterCard->onPurchaseSuccess = [self] {
        if (self) self->HideStarterPack();
    };
    float y = -245;
    int i = 0;
    for (const CardOffer& offer : kPacks) {
        PackCard(list, "Pack" + std::to_string(i++), offer, y, 150);
        y -= 165;
    }
    root.Active(false);
    group->popupShop = shop;
}

namespace {

void AddStoreConfirm(engine::Transform* canvas) {
    Kavro::PopupStoreConfirm* popup = nullptr;
    PopupFrame f = Frame(canvas, "PopupStoreConfirm", "Confirm", kBlue, 860, 620, &popup);
    UINode q = Label(f.body, "Question", "Buy?", 52, kInk);
    q.Anchor(AnchorPreset::Center).Size(760, 220).Pos(0, 20);
    popup->questionText = q.Get<engine::ui::Text>();
    UINode cancel = PillButton(f.body, "cancelBtn", "Cancel", kRed, 330, 140);
    cancel.Anchor(AnchorPreset::Bottom).Pos(-190, 70);
    UINode confirm = PillButton(f.body, "confirmBtn", "Confirm", kGreen, 330, 140);
    confirm.Anchor(AnchorPreset::Bottom).Pos(190, 70);
    confirm.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    popup->btnConfirm = confirm.Get<engine::ui::Button>();
    popup->btnCancel = cancel.Get<engine::ui::Button>();
    // The store asks the player through this dialog.
    engine::Ref<Kavro::PopupStoreConfirm> self(popup);
    engine::sdk::DesktopStore::confirmPrompt = [self](const std::string& text,
                                                      std::function<void(bool)> answer) {
        if (!self) return answer(false);
        self->Ask(text, std::move(answer));
    };
}

void AddPurchaseResults(engine::Transform* canvas, Kavro::UIGroup* group) {
    Kavro::PopupPurchaseSuccess* ok = nullptr;
    PopupFrame f = Frame(canvas, "PopupPurchaseSuccess", "Thank you!", kGreen, 860, 820, &ok);
    UINode disc = UIBuilder::Image(f.body, "IconDisc", kWhite,
                                   art::UiArt::Disc(kWhite, kCreamDark, kCreamDark));
    disc.Anchor(AnchorPreset::Top).Size(220, 220).Pos(0, -200);
    Icon(disc, "Icon", "coin", 150).Anchor(AnchorPreset::Center);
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
    engine::Ref<Kavro::BasePopup> failRef(fail);
    okBtn.Get<engine::ui::Button>()->onClick.AddListener([failRef] {
        if (failRef) failRef->OnHideClick();
    });
    group->popupPurchaseFail = fail;
}

}  // namespace

void AddShopPopups(engine::Transform* canvas, Kavro::UIGroup* group) {
    AddPurchaseResults(canvas, group);
    AddStoreConfirm(canvas);
}

}  // namespace scene
