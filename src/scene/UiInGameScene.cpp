// The in-game screen: the top bar (settings, level, restart, gold), the streak bar with its
// five slots and reward icons, the three helper buttons with their stock badges standing on
// the banner's room, and the test win and lose buttons that only a developer build shows.
#include <cstdlib>
#include <string>

#include "ads/BannerAdsUI.h"
#include "anim/SpineAnimOT.h"
#include "art/CairoCanvas.h"
#include "art/IconArt.h"
#include "art/UiArt.h"
#include "meta/StreakRewardHolder.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiSceneParts.h"
#include "scene/UiSkeletons.h"
#include "ui/BoardFocusRing.h"
#include "ui/EffectHelperClaim.h"
#include "ui/EffectUI.h"
#include "ui/GoldGroup.h"
#include "ui/ScreenInGame.h"
#include "ui/StuckHint.h"

namespace scene {

using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;
using art::Shade;

// Builds the in-game screen as a tree of nodes and hands the ScreenInGame component a pointer or
// list entry for the parts it works with later. Each part is made, placed, then stored in a field
// of the screen or of the component that drives it, so the order of steps matters wherever a later
// step uses an earlier node. The gold pill, reward holders and helper buttons come from small
// builders that leave placing or wiring to their caller. Parts that appear only at times start
// switched off, and so does the finished screen, which the caller gets back as a component.
Kavro::GoldGroup* AddGoldCounter(engine::Transform* parent, const std::string& name) {
    UINode pill = Panel(parent, name, Shade(kBar, -0.2f), kBar, Shade(kBar, 0.5f));
    pill.Size(300, 96);
    auto* gold = pill.Add<Kavro::GoldGroup>();
    UINode icon = Icon(pill, "CoinIcon", "coin", 110);
    icon.Anchor(AnchorPreset::Left).Pos(-20, 0);
    gold->m_TransCoinIcon = icon.rect();
    UINode count = Label(pill, "Gold", "0", 46, kWhite);
    count.Stretch(90, 0, 24, 0);
    // Right alignment fixes the end of the number, so a longer amount grows to the left inside the
    // label.
    count.Edit<engine::ui::Text>(
        [](auto& t) { t.alignment = engine::ui::TextAnchor::MiddleRight; });
    gold->goldCountTMP = count.Get<engine::ui::Text>();
    return gold;
}

namespace {

// Makes a square node with four reward icons of the same size and placement, one per kind, and
// stores each as a game object in the holder. It returns the component rather than the node, so
// the caller wraps gameObject() again to position it.
Kavro::StreakRewardHolder* RewardHolder(engine::Transform* parent, const std::string& name,
                                        float size) {
    UINode slot = UIBuilder::Panel(parent, name);
    slot.Anchor(AnchorPreset::Center).Size(size, size);
    auto* holder = slot.Add<Kavro::StreakRewardHolder>();
    holder->goldIcon = Icon(slot, "Gold", "coin", size).gameObject();
    holder->undoIcon = Icon(slot, "Undo", "undo", size).gameObject();
    holder->bonusTileIcon = Icon(slot, "AddTile", "add_tiles", size).gameObject();
    holder->goldenTileIcon = Icon(slot, "GoldTile", "gold_tile", size).gameObject();
    // The icons lie on top of one another, so all start off and none shows until one is switched
    // on.
    for (engine::GameObject* icon :
         {holder->goldIcon, holder->undoIcon, holder->bonusTileIcon, holder->goldenTileIcon})
        icon->SetActive(false);
    return holder;
}

// Makes one helper button and returns its Button, giving the badge's text back through count. That
// pointer is written without a check, so it must not be null. At a width of 190, the x values
// -270, 0 and 270 used below leave gaps of 80 between buttons.
engine::ui::Button* HelperButton(engine::Transform* parent, const std::string& name,
                                 const std::string& icon, Color colour, float x,
                                 engine::ui::Text** count) {
    UINode button = RoundButton(parent, name, icon, colour, 190);
    button.Anchor(AnchorPreset::Bottom).Pos(x, 40);
    *count = Badge(button, "Badge").Get<engine::ui::Text>();
    return button.Get<engine::ui::Button>();
}

}  // namespace

// Builds everything under one root node and returns its ScreenInGame, with the root switched off.
// Components on child nodes are plain pointers taken from the tree, so a field has to be filled
// again if its node is ever replaced here.
Kavro::ScreenInGame* AddScreenInGame(engine::Transform* canvas) {
    UINode root = UIBuilder::Panel(canvas, "ScreenInGame");
    auto* screen = root.Add<Kavro::ScreenInGame>();
    screen->isHideAllOtherScreen = true;

    // Top bar.
    UINode bar = UIBuilder::Image(root, "TopBar", kBar.WithAlpha(0.92f));
    bar.Anchor(AnchorPreset::TopStretch).Size(0, 190).Pos(0, 0);
    UINode back = RoundButton(bar, "btnBack", "settings", kBlue, 124);
    back.Anchor(AnchorPreset::Left).Pos(90, -6);
    screen->btnBack = back.Get<engine::ui::Button>();
    // Esc on the board opens the settings, as this button does.
    back.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    // The empty icon name makes RoundButton add no picture, which leaves room for the text glyph
    // added next under the same child name, "Icon".
    UINode restart = RoundButton(bar, "btnRestart", "", kOrange, 124);
    restart.Anchor(AnchorPreset::Left).Pos(236, -6);
    Label(restart, "Icon", "\u21BB", 78, kWhite).Stretch().Edit<engine::ui::Text>([](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(kOrange, 0.6f);
    });
    screen->btnRestart = restart.Get<engine::ui::Button>();
    // Of the two round buttons in the bar, just restart goes on this list; the settings button
    // stays off it.
    screen->listButtonHideOnClick.emplace_back(screen->btnRestart.get());
    Label(bar, "LevelCaption", "LEVEL", 30, kCreamDark).Anchor(AnchorPreset::Center).Pos(0, 40);
    UINode level = Label(bar, "txtLevel", "1", 74, kWhite);
    level.Anchor(AnchorPreset::Center).Pos(0, -22);
    screen->txtLevel = level.Get<engine::ui::Text>();
    Kavro::GoldGroup* gold = AddGoldCounter(bar, "TopBarGold");
    // AddGoldCounter returns the component, so its game object is wrapped as a node again to be
    // placed in the bar.
    UINode(gold->gameObject()).Anchor(AnchorPreset::Right).Pos(-40, -6);
    screen->topBarGoldGroup = gold;

    // Streak bar: five slots, the reward they lead to, and the reward after it.
    UINode streak =
        Panel(root, "StreakBar", Shade(kBar, -0.1f), Shade(kBar, 0.15f), Shade(kBar, 0.5f));
    streak.Anchor(AnchorPreset::Top).Size(900, 130).Pos(0, -215);
    // Slots are 96 wide with a step of 108, so 12 stays free between them: the centres are -350,
    // -242, -134, -26 and 82. The last one ends at 130, clear of the current reward, which spans
    // 184 to 296.
    for (int i = 0; i < 5; ++i) {
        UINode slot = UIBuilder::Image(streak, "Slot" + std::to_string(i), kWhite);
        slot.Anchor(AnchorPreset::Center).Size(96, 52).Pos(-350.0f + 108.0f * i, 0);
        slot.Edit<engine::ui::Image>([](auto& img) { img.type = engine::ui::Image::Type::Sliced; });
        // A skeleton over the slot, off at first. The screen's list records the slot's Image and
        // not this node, so whoever plays it has to find it under its slot.
        UINode anim = UIBuilder::Panel(slot, "Streak");
        anim.Anchor(AnchorPreset::Center).Size(96, 52);
        anim.Add<engine::SkeletonGraphic>()->SetSkeletonData(UiSkeletons::StreakStack());
        anim.Add<Kavro::SpineAnimOT>();
        anim.Active(false);
        screen->listStreakBonusImg.emplace_back(slot.Get<engine::ui::Image>());
    }
    // The empty and filled pictures are made once and shared by the five slots, so changing a
    // slot's state needs no more than another sprite.
    screen->emptyStreakBonus =
        art::UiArt::Pill(Shade(kBar, 0.3f), Shade(kBar, 0.45f), Shade(kBar, 0.6f));
    screen->fillStreakBonus =
        art::UiArt::Pill(Shade(kYellow, -0.2f), kYellow, Shade(kYellow, 0.45f));
    // This has to come after the loop, which fills the list, and after the empty sprite is made;
    // until then the slots have no picture of their own.
    for (const auto& slot : screen->listStreakBonusImg) slot->sprite = screen->emptyStreakBonus;
    auto* current = RewardHolder(streak, "CurrentReward", 112);
    UINode(current->gameObject()).Anchor(AnchorPreset::Center).Pos(240, 0);
    Label(streak, "Then", "\u203A", 60, kCreamDark)
        .Anchor(AnchorPreset::Center)
        .Size(40, 80)
        .Pos(330, 0);
    auto* next = RewardHolder(streak, "NextReward", 72);
    UINode(next->gameObject()).Anchor(AnchorPreset::Center).Pos(390, 0);
    screen->currentRewardImage = current;
    screen->nextRewardImage = next;
    // Shares the centre of the current reward, 240, and is 180 wide against its 112, so the burst
    // reaches 34 past the icon on each side.
    UINode burst = UIBuilder::Panel(streak, "StreakRewardAnim");
    burst.Anchor(AnchorPreset::Center).Size(180, 180).Pos(240, 0);
    burst.Add<engine::SkeletonGraphic>()->SetSkeletonData(UiSkeletons::StreakReward());
    screen->streakRewardAnim = burst.Add<Kavro::SpineAnimOT>();
    burst.Active(false);

    // Helpers, each with its stock.
    UINode helpers = UIBuilder::Panel(root, "Helpers");
    helpers.Anchor(AnchorPreset::BottomStretch).Size(0, 300).Pos(0, 0);
    // One variable serves all three calls, and each call overwrites it. Its value must therefore
    // be copied into the screen's field before the next HelperButton call, or two helpers would
    // end up with the same badge.
    engine::ui::Text* count = nullptr;
    screen->undoHelper = HelperButton(helpers, "undoHelper", "undo", kBlue, -270, &count);
    screen->undoHelperCountTMP = count;
    // The button's field and node are spelled addTitleHelper while its count field is
    // addTileHelperCountTMP; both belong to this one button.
    screen->addTitleHelper =
        HelperButton(helpers, "addTitleHelper", "add_tiles", kGreen, 0, &count);
    screen->addTileHelperCountTMP = count;
    screen->goldTileHelper =
        HelperButton(helpers, "goldTileHelper", "gold_tile", kYellow, 270, &count);
    screen->goldTileHelperCountTMP = count;

    // The banner's room along the bottom edge: while the banner shows, the helpers stand on it.
    UINode bannerRoom = UIBuilder::Panel(root, "BannerAdsUI");
    bannerRoom.Anchor(AnchorPreset::BottomStretch).Size(0, Kavro::BannerAdsUI::kMinSize).Pos(0, 0);
    auto* room = bannerRoom.Add<Kavro::BannerAdsUI>();
    // The room moves what is on this list, so anything else that should rise with the helpers must
    // be added too, as the stuck hint is further down, once it exists.
    room->restingOnTop.emplace_back(helpers.Get<engine::ui::RectTransform>());
    bannerRoom.Active(false);

    // Test buttons: end the level at once; hidden unless the developer tools ask for them.
    UINode win = PillButton(root, "btnLevelWin", "WIN", kGreen, 150, 80);
    win.Anchor(AnchorPreset::TopLeft).Pos(100, -330);
    UINode lose = PillButton(root, "btnLevelLose", "LOSE", kRed, 150, 80);
    lose.Anchor(AnchorPreset::TopLeft).Pos(100, -420);
    screen->btnLevelWin = win.Get<engine::ui::Button>();
    screen->btnLevelLose = lose.Get<engine::ui::Button>();
    // Developer runs show them with DOMINO_TEST_BUTTONS=1 in the environment.
    const char* testButtons = std::getenv("DOMINO_TEST_BUTTONS");
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // the pointer is tested first. Just the exact text "1" shows the buttons; "0", "true" or an
    // empty value keep them hidden. The buttons are built and stored either way, so the screen's
    // fields are set in both cases.
    const bool showTests = testButtons && std::string(testButtons) == "1";
    win.Active(showTests);
    lose.Active(showTests);

    // The helper icon that flies from the streak reward to its button.
    UINode claim = UIBuilder::Panel(root, "HelperClaim");
    auto* helperClaim = claim.Add<Kavro::EffectHelperClaim>();
    // Active(false) returns the node, which lets the chain go on to the game object; the flying
    // icons thus start hidden but already wired.
    helperClaim->undoTileIcon = Icon(claim, "UndoIcon", "undo", 150).Active(false).gameObject();
    helperClaim->goldenTileIcon =
        Icon(claim, "GoldIcon", "gold_tile", 150).Active(false).gameObject();
    helperClaim->bonusTileIcon =
        Icon(claim, "AddIcon", "add_tiles", 150).Active(false).gameObject();
    // Three smaller tile pictures, stored as Images in effectImg, unlike the single icons above,
    // which are stored as game objects.
    for (int i = 0; i < 3; ++i) {
        UINode tile = Icon(claim, "Tile" + std::to_string(i), "add_tiles", 110);
        tile.Active(false);
        helperClaim->effectImg.emplace_back(tile.Get<engine::ui::Image>());
    }
    screen->helperClaimGroup = helperClaim;

    // The word that the board can no longer be cleared, over the helper bar; it takes no taps.
    UINode hint = Panel(root, "StuckHint", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    // The helper bar is 300 high, so an offset of 330 leaves 30 between it and the hint.
    hint.Anchor(AnchorPreset::Bottom).Size(980, 150).Pos(0, 330);
    hint.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    // The group covers the whole hint, children included, so taps pass through to what lies below
    // even if another child is added later.
    hint.Add<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    UINode hintText = Label(hint, "Text", Kavro::StuckHint::MESSAGE, 42, kInk);
    hintText.Stretch(30, 10, 30, 10);
    hintText.Edit<engine::ui::Text>([](auto& t) { t.raycastTarget = false; });
    // It stays over the helper bar when the banner lifts the bar.
    room->restingOnTop.emplace_back(hint.Get<engine::ui::RectTransform>());
    auto* stuck = hint.Add<Kavro::StuckHint>();
    stuck->text = hintText.Get<engine::ui::Text>();
    screen->stuckHint = stuck;
    hint.Active(false);

    // The board's keyboard ring, over the board and under the popups.
    UIBuilder::Panel(root, "BoardFocusRing").Stretch().Add<Kavro::BoardFocusRing>();

    // The fade sits on the root, so it takes in the whole screen and not single widgets.
    auto* fade = root.Add<Kavro::EffectUI>();
    fade->action = Kavro::EffectUI::ActionType::SHOW;
    fade->effect = Kavro::EffectUI::EffectType::GROUP_CANVAS_FADE;
    fade->time = 0.25f;
    // Done last, when every field is filled, so the screen is never switched on half wired.
    // Turning the root on later leaves parts switched off above, such as the hint, as they are.
    root.Active(false);
    return screen;
}

}  // namespace scene
