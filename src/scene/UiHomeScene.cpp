// The home screen and what hangs off it: the backdrop, the top row (profile picture, gold,
// settings), the wheel and album buttons on the left, the purchase offers on the right, the
// album slot in the middle, the mascot, the play button, and the bottom bar with its three
// navigation buttons; then the collection and shop panels the bar opens, and the popups the
// home buttons open.
//
// The shop and the no-ads popup are built in UiShopScene.cpp, the city packs in
// UiCityPackScene.cpp. The album view ("AlbumView", see UiAlbumScene.cpp) sits over the middle
// of the screen, reduced while home shows.
#include <string>

#include "ads/BannerAdsUI.h"
#include "art/CairoCanvas.h"
#include "art/HomeArt.h"
#include "art/IconOutline.h"
#include "art/UiArt.h"
#include "data/PlayerName.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SkeletonPicture.h"
#include "platform/ui/Text.h"
#include "scene/UiAlbumParts.h"
#include "scene/UiLook.h"
#include "scene/UiPopupFrame.h"
#include "scene/UiSceneParts.h"
#include "scene/UiSkeletons.h"
#include "ui/EffectUI.h"
#include "ui/GoldGroup.h"
#include "ui/HomeAlbumView.h"
#include "ui/NavigateButton.h"
#include "ui/PopupCollectionPack.h"
#include "ui/PopupProfile.h"
#include "ui/PopupQuitGame.h"
#include "ui/PopupSettingInGame.h"
#include "ui/PopupTilebackCollection.h"
#include "ui/ScreenHome.h"
#include "ui/SwitchLook.h"
#include "ui/UIGroup.h"
#include "ui/UISettings.h"

