// The tile-back collections on screen: the list the bottom bar's collection tab opens (one
// button per collection, the back in use, the gold) and the page popup with its grid of cells
// and its pack card.
#include "art/CairoCanvas.h"
#include "art/UiArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiPackParts.h"
#include "scene/UiPopupFrame.h"
#include "scene/UiSceneParts.h"
#include "ui/CollectionTileItem.h"
#include "ui/IapPackUI.h"
#include "ui/OpenCollectionButton.h"
#include "ui/PopupCollectionPack.h"
#include "ui/PopupTilebackCollection.h"
#include "ui/UIGroup.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

namespace {

// A clear scroll view whose content is a grid of `columns`, padded top and bottom; what it
// holds can be dragged or wheeled when it is taller than the view.
UINode ScrollingGrid(engine::Transform* parent, const std::string& name, engine::Vector2 cell,
                     engine::Vector2 spacing, int columns) {
    // The returned node is the view. The cells belong under its content, which callers reach with
    // UIBuilder::Content.
    UINode view = UIBuilder::ScrollView(parent, name);
    // Clears the background by its alpha and leaves the Image component on the view.
    view.Edit<engine::ui::Image>([](auto& i) { i.color = Color(1, 1, 1, 0); });
    UIBuilder::Content(view).With<engine::ui::GridLayoutGroup>([&](auto& g) {
        g.cellSize = cell;
        g.spacing = spacing;
        g.padding.top = g.padding.bottom = 10;
        g.childAlignment = engine::ui::TextAnchor::UpperCenter;
        // The number of columns is fixed and the number of rows is not, so more cells make the
        // content taller, never wider.
        g.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = columns;
    });
    return view;
}

// A gold pill: coin and amount; returns the amount text.
engine::ui::Text* GoldPill(engine::Transform* parent, float x, float y) {
    // The caller chooses the place, measured from the parent's top left corner, so a y below the
    // top edge is negative.
    UINode pill = UIBuilder::Image(parent, "Gold", kWhite,
                                   art::UiArt::Pill(Shade(kBar, -0.3f), kBar, Shade(kBar, 0.4f)));
    pill.Edit<engine::ui::Image>([](auto& i) { i.type = engine::ui::Image::Type::Sliced; });
    pill.Anchor(AnchorPreset::TopLeft).Size(300, 96).Pos(x, y);
    Icon(pill, "Coin", "coin", 80).Anchor(AnchorPreset::Left).Pos(50, 0);
    UINode amount = Label(pill, "Amount", "0", 46, kWhite);
    amount.Anchor(AnchorPreset::Right).Size(160, 80).Pos(-20, 0);
    return amount.Get<engine::ui::Text>();
}

// A progress bar: a dark track, a filled bar and the "3/6" text; returns the bar's root.
UINode ProgressBar(engine::Transform* parent, float width, engine::ui::Image** fill,
                   engine::ui::Text** text) {
    // `fill` and `text` are written without a check, so both must point to a variable.
    UINode track = UIBuilder::Image(parent, "progressBar", Shade(kBar, -0.2f));
    // Only the size is set here. The anchor is left to the caller: the list button puts the bar at
    // its bottom, the page at its top.
    track.Size(width, 44);
    UINode bar = UIBuilder::Image(track, "Fill", kGreen);
    bar.Stretch(4, 4, 4, 4);
    // The bar covers the track less a rim of 4 and is uncovered through fillAmount, so half the
    // progress is an amount of 0.5 with the node's size unchanged.
    bar.Edit<engine::ui::Image>([](auto& i) {
        i.type = engine::ui::Image::Type::Filled;
        i.fillAmount = 0;
    });
    *fill = bar.Get<engine::ui::Image>();
    // Lies on the track and not on the fill, so the count stays whole while the bar is nearly
    // empty.
    UINode label = Caption(track, "progressText", "0/0", 34, kInk);
    label.Stretch();
    *text = label.Get<engine::ui::Text>();
    return track;
}

// The reward button: a gold star with a "!" mark when the reward can be claimed.
UINode RewardButton(engine::Transform* parent, engine::GameObject** mark) {
    UINode b =
        UIBuilder::Button(parent, "progressRewardBtn", "", kWhite, art::UiArt::Star(kYellow));
    // Sized but not anchored, as in ProgressBar, because the list button and the page place it
    // differently.
    b.Size(110, 110);
    Caption(b, "Gift", "+", 56, Shade(kOrange, 0.4f)).Stretch();
    // Badge returns the node of its text. The mark handed out is that node's parent, so switching
    // it off hides the badge and the "!" together.
    UINode count = Badge(b, "rewardAvailableNoti");
    count.Edit<engine::ui::Text>([](auto& t) { t.text = "!"; });
    *mark = count.transform()->parent()->gameObject();
    return b;
}

// Gives the popup a function that builds one list button under a given parent. It captures
// nothing, so it can be called at any time after this returns. The button comes back with its
// parts wired but without a collection's name, picture or progress.
void ListButtonTemplate(Kavro::PopupTilebackCollection* popup) {
    popup->buttonTemplate = [](engine::Transform* parent) {
        // The panel is drawn in white and greys, so a colour set on the image later tints it and
        // keeps its shading. The name bar below works the same way.
        UINode b = UIBuilder::Button(
            parent, "Collection", "", kWhite,
            art::UiArt::Panel(kWhite, Shade(kWhite, -0.15f), Shade(kWhite, 0.4f)));
        b.Edit<engine::ui::Image>([](auto& i) { i.type = engine::ui::Image::Type::Sliced; });
        auto* button = b.Add<Kavro::OpenCollectionButton>();
        button->button = b.Get<engine::ui::Button>();
        button->collectionBG = b.Get<engine::ui::Image>();
        UINode bar = UIBuilder::Image(b, "nameBar", kWhite,
                                      art::UiArt::Pill(Shade(kWhite, -0.2f), kWhite, kWhite));
        bar.Edit<engine::ui::Image>([](auto& i) { i.type = engine::ui::Image::Type::Sliced; });
        bar.Anchor(AnchorPreset::Top).Size(420, 80).Pos(0, -14);
        button->nameBar = bar.Get<engine::ui::Image>();
        // One name text per outline colour, all stretched over the same bar, so just one of them
        // should carry the name. The position in nameTexts stands for the colour: 0 green, 1 red,
        // 2 orange, 3 blue. The loop's 4 has to match this array.
        const Color outlines[] = {Shade(kGreen, 0.55f), Shade(kRed, 0.55f), Shade(kOrange, 0.55f),
                                  Shade(kBlue, 0.55f)};
        for (size_t i = 0; i < 4; ++i) {
            UINode name = Caption(bar, "Name" + std::to_string(i), "", 44, outlines[i]);
            name.Stretch();
            button->nameTexts[i] = name.Get<engine::ui::Text>();
        }
        // Tile backs are shown twice as wide as high throughout: 160 by 80 here, 250 by 125 in a
        // cell and 320 by 160 in the card of the back in use.
        UINode preview = UIBuilder::Image(b, "Preview", kWhite);
        preview.Anchor(AnchorPreset::Center).Size(160, 80).Pos(-70, -5);
        preview.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
        button->preview = preview.Get<engine::ui::Image>();
        // ProgressBar and RewardButton hand their parts back through plain pointers, so locals
        // take them first and the button's fields are set from those.
        engine::ui::Image* fill = nullptr;
        engine::ui::Text* text = nullptr;
        UINode progress = ProgressBar(b, 380, &fill, &text);
        progress.Anchor(AnchorPreset::Bottom).Pos(-30, 40);
        button->progressBar = progress.gameObject();
        button->progressFill = fill;
        button->progressText = text;
        UINode soon = Caption(b, "comingSoonText", "COMING SOON", 40, kInk);
        // Shares the bottom of the button with the progress bar, so the two are alternatives. The
        // button gets both objects to switch between them.
        soon.Anchor(AnchorPreset::Bottom).Size(420, 60).Pos(0, 30);
        button->comingSoonText = soon.gameObject();
        engine::GameObject* mark = nullptr;
        UINode reward = RewardButton(b, &mark);
        reward.Anchor(AnchorPreset::Right).Pos(-80, -10);
        button->progressRewardBtn = reward.Get<engine::ui::Button>();
        button->rewardAvailableNoti = mark;
        return b.gameObject();
    };
}

// Gives the page a function that builds one cell. The four sprites are made once here and captured
// by value, so the cells share them and the function does not depend on this call's locals.
// Nothing is hidden while a cell is built: locked, owned and in-use parts all start active, and
// their choice is left to the item.
void CellTemplate(Kavro::PopupCollectionPack* page) {
    const engine::Sprite normal = art::UiArt::Panel(kWhite, kCreamDark, Shade(kCreamDark, 0.45f));
    const engine::Sprite equipped =
        art::UiArt::Panel(Shade(kGreen, -0.35f), Shade(kGreen, -0.1f), Shade(kGreen, 0.4f));
    const engine::Sprite equipBtn =
        art::UiArt::Pill(Shade(kBlue, -0.25f), kBlue, Shade(kBlue, 0.45f));
    const engine::Sprite buyBtn =
        art::UiArt::Pill(Shade(kGreen, -0.25f), kGreen, Shade(kGreen, 0.45f));
    page->cellTemplate = [=](engine::Transform* parent) {
        UINode cell = UIBuilder::Image(parent, "Cell", kWhite, normal);
        cell.Edit<engine::ui::Image>([](auto& i) { i.type = engine::ui::Image::Type::Sliced; });
        auto* item = cell.Add<Kavro::CollectionTileItem>();
        // The item gets both backgrounds and both button looks, so a change of state can swap
        // sprites without drawing new art.
        item->bgImage = cell.Get<engine::ui::Image>();
        item->normalBGSprite = normal;
        item->equippedBGSprite = equipped;
        item->equipButtonSprite = equipBtn;
        item->buyButtonSprite = buyBtn;
        UINode unlock = UIBuilder::Panel(cell, "unlockGroup");
        unlock.Stretch();
        item->unlockGroup = unlock.gameObject();
        // Two icons of the same size in the same place, one for each state of the cell. The name
        // picks the field that the image is stored in, so the names here and in the comparison
        // below must agree.
        for (const char* name : {"normalIcon", "equippedIcon"}) {
            UINode icon = UIBuilder::Image(cell, name, kWhite);
            icon.Anchor(AnchorPreset::Top).Size(250, 125).Pos(0, -34);
            icon.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
            (std::string(name) == "normalIcon" ? item->normalIcon : item->equippedIcon) =
                icon.Get<engine::ui::Image>();
        }
        UINode tick = UIBuilder::Image(cell, "tickIcon", kWhite,
                                       art::UiArt::Disc(Shade(kGreen, -0.2f), kGreen, kWhite));
        tick.Anchor(AnchorPreset::TopRight).Size(70, 70).Pos(6, 6);
        Caption(tick, "Mark", "OK", 28, Shade(kGreen, 0.5f)).Stretch();
        item->tickIcon = tick.gameObject();
        // Sits where the action button does, since a back that is in use has nothing left to
        // press.
        UINode inUse = Caption(cell, "equippedText", "IN USE", 40, Shade(kGreen, 0.55f));
        inUse.Anchor(AnchorPreset::Bottom).Size(240, 80).Pos(0, 26);
        item->equippedText = inUse.gameObject();
        // One button serves for equipping, for the pack and for buying with coins. Its three
        // captions are stacked on top of each other, so one at a time should show. It starts with
        // the buy look.
        UINode action = UIBuilder::Button(cell, "interactButton", "", kWhite, buyBtn);
        action.Edit<engine::ui::Image>([](auto& i) { i.type = engine::ui::Image::Type::Sliced; });
        action.Anchor(AnchorPreset::Bottom).Size(240, 90).Pos(0, 24);
        item->interactButton = action.Get<engine::ui::Button>();
        item->interactButtonImage = action.Get<engine::ui::Image>();
        UINode equipText =
            Caption(action, "interactButtonEquipText", "USE", 40, Shade(kBlue, 0.5f));
        equipText.Stretch();
        item->interactButtonEquipText = equipText.Get<engine::ui::Text>();
        UINode iapText =
            Caption(action, "interactButtonBuyIAPText", "PACK", 40, Shade(kGreen, 0.5f));
        iapText.Stretch();
        item->interactButtonBuyIAPText = iapText.Get<engine::ui::Text>();
        UINode coinText =
            Caption(action, "interactButtonBuyCoinText", "0", 40, Shade(kGreen, 0.5f));
        // The inset of 70 on the left leaves room for the coin. The coin is a child of this text,
        // so it shows and hides along with the price.
        coinText.Stretch(70, 0, 0, 0);
        Icon(coinText, "Coin", "coin", 56).Anchor(AnchorPreset::Left).Pos(-24, 0);
        item->interactButtonBuyCoinText = coinText.Get<engine::ui::Text>();
        // Made last, so that its shade and "SOON" lie over the icon and the button when the group
        // is active.
        UINode lock = UIBuilder::Panel(cell, "lockGroup");
        lock.Stretch();
        UINode shade = UIBuilder::Image(lock, "Shade", Color(0.1f, 0.12f, 0.16f, 0.35f));
        shade.Stretch(12, 12, 12, 12);
        Caption(lock, "Soon", "SOON", 44, kInk)
            .Anchor(AnchorPreset::Bottom)
            .Size(240, 80)
            .Pos(0, 30);
        item->lockGroup = lock.gameObject();
        return cell.gameObject();
    };
}

// Builds the page popup as a child of the canvas and links it to the list it was opened from. The
// parts are wired first and the root is hidden at the end.
Kavro::PopupCollectionPack* AddCollectionPage(engine::Transform* canvas,
                                              Kavro::PopupTilebackCollection* list) {
    UINode root = UIBuilder::Panel(canvas, "PopupCollectionPack");
    root.Stretch();
    auto* page = root.Add<Kavro::PopupCollectionPack>();
    page->blackPanel = Backdrop(root, "BlackPanel", 0.7f).gameObject();
    // The height of -330 set below is relative to the canvas: the body is 330 shorter than its
    // parent. Raised by 65, it leaves 165 - 65 = 100 above and 165 + 65 = 230 below. The header
    // stands 60 above the body's top edge, within those 100.
    UINode body = Panel(root, "MainPanel", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    // Between the top of the window and the bottom bar, as tall as that allows; the grid
    // scrolls in whatever height is left.
    body.Anchor(AnchorPreset::CenterStretch).Size(1000, -330).Pos(0, 65);
    page->mainPanel = body.gameObject();
    UINode head = Panel(body, "Header", Shade(kBlue, -0.2f), kBlue, Shade(kBlue, 0.5f));
    head.Anchor(AnchorPreset::Top).Size(760, 150).Pos(0, 60);
    UINode title = Caption(head, "Title", "", 66, Shade(kBlue, 0.55f));
    title.Stretch();
    page->titleText = title.Get<engine::ui::Text>();
    UINode close = RoundButton(body, "btnClose", "close", kRed, 120);
    close.Anchor(AnchorPreset::TopRight).Pos(20, 20);
    close.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    page->btnClose = close.Get<engine::ui::Button>();
    page->goldText = GoldPill(body, 190, -190);
    engine::ui::Image* fill = nullptr;
    engine::ui::Text* text = nullptr;
    UINode progress = ProgressBar(body, 300, &fill, &text);
    progress.Anchor(AnchorPreset::Top).Pos(170, -215);
    page->progressFill = fill;
    page->progressText = text;
    engine::GameObject* mark = nullptr;
    UINode reward = RewardButton(body, &mark);
    reward.Anchor(AnchorPreset::TopRight).Pos(-90, -190);
    page->progressRewardBtn = reward.Get<engine::ui::Button>();
    page->rewardAvailableNoti = mark;
    // The body is 1000 wide and the grid keeps 20 free at each side, so 960 is left for cells.
    // Three columns of 290 with gaps of 24 take 918; four would take 1232 and not fit. Check this
    // when kColumns or the cell size changes.
    UINode grid =
        ScrollingGrid(body, "Grid", {290, 300}, {24, 20}, Kavro::PopupCollectionPack::kColumns);
    // The insets run left, bottom, right, top. The 270 at the top is for the gold, the progress
    // bar and the reward button.
    grid.Stretch(20, Kavro::PopupCollectionPack::kGridBottom, 20, 270);
    // `grid` is the scrolling content that cells go under, while `gridView` is the fixed view
    // around it. Cells put under the view itself would not be laid out or scrolled.
    page->grid = UIBuilder::Content(grid).transform();
    page->scroll = grid.Get<engine::ui::ScrollRect>();
    page->gridView = grid.rect();
    CellTemplate(page);
    // PackCard wants an offer to build its card from. The icon, title and contents are handed to
    // the page below, so the texts given here can be replaced later.
    const CardOffer offer{"", "Tile Backs", "", "coin", kBlue};
    Kavro::IapPackUI* card = PackCard(body, "iapPack", offer, 0, 150);
    UINode cardNode(card->gameObject());
    // Moves the card from the place PackCard gave it to the foot of the body, above the row with
    // the page arrows. It starts hidden.
    cardNode.Anchor(AnchorPreset::Bottom).Size(940, 150).Pos(0, 155);
    cardNode.Active(false);
    page->iapPack = card;
    // These paths follow the names PackCard gives its children, so renaming a node there breaks
    // the lookups here.
    page->iapPackIcon = cardNode.Child("IconDisc/Icon").Get<engine::ui::Image>();
    page->iapPackTitle = cardNode.Child("Title").Get<engine::ui::Text>();
    page->iapPackContents = cardNode.Child("Contents").Get<engine::ui::Text>();
    // Twice as wide as high, the shape of a tile back, in place of the shop's icon size.
    cardNode.Child("IconDisc/Icon").Size(100, 50);
    // Pack names are longer than the shop's: a smaller, wider title.
    cardNode.Child("Title").Size(390, 56).Pos(-115, 28).Edit<engine::ui::Text>(
        [](auto& t) { t.fontSize = 32; });
    cardNode.Child("Contents").Size(390, 50).Pos(-115, -30);
    // The arrows stand 260 to either side of the middle, with the page number between them.
    UINode left = PillButton(body, "btnLeft", "<", kOrange, 160, 110);
    left.Anchor(AnchorPreset::Bottom).Pos(-260, 30);
    page->btnLeft = left.Get<engine::ui::Button>();
    UINode right = PillButton(body, "btnRight", ">", kOrange, 160, 110);
    right.Anchor(AnchorPreset::Bottom).Pos(260, 30);
    page->btnRight = right.Get<engine::ui::Button>();
    UINode number = Label(body, "pageText", "1/1", 52, kInk);
    number.Anchor(AnchorPreset::Bottom).Size(300, 110).Pos(0, 30);
    page->pageText = number.Get<engine::ui::Text>();
    // The link goes both ways: the page knows its list from here, and AddTilebackCollection stores
    // the returned page in the list.
    page->list = list;
    root.Active(false);
    return page;
}

}  // namespace

// Builds the list panel and then its page popup, and returns the list with both hidden. The list's
// buttons are not made here; the popup gets a container and a template to make them from.
Kavro::PopupTilebackCollection* AddTilebackCollection(engine::Transform* canvas) {
    UINode root = UIBuilder::Panel(canvas, "PopupTilebackCollection");
    root.Stretch();
    auto* popup = root.Add<Kavro::PopupTilebackCollection>();
    // A panel beside home that the bottom bar slides to, not a popup over it.
    popup->isHaveAnim = false;
    popup->isShowBlackPanel = false;
    UINode bg = UIBuilder::Image(root, "Background", Shade(kBlue, 0.55f));
    bg.Stretch();
    UINode head = Panel(root, "Header", Shade(kBlue, -0.2f), kBlue, Shade(kBlue, 0.5f));
    head.Anchor(AnchorPreset::Top).Size(640, 150).Pos(0, -150);
    Caption(head, "Title", "Tile Backs", 68, Shade(kBlue, 0.55f)).Stretch();
    popup->goldText = GoldPill(root, 170, -60);
    UINode settings = RoundButton(root, "settingButton", "settings", kBlue, 110);
    settings.Anchor(AnchorPreset::TopRight).Pos(-80, -60);
    popup->settingButton = settings.Get<engine::ui::Button>();
    UINode shop = PillButton(root, "goToShopButton", "Shop", kRed, 200, 96);
    shop.Anchor(AnchorPreset::TopRight).Pos(-260, -60);
    popup->goToShopButton = shop.Get<engine::ui::Button>();
    // The back in use, as every tile shows it.
    UINode card = Panel(root, "InUse", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    card.Anchor(AnchorPreset::Top).Size(700, 200).Pos(0, -350);
    Label(card, "Caption", "On your tiles", 40, kInk)
        .Anchor(AnchorPreset::Left)
        .Size(280, 120)
        .Pos(40, 0);
    UINode preview = UIBuilder::Image(card, "previewImage", kWhite);
    preview.Anchor(AnchorPreset::Right).Size(320, 160).Pos(-40, 0);
    popup->previewImage = preview.Get<engine::ui::Image>();
    // Above the bottom bar; the list scrolls when the window is too short for it.
    UINode list = ScrollingGrid(root, "List", {490, 258}, {20, 16}, 2);
    list.Stretch(30, 220, 30, 580);
    // Buttons go under the content and not the view, so that the grid lays them out and they
    // scroll.
    popup->container = UIBuilder::Content(list).transform();
    popup->scroll = list.Get<engine::ui::ScrollRect>();
    ListButtonTemplate(popup);
    // Built under the canvas and not under this root, so the page does not move or hide with the
    // list. Being made later, it is also drawn over it.
    popup->collectionPage = AddCollectionPage(canvas, popup);
    root.Active(false);
    return popup;
}

}  // namespace scene
