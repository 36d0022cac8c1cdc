// The win screen (banner, multiplier wheel, the x3 offer and "No thanks") and the lose screen
// (one retry button).
#include "anim/SpineAnimOT.h"
#include "art/CairoCanvas.h"
#include "art/UiArt.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiSceneParts.h"
#include "scene/UiSkeletons.h"
#include "ui/EffectUI.h"
#include "ui/GoldGroup.h"
#include "ui/MultiplierWheel.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/WinPayout.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

namespace {

// Adds two separate EffectUI components to the same root, one for SHOW and one for HIDE, because
// each component carries a single action. They differ in nothing else: both fade the canvas group
// with a time of 0.25. Both screens call it just before the root is made inactive.
void FadeInOut(UINode& root) {
    for (auto action : {Kavro::EffectUI::ActionType::SHOW, Kavro::EffectUI::ActionType::HIDE}) {
        auto* fade = root.Add<Kavro::EffectUI>();
        fade->action = action;
        fade->effect = Kavro::EffectUI::EffectType::GROUP_CANVAS_FADE;
        fade->time = 0.25f;
    }
}

}  // namespace

// Builds the whole win screen, fills the component's pointers as each node is made, and returns it
// inactive. The banner part and the reward part hang from separate parents, so the screen can
// handle them one at a time.
Kavro::ScreenLevelWin* AddScreenLevelWin(engine::Transform* canvas) {
    UINode root = UIBuilder::Panel(canvas, "ScreenLevelWin");
    auto* screen = root.Add<Kavro::ScreenLevelWin>();
    screen->listHideNoEffect = {};
    Backdrop(root, "Backdrop", 0.72f);

    Kavro::GoldGroup* gold = AddGoldCounter(root, "Gold");
    // AddGoldCounter returns the component, not a node, so its game object is wrapped in a UINode
    // again to be placed.
    UINode(gold->gameObject()).Anchor(AnchorPreset::TopRight).Pos(-40, -60);
    screen->goldGroup = gold;

    // The banner: a ribbon with stars above the level number.
    UINode win = UIBuilder::Panel(root, "WinAnim");
    UINode glow = UIBuilder::Panel(win, "BannerGlow");
    // The glow takes the same anchor, size and position as the ribbon made below, so the two
    // coincide. Move or resize one and the other must follow.
    glow.Anchor(AnchorPreset::Top).Size(980, 306).Pos(0, -360);
    glow.Add<engine::SkeletonGraphic>()->SetSkeletonData(UiSkeletons::WinBanner());
    screen->winBanner = glow.Add<Kavro::SpineAnimOT>();
    UINode banner = UIBuilder::Image(win, "Banner", kWhite, art::UiArt::Ribbon());
    banner.Anchor(AnchorPreset::Top).Size(980, 306).Pos(0, -360);
    Label(banner, "Title", "WELL DONE!", 84, kWhite)
        .Stretch(120, 120, 120, 50)
        .Edit<engine::ui::Text>([](auto& t) {
            t.outline = true;
            t.outlineColor = Shade(kRed, 0.5f);
        });
    // One entry per star, read by the loop index, so a fourth star needs a value in both arrays.
    // Index 1 is the middle star: it stands 50 higher (-165 against -215) and is 200 wide instead
    // of 160.
    const float starX[] = {-230, 0, 230};
    const float starY[] = {-215, -165, -215};
    for (int i = 0; i < 3; ++i)
        UIBuilder::Image(win, "Star" + std::to_string(i), kWhite, art::UiArt::Star(kYellow))
            .Anchor(AnchorPreset::Top)
            .Size(i == 1 ? 200 : 160, i == 1 ? 200 : 160)
            .Pos(starX[i], starY[i]);
    UINode level = Label(win, "currentLevelTMP", "Level 1", 64, kCream);
    level.Anchor(AnchorPreset::Top).Size(700, 84).Pos(0, -682);
    screen->currentLevelTMP = level.Get<engine::ui::Text>();
    // This one object holds the glow, the ribbon, the stars and the level label, so switching it
    // covers the whole banner.
    screen->objWinAnim = win.gameObject();

    // The reward panel: the wheel, the coins on offer and the two buttons.
    UINode popup = Panel(root, "RewardPanel", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    popup.Anchor(AnchorPreset::Center).Size(900, 860).Pos(0, -250);
    Label(popup, "Caption", "Spin the bonus!", 52, kInk)
        .Anchor(AnchorPreset::Top)
        .Size(800, 90)
        .Pos(0, -70);
    UINode wheel = Panel(popup, "Wheel", Shade(kBar, -0.15f), kBar, Shade(kBar, 0.5f));
    wheel.Anchor(AnchorPreset::Top).Size(820, 150).Pos(0, -200);
    auto* sweep = wheel.Add<Kavro::MultiplierWheel>();
    const auto& values = Kavro::WinPayout::WheelValues();
    // The labels share 760 of the wheel's 820, which leaves 30 free at each end. Each label is
    // centred in its slot, hence the half step below. With five values the step would be 152 and
    // the centres -304, -152, 0, 152 and 304.
    const float step = 760.0f / static_cast<float>(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const float x = -380.0f + step * (static_cast<float>(i) + 0.5f);
        UINode label = Label(wheel, "x" + std::to_string(i),
                             Kavro::WinPayout::WheelLabel(values[i]), 34, kWhite);
        label.Anchor(AnchorPreset::Center).Size(step, 110).Pos(x, 0);
        // These three lists grow together, so one index names the text, the value and the
        // transform of the same slot. Skipping an entry in one of them would pair a label with the
        // wrong multiplier.
        screen->lstTxtBonusReward.emplace_back(label.Get<engine::ui::Text>());
        screen->lstBonusValue.push_back(values[i]);
        sweep->labels.emplace_back(label.transform());
    }
    // Grown, the widest label ("x2.5") still fits its own slot and never covers a neighbour.
    sweep->enlargedScale = 1.25f;
    screen->animWheel = sweep;
    // The plain colour is the white the labels are created with, so a label put back to plain
    // looks as it did at the start.
    screen->wheelPickColor = kYellow;
    screen->wheelPlainColor = kWhite;
    UINode coins = UIBuilder::Panel(popup, "Coins");
    coins.Anchor(AnchorPreset::Center).Size(600, 140).Pos(0, 20);
    Icon(coins, "CoinIcon", "coin", 130).Anchor(AnchorPreset::Left).Pos(110, 0);
    UINode amount = Label(coins, "baseCoinGetTMP", "x20", 88, kInk);
    amount.Stretch(230, 0, 0, 0).Edit<engine::ui::Text>([](auto& t) {
        t.alignment = engine::ui::TextAnchor::MiddleLeft;
    });
    screen->baseCoinGetTMP = amount.Get<engine::ui::Text>();
    UINode x3 = PillButton(popup, "getX3Btn", "Claim x3", kGreen, 560, 150);
    x3.Anchor(AnchorPreset::Bottom).Pos(0, 200);
    Icon(x3, "AdIcon", "play", 80).Anchor(AnchorPreset::Left).Pos(36, 0);
    screen->getX3Btn = x3.Get<engine::ui::Button>();
    // The fill colour has zero alpha, so the button's own plate is not seen and only the label
    // added below shows.
    UINode no = UIBuilder::Button(popup, "noThanksBtn", "", Color(1, 1, 1, 0));
    no.Anchor(AnchorPreset::Bottom).Size(420, 90).Pos(0, 70);
    // The plain way on must read as clearly as the offer: ink on the panel's cream.
    Label(no, "Text", "No thanks", 44, kInk, false).Stretch();
    // From the keyboard Esc declines the offer and goes on, as this button does.
    no.Edit<engine::ui::Button>([](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    screen->noThanksBtn = no.Get<engine::ui::Button>();
    screen->objPopup = popup.gameObject();

    // An empty panel that starts inactive: iapPackedObj points at a real object, and nothing is
    // drawn for it.
    UINode pack = UIBuilder::Panel(root, "IapPack");
    pack.Active(false);
    screen->iapPackedObj = pack.gameObject();

    screen->isHideAllOtherScreen = false;
    FadeInOut(root);
    // Switched off last, when the children, pointers and fades are all in place. Whoever opens the
    // screen has to activate it.
    root.Active(false);
    return screen;
}

// Follows the same order as the win screen: build, wire the pointers, add the fades, deactivate,
// return.
Kavro::ScreenLevelLose* AddScreenLevelLose(engine::Transform* canvas) {
    UINode root = UIBuilder::Panel(canvas, "ScreenLevelLose");
    auto* screen = root.Add<Kavro::ScreenLevelLose>();
    Backdrop(root, "Backdrop", 0.72f);
    UINode panel = Panel(root, "Panel", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    panel.Anchor(AnchorPreset::Center).Size(860, 760);
    UINode head = Panel(panel, "Header", Shade(kRed, -0.2f), kRed, Shade(kRed, 0.5f));
    // A positive offset from the top anchor lifts the header 60 up over the panel's edge; the
    // negative offsets used elsewhere go down into a panel.
    head.Anchor(AnchorPreset::Top).Size(700, 150).Pos(0, 60);
    Label(head, "Title", "OUT OF MOVES", 64, kWhite).Stretch();
    Label(panel, "Message", "No tile left to play.\nTry this level again!", 50, kInk, false)
        .Anchor(AnchorPreset::Center)
        .Size(740, 240)
        .Pos(0, 40);
    UINode retry = PillButton(panel, "btnRetry", "Retry", kOrange, 520, 160);
    retry.Anchor(AnchorPreset::Bottom).Pos(0, 130);
    // The Submit shortcut lets the keyboard press this button, the only one on the screen.
    retry.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    screen->btnRetry = retry.Get<engine::ui::Button>();
    // The list entry is read from btnRetry, so the field has to be assigned first. Both then refer
    // to the same button.
    screen->listButtonHideOnClick.emplace_back(screen->btnRetry.get());
    FadeInOut(root);
    root.Active(false);
    return screen;
}

}  // namespace scene