namespace scene {

using art::HomeArt;
using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

namespace {

// A round button with a home icon and a caption under it.
UINode SideButton(engine::Transform* parent, const std::string& name, const std::string& icon,
                  const std::string& caption, Color colour) {
    // The round button is made with no icon of its own, and the home icon is added as a child
    // instead. The button is returned without an anchor or a position, so every caller places it.
    UINode b = RoundButton(parent, name, "", colour, 170);
    HomeIcon(b, "Icon", icon, 112);
    UINode text = Label(b, "Caption", caption, 34, kWhite);
    // The negative offset takes the caption down past the button's lower edge. Buttons stacked in
    // a column therefore need a step larger than their 170; the callers use 290 and 310.
    text.Anchor(AnchorPreset::Bottom).Size(240, 50).Pos(0, -44);
    text.Edit<engine::ui::Text>([&](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(colour, 0.6f);
    });
    return b;
}

// Builds one bar button that holds both its looks, and returns it in the off look. The screen it
// opens is not set here: AddHomeNavigation assigns that afterwards.
Kavro::NavigateButton* NavButton(engine::Transform* bar, const std::string& name,
                                 const std::string& icon, const std::string& caption, float x) {
    // Both backgrounds are made up front and kept on the component, so a change of state only has
    // to swap the sprite on bgSprite.
    const engine::Sprite on =
        art::UiArt::Pill(Shade(kYellow, -0.2f), kYellow, Shade(kYellow, 0.5f));
    const engine::Sprite off =
        art::UiArt::Pill(Shade(kBar, -0.3f), Shade(kBar, -0.15f), Shade(kBar, 0.4f));
    UINode b = UIBuilder::Button(bar, name, "", kWhite, off);
    b.Anchor(AnchorPreset::Center).Size(320, 170).Pos(x, 6);
    // Sliced drawing keeps the pill's rounded ends in shape when the sprite is stretched to 320 by
    // 170.
    b.Edit<engine::ui::Image>([](auto& i) { i.type = engine::ui::Image::Type::Sliced; });
    auto* nav = b.Add<Kavro::NavigateButton>();
    nav->button = b.Get<engine::ui::Button>();
    nav->bgSprite = b.Get<engine::ui::Image>();
    nav->onBgSprite = on;
    nav->offBgSprite = off;
    UINode shown = HomeIcon(b, "ShowIcon", icon, 120);
    // The icon for the on state is lifted by 22 to make room for the label at the bottom edge. The
    // icon for the off state has no label under it, so it sits in the centre.
    shown.Anchor(AnchorPreset::Center).Pos(0, 22);
    UINode hidden = HomeIcon(b, "HideIcon", icon, 104, true);
    hidden.Anchor(AnchorPreset::Center).Pos(0, 0);
    // Not dimmed while off (the dark pill, the smaller size and the missing caption say it):
    // a dimmed light ring would sink into the bar.
    nav->showImage = shown.gameObject();
    nav->hideImage = hidden.gameObject();
    UINode label = Caption(b, "Label", caption, 36, Shade(kYellow, 0.6f));
    label.Anchor(AnchorPreset::Bottom).Size(300, 50).Pos(0, 10);
    nav->screenTxt = label.Get<engine::ui::Text>();
    // The starting state must agree with the off sprite given to the button above: the smaller
    // icon stays active, while the larger icon and the label are switched off.
    shown.Active(false);
    label.Active(false);
    return nav;
}

// Puts the mascot at the bottom left of the given panel. AddHomeNavigation later looks it up by
// the path "ScreenHome/mainPanel/mascotHome", so renaming this node or giving it another parent
// would drop it from the banner's list without an error.
void AddMascot(UINode& panel, Kavro::ScreenHome* screen) {
    UINode mascot = UIBuilder::Panel(panel, "mascotHome");
    mascot.Anchor(AnchorPreset::BottomLeft).Size(300, 340).Pos(190, 440);
    auto* skeleton = mascot.Add<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(UiSkeletons::Mascot());
    mascot.Add<engine::ui::SkeletonPicture>();
    screen->mascotHome = skeleton;
}

// A switch: a pill, green with the knob right while on, grey with the knob left while off, as
// the animator bool "IsOn" on the button says.
UINode Switch(engine::Transform* parent, const std::string& name) {
    // The pill starts green, and the knob gets a size but no side. SwitchLook is given the
    // animator, the background and the knob, which is all it needs to set the colour and the
    // position from the bool.
    UINode b = PillButton(parent, name, "", kGreen, 200, 100);
    auto* look = b.Add<Kavro::SwitchLook>();
    look->animator = b.Add<engine::Animator>();
    look->background = b.Get<engine::ui::Image>();
    UINode knob = UIBuilder::Image(b, "Knob", kWhite,
                                   art::UiArt::Disc(kWhite, kCreamDark, art::IconOutline::Ink()));
    knob.Anchor(AnchorPreset::Center).Size(84, 84);
    // The knob lies over the pill; without raycasts it leaves the pill itself as the target of the
    // tap.
    knob.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    look->knob = knob.rect();
    return b;
}

// A settings row: an icon disc, a caption, and (right) whatever the row offers.
UINode Row(engine::Transform* parent, const std::string& name, const std::string& icon,
           const std::string& caption, Color colour, float y) {
    // A row is 130 high, and the settings popup places its rows 150 apart (-130, -280, -430),
    // which leaves a gap of 20. A taller row needs a larger step there.
    UINode row = UIBuilder::Panel(parent, name);
    row.Anchor(AnchorPreset::Top).Size(740, 130).Pos(0, y);
    UINode disc =
        UIBuilder::Image(row, "IconDisc", kWhite,
                         art::UiArt::Disc(Shade(colour, -0.2f), colour, Shade(colour, 0.5f)));
    disc.Anchor(AnchorPreset::Left).Size(110, 110).Pos(0, 0);
    disc.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    HomeIcon(disc, "Icon", icon, 76);
    // The row's 740 is shared out by hand: an offset of 140 clears the 110 disc, and with the
    // caption's 380 that makes 520. The remaining 220 is for the switch at the right, which is 200
    // wide.
    Label(row, "Caption", caption, 48, kInk, true, engine::ui::TextAnchor::MiddleLeft)
        .Anchor(AnchorPreset::Left)
        .Size(380, 110)
        .Pos(140, 0);
    return row;
}

// A round link button with an icon and its caption below.
UINode LinkButton(engine::Transform* parent, const std::string& name, const std::string& icon,
                  const std::string& caption, Color colour, float x, float y) {
    // Unlike SideButton, this one takes its place from the caller. The caption again goes below
    // the button's edge, so whatever stands under a row of links has to leave room for it.
    UINode b = RoundButton(parent, name, "", colour, 150);
    b.Anchor(AnchorPreset::Top).Pos(x, y);
    HomeIcon(b, "Icon", icon, 96);
    Label(b, "Caption", caption, 34, kInk).Anchor(AnchorPreset::Bottom).Size(260, 50).Pos(0, -56);
    return b;
}

// Builds either settings popup from one body, so P must have every field assigned here. The type
// decides whether there is a Retry button, while inGame decides the height and the quit caption.
// The two are independent to the compiler, so a caller must pass true with PopupSettingInGame and
// false with the other type.
template <typename P>
P* SettingsPopup(engine::Transform* canvas, const std::string& name, bool inGame,
                 Kavro::UISettings* store) {
    P* popup = nullptr;
    // Frame creates the component and hands it back through the last argument, so popup is null
    // until this call returns. The in-game frame is 180 higher (1290 against 1110) to fit the
    // Retry button above the quit button.
    PopupFrame f = Frame(canvas, name, "Settings", kBlue, 860, inGame ? 1290 : 1110, &popup);
    popup->uiSettings = store;
    // Go by the captions and not by the field names: the switch for sound effects is stored in
    // btnVibration, and the one for music in btnSound. The popup's handlers have to follow the
    // same pairing.
    UINode effects = Row(f.body, "RowSound", "sound", "Sound effects", kOrange, -130);
    UINode fx = Switch(effects, "btnVibration");
    fx.Anchor(AnchorPreset::Right).Pos(0, 0);
    popup->btnVibration = fx.Get<engine::ui::Button>();
    UINode music = Row(f.body, "RowMusic", "music", "Music", kGreen, -280);
    UINode mu = Switch(music, "btnSound");
    mu.Anchor(AnchorPreset::Right).Pos(0, 0);
    popup->btnSound = mu.Get<engine::ui::Button>();
    UINode stuck = Row(f.body, "RowStuckHint", "feedback", "Say when stuck", kYellow, -430);
    UINode st = Switch(stuck, "btnStuckHint");
    st.Anchor(AnchorPreset::Right).Pos(0, 0);
    popup->btnStuckHint = st.Get<engine::ui::Button>();
    // The three links sit 250 apart, centred on 0. With a button size of 150, that leaves 100
    // between neighbours.
    popup->btnPrivacy = LinkButton(f.body, "btnPrivacy", "privacy", "Privacy", kBlue, -250, -620)
                            .Get<engine::ui::Button>();
    popup->btnFeedback = LinkButton(f.body, "btnFeedback", "feedback", "Support", kOrange, 0, -620)
                             .Get<engine::ui::Button>();
    popup->btnRestorePurchase =
        LinkButton(f.body, "btnRestorePurchase", "restore", "Restore", kGreen, 250, -620)
            .Get<engine::ui::Button>();
    // This has to be if constexpr: the branch is then not compiled for the other popup type, which
    // need not have a retryButton. A plain if on inGame would require that field in both types.
    if constexpr (std::is_same_v<P, Kavro::PopupSettingInGame>) {
        UINode retry = PillButton(f.body, "retryButton", "Retry", kOrange, 560, 140);
        retry.Anchor(AnchorPreset::Bottom).Pos(0, 250);
        popup->retryButton = retry.Get<engine::ui::Button>();
    }
    // Present in both variants. Its offset of 80 is 170 below the Retry button's 250, and both are
    // 140 high, so 30 stays free between them.
    UINode quit = PillButton(f.body, "btnQuit", inGame ? "Home" : "Back to Home", kRed, 560, 140);
    quit.Anchor(AnchorPreset::Bottom).Pos(0, 80);
    popup->btnQuit = quit.Get<engine::ui::Button>();
    return popup;
}

// Builds the current picture, the name field and an empty grid for the avatars. The choices
// themselves are not created here: the popup receives a function that makes one button and a list
// of sprites to put on them.
Kavro::PopupProfile* ProfilePopup(engine::Transform* canvas) {
    Kavro::PopupProfile* popup = nullptr;
    PopupFrame f = Frame(canvas, "PopupProfile", "Profile", kBlue, 900, 1300, &popup);
    UINode picture = UIBuilder::Image(f.body, "playerIcon", kWhite, HomeArt::Avatar(0));
    picture.Anchor(AnchorPreset::Top).Size(220, 220).Pos(0, -120);
    picture.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    popup->playerIcon = picture.Get<engine::ui::Image>();
    UINode field = UIBuilder::InputField(f.body, "playerNameInputField", "Your name");
    // The field is moved 50 to the left to make room for the edit button. It ends at -50 + 300 =
    // 250, and the button, 120 wide around 330, starts at 270, so 20 is left between them.
    field.Anchor(AnchorPreset::Top).Size(600, 120).Pos(-50, -370);
    field.Edit<engine::ui::Image>([](auto& i) {
        i.sprite = art::UiArt::Pill(kWhite, kCreamDark, Shade(kCreamDark, 0.5f));
        i.type = engine::ui::Image::Type::Sliced;
    });
    // "Text" is the child that shows the typed name. The builder creates it, so it is found by
    // name and restyled here to suit the light pill.
    field.Child("Text").Edit<engine::ui::Text>([](auto& t) {
        t.fontSize = 52;
        t.color = kInk;
        t.fontStyle = engine::ui::Text::FontStyle::Bold;
    });
    auto* input = field.Get<engine::ui::InputField>();
    // The field stops typing at the limit PlayerName declares, so the two cannot drift apart when
    // that constant changes.
    input->characterLimit = Kavro::PlayerName::MAX_LENGTH;
    popup->playerNameInputField = input;
    UINode edit = RoundButton(f.body, "editNameButton", "", kOrange, 120);
    edit.Anchor(AnchorPreset::Top).Pos(330, -370);
    HomeIcon(edit, "Icon", "edit", 80);
    popup->editNameButton = edit.Get<engine::ui::Button>();
    Label(f.body, "Choose", "Choose your picture", 44, kInk)
        .Anchor(AnchorPreset::Top)
        .Size(700, 70)
        .Pos(0, -520);
    UINode grid = UIBuilder::Panel(f.body, "frameContaint");
    grid.Anchor(AnchorPreset::Top).Size(780, 600).Pos(0, -610);
    // Four columns fill the width exactly: 4 * 180 + 3 * 20 = 780. Three rows take 580 of the 600
    // height, so more than twelve avatars would run past the panel.
    grid.With<engine::ui::GridLayoutGroup>([](auto& g) {
        g.cellSize = {180, 180};
        g.spacing = {20, 20};
        g.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 4;
    });
    popup->frameContaint = grid.transform();
    // Makes a new avatar button under the given parent on each call. The lambda captures nothing,
    // so it can be called long after this function has returned. The picture is left without a
    // sprite for the caller to fill, and the size of 180 matches the grid's cell.
    popup->avatarExample = [](engine::Transform* parent) {
        UINode b = RoundButton(parent, "Avatar", "", kCreamDark, 180);
        UINode image = UIBuilder::Image(b, "Picture", kWhite);
        image.Anchor(AnchorPreset::Center).Size(160, 160);
        image.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
        return b.gameObject();
    };
    // Pushed in order from 0, so a position in listIconImage is also the number that
    // HomeArt::Avatar takes.
    for (int i = 0; i < HomeArt::kAvatarCount; ++i)
        popup->listIconImage.push_back(HomeArt::Avatar(i));
    return popup;
}

}  // namespace

// Builds the home screen and returns it inactive, with its buttons, texts and column rects stored
// on the component. AddHomeNavigation depends on it: it reads group->screenHome and searches the
// canvas for nodes by the names given here. So this must run first, and its result must be stored
// in the group.
Kavro::ScreenHome* AddScreenHome(engine::Transform* canvas) {
    UINode root = UIBuilder::Panel(canvas, "ScreenHome");
    auto* screen = root.Add<Kavro::ScreenHome>();
    // The backdrop in pieces over a sky-coloured fill, all scaled together.
    UINode bg = UIBuilder::Image(root, "backGround", Color::FromHex(0x9ED3F5));
    bg.Stretch();
    // The park is painted for a portrait screen: it covers wider windows at its own shape,
    // cropped top and bottom, rather than being pulled sideways.
    UINode park = UIBuilder::Panel(bg, "park");
    // EnvelopeParent grows the park until it covers its parent at the ratio 540 / 960 = 0.5625. In
    // a parent of 900 by 900 it becomes 900 wide and 900 / 0.5625 = 1600 high, so 700 of the
    // height falls outside.
    park.With<engine::ui::AspectRatioFitter>([](auto& f) {
        f.aspectMode = engine::ui::AspectRatioFitter::AspectMode::EnvelopeParent;
        f.aspectRatio = 540.0f / 960.0f;
    });
    constexpr int kTiles = HomeArt::kBackdropTiles;
    for (int row = 0; row < kTiles; ++row)
        for (int col = 0; col < kTiles; ++col) {
            // Pieces are numbered row by row from the top left, while HomeArt::Backdrop takes the
            // column first and then the row.
            UINode tile = UIBuilder::Image(park, "Piece" + std::to_string(row * kTiles + col),
                                           kWhite, HomeArt::Backdrop(col, row));
            const float k = 1.0f / kTiles;
            // Rows count down from the top but anchors count up from the bottom, hence the 1
            // minus. If kTiles were 4, column 1 of row 0 would span (0.25, 0.75) to (0.5, 1). The
            // zero size makes the piece fill exactly that span, so the pieces meet at any screen
            // size.
            tile.Anchors({col * k, 1.0f - (row + 1) * k}, {(col + 1) * k, 1.0f - row * k})
                .Size(0, 0)
                .Pos(0, 0);
            tile.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
        }
    screen->backGround = bg.Get<engine::ui::Image>();
    UINode panel = UIBuilder::Panel(root, "mainPanel");
    screen->mainPanel = panel.rect();

    // Top row.
    UINode avatar = RoundButton(panel, "avatarButton", "", kBlue, 170);
    avatar.Anchor(AnchorPreset::TopLeft).Pos(40, -50);
    UINode picture = UIBuilder::Image(avatar, "iconPlayerProfile", kWhite, HomeArt::Avatar(0));
    picture.Anchor(AnchorPreset::Center).Size(150, 150);
    // The picture covers most of the round button, so it gives up raycasts and leaves the tap to
    // the button.
    picture.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    screen->avatarButton = avatar.Get<engine::ui::Button>();
    screen->iconPlayerProfile = picture.Get<engine::ui::Image>();
    Kavro::GoldGroup* gold = AddGoldCounter(panel, "goldGroup");
    UINode(gold->gameObject()).Anchor(AnchorPreset::Top).Size(320, 100).Pos(40, -85);
    screen->goldGroup = gold;
    UINode settings = RoundButton(panel, "settingButton", "settings", kBlue, 150);
    settings.Anchor(AnchorPreset::TopRight).Pos(-40, -60);
    screen->settingButton = settings.Get<engine::ui::Button>();

    // Left column: wheel and album.
    UINode leftGroups = UIBuilder::Panel(panel, "leftGroups");
    leftGroups.Anchor(AnchorPreset::TopLeft).Size(240, 640).Pos(10, -300);
    screen->leftGroups = leftGroups.rect();
    UINode wheel = SideButton(leftGroups, "luckyWheelButton", "wheel", "Spin", kOrange);
    wheel.Anchor(AnchorPreset::Top).Pos(0, 0);
    screen->luckyWheelButton = wheel.Get<engine::ui::Button>();
    // The countdown sits 40 below the "Spin" caption (-84 against -44). The step of 310 to the
    // album button has to clear this extra line.
    UINode countdown = Caption(wheel, "timeNextLuckyWheelTMP", "", 30, Shade(kOrange, 0.6f));
    countdown.Anchor(AnchorPreset::Bottom).Size(240, 40).Pos(0, -84);
    screen->timeNextLuckyWheelTMP = countdown.Get<engine::ui::Text>();
    UINode wheelBadge = Badge(wheel, "notiLuckyWheelImage");
    wheelBadge.Edit<engine::ui::Text>([](auto& t) { t.text = "!"; });
    // Badge returns the node that carries the text, which is why the "!" could be set on it
    // directly. The image the screen needs is on that node's parent, so the code climbs one level.
    // Another layer inside Badge would make this find the wrong object.
    screen->notiLuckyWheelImage = wheelBadge.gameObject()
                                      ->transform()
                                      ->parent()
                                      ->gameObject()
                                      ->GetComponent<engine::ui::Image>();
    UINode albumButton = SideButton(leftGroups, "collectionBtn", "album", "Album", kBlue);
    albumButton.Anchor(AnchorPreset::Top).Pos(0, -310);
    screen->collectionBtn = albumButton.Get<engine::ui::Button>();
    UINode albumBadge = Badge(albumButton, "notiCollectionImg");
    albumBadge.Edit<engine::ui::Text>([](auto& t) { t.text = "!"; });
    // The same climb from the badge's text to the image on its parent.
    screen->notiCollectionImg = albumBadge.gameObject()
                                    ->transform()
                                    ->parent()
                                    ->gameObject()
                                    ->GetComponent<engine::ui::Image>();

    // Right column: the shop shortcut, then the purchase offers.
    UINode right = UIBuilder::Panel(panel, "right");
    // This block is 240 high from -300, so it ends at -540, and the offers begin at -610. The 70
    // between them is where the shop button's caption hangs.
    right.Anchor(AnchorPreset::TopRight).Size(240, 240).Pos(-10, -300);
    screen->right = right.rect();
    UINode shop = SideButton(right, "shopButton", "shop", "Shop", kRed);
    shop.Anchor(AnchorPreset::Top).Pos(0, 0);
    screen->shopButton = shop.Get<engine::ui::Button>();
    UINode rightGroups = UIBuilder::Panel(panel, "rightGroups");
    // The offers stand 290 apart, at 0, -290 and -580. The last one reaches 580 + 170 = 750 of the
    // 900, so a fourth at the same step would not fit inside.
    rightGroups.Anchor(AnchorPreset::TopRight).Size(240, 900).Pos(-10, -610);
    screen->rightGroups = rightGroups.rect();
    UINode noAds = SideButton(rightGroups, "noAdsPackage", "no_ads", "No Ads", kGreen);
    noAds.Anchor(AnchorPreset::Top).Pos(0, 0);
    screen->noAdsPackage = noAds.Get<engine::ui::Button>();
    UINode rome = SideButton(rightGroups, "romeIAPPackBtn", "rome", "Rome", kYellow);
    rome.Anchor(AnchorPreset::Top).Pos(0, -290);
    screen->romeIAPPackBtn = rome.Get<engine::ui::Button>();
    UINode ny = SideButton(rightGroups, "newyorkIAPPackBtn", "new_york", "New York", kBlue);
    ny.Anchor(AnchorPreset::Top).Pos(0, -580);
    screen->newyorkIAPPackBtn = ny.Get<engine::ui::Button>();
    UINode daily = PillButton(panel, "dailyChallengerBtn", "Daily", kOrange, 200, 90);
    // Built and wired but switched off, so dailyChallengerBtn refers to a real button that does
    // not show until something activates it.
    daily.Anchor(AnchorPreset::TopLeft).Pos(40, -240).Active(false);
    screen->dailyChallengerBtn = daily.Get<engine::ui::Button>();

    // Middle: the album slot, the mascot, and the play button.
    UINode centre = UIBuilder::Panel(panel, "centerGroups");
    centre.Anchor(AnchorPreset::Center).Size(600, 1100).Pos(0, 60);
    screen->centerGroups = centre.rect();
    AddMascot(panel, screen);
    // Between the bottom bar, lifted over a banner, and the lowest side button's caption, with
    // room to spare on a 9:16 screen.
    UINode play = PillButton(panel, "playBtn", "Level 1", kGreen, 600, 180);
    play.Anchor(AnchorPreset::Bottom).Pos(110, 326);
    // The keyboard's submit key starts the level from here, as a tap on the button does.
    play.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    screen->playBtn = play.Get<engine::ui::Button>();
    // The level number is the pill button's own label, so it is fetched by the child name "Text"
    // and not created separately.
    screen->currentLevelBtnTMP = play.Child("Text").Get<engine::ui::Text>();
    // The album goes under the root and not under mainPanel, so moving or hiding mainPanel leaves
    // it alone. It is added after the panel.
    AddAlbumView(root, screen);
    // These two panels get no children here; the screen just receives their rects.
    screen->left = UIBuilder::Panel(panel, "left").rect();
    screen->middle = UIBuilder::Panel(panel, "middle").rect();

    // Only a SHOW fade is added. The win and lose screens get a HIDE fade as well.
    auto* fade = root.Add<Kavro::EffectUI>();
    fade->action = Kavro::EffectUI::ActionType::SHOW;
    fade->effect = Kavro::EffectUI::EffectType::GROUP_CANVAS_FADE;
    fade->time = 0.25f;
    root.Active(false);
    return screen;
}

// Builds the collection and shop panels, then the bar that opens them, then the banner's room. The
// order matters: the bar buttons copy their screens from the group, so the group's home,
// collection and shop pointers have to be set before that point.
void AddHomeNavigation(engine::Transform* canvas, Kavro::UIGroup* group) {
    Kavro::PopupTilebackCollection* collections = AddTilebackCollection(canvas);
    group->popupTilebackCollection = collections;
    // The collection popup already carries its page, so the group takes the pointer from there and
    // no second popup is built.
    group->popupCollectionPack = collections->collectionPage.get();
    // Must come before the bar is wired, because group->popupShop is read below, and before the
    // search for the shop's cards.
    AddShopPanel(canvas, group);
    UINode bar = UIBuilder::Image(canvas, "BottomBar", kBar.WithAlpha(0.96f));
    bar.Anchor(AnchorPreset::BottomStretch).Size(0, 210).Pos(0, 0);
    group->bottomBar = bar.gameObject();
    // The buttons are 320 wide and 350 apart, which leaves 30 between them. The three together
    // span 2 * 350 + 320 = 1020.
    auto* theme = NavButton(bar, "themeButton", "collection", "Tiles", -350);
    auto* home = NavButton(bar, "homeButton", "home", "Home", 0);
    auto* shop = NavButton(bar, "shopButton", "shop", "Shop", 350);
    // Each button gets the screen it opens. The home screen comes from the caller, so if
    // group->screenHome were still unset here, the home button would have no screen.
    theme->screen = group->popupTilebackCollection.get();
    home->screen = group->screenHome.get();
    shop->screen = group->popupShop.get();
    group->themeButton = theme->button;
    group->homeButton = home->button;
    group->shopButton = shop->button;
    // The bar starts hidden, like the screens, and is reached later through group->bottomBar.
    bar.Active(false);
    // The banner's room under the bar: while the banner shows, the bar stands on it.
    UINode bannerRoom = UIBuilder::Panel(canvas, "BannerAdsUI");
    bannerRoom.Anchor(AnchorPreset::BottomStretch).Size(0, Kavro::BannerAdsUI::kMinSize).Pos(0, 0);
    // Two lists are filled: rects that rest on the banner and rects that end on it. The mascot and
    // the cards are found by node names from the canvas, so both screens must exist by now. Each
    // lookup is guarded, so a renamed node is left out of its list with no error.
    auto* room = bannerRoom.Add<Kavro::BannerAdsUI>();
    room->restingOnTop.emplace_back(bar.Get<engine::ui::RectTransform>());
    // The mascot stands on the bar.
    if (engine::Transform* mascot = canvas->Find("ScreenHome/mainPanel/mascotHome"))
        room->restingOnTop.emplace_back(
            mascot->gameObject()->GetComponent<engine::ui::RectTransform>());
    // The shop's card list ends on the bar, which stands on the banner.
    if (engine::Transform* cards = canvas->Find("PopupShop/MainPanel/Cards"))
        room->endingOnTop.emplace_back(
            cards->gameObject()->GetComponent<engine::ui::RectTransform>());
    // Hidden to begin with, but its lists are already filled.
    bannerRoom.Active(false);
}

// Builds the popups of the home screen and the in-game settings, and stores them in the group. The
// settings store comes first because both settings popups are given the same pointer, so they work
// on one set of switches and not on two copies.
void AddHomePopups(engine::Transform* canvas, Kavro::UIGroup* group) {
    // The device's own record of the sound switches, applied to the mixer when it wakes.
    auto* store = UIBuilder::Panel(canvas, "UISettings").Add<Kavro::UISettings>();
    group->popupSettingV2 =
        SettingsPopup<Kavro::PopupSettingV2>(canvas, "PopupSettingV2", false, store);
    group->popupSettingInGame =
        SettingsPopup<Kavro::PopupSettingInGame>(canvas, "PopupSettingInGame", true, store);
    group->popupPlayerProfile = ProfilePopup(canvas);
    AddLuckyWheelPopup(canvas, group);
    AddCityPackPopup(canvas, group);
    AddShopPopups(canvas, group);
    // As with the settings, Frame fills this pointer; it must not be used before that call.
    Kavro::PopupQuitGame* quit = nullptr;
    PopupFrame f = Frame(canvas, "PopupQuitGame", "Quit?", kRed, 800, 620, &quit);
    Label(f.body, "Body", "Leave the game for now?\nYour progress is saved.", 48, kInk, false)
        .Anchor(AnchorPreset::Center)
        .Size(720, 200)
        .Pos(0, 30);
    // Staying is the answer Enter gives.
    Choices answer = TwoChoices(f.body, "btnQuit", "Quit", "btnStay", "Stay");
    // TwoChoices takes the "no" button first and the "yes" button second, so here "yes" means
    // staying. Swapping the two name pairs above would put Quit under the Enter key.
    quit->btnQuit = answer.no.Get<engine::ui::Button>();
    quit->btnStay = answer.yes.Get<engine::ui::Button>();
    group->popupQuitGame = quit;
}

}  // namespace scene
