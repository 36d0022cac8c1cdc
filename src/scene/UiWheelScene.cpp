// The lucky-wheel popup: a tall cream card with a ribbon title, the wheel (disc of pieces with
// their icons and amounts, a rim with lights, the hub and the pointer), the status line, the
// spin button with its ad mark, and "No, thanks".
#include <string>

#include "art/CairoCanvas.h"
#include "art/UiArt.h"
#include "art/WheelArt.h"
#include "meta/PickerWheel.h"
#include "meta/PopupLuckyWheel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonPicture.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiSceneParts.h"
#include "scene/UiSkeletons.h"
#include "ui/UIGroup.h"

namespace scene {

using art::Shade;
using art::WheelArt;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

namespace {

// Builds the popup's whole node tree under the canvas and hands the parts that change later to the
// components driving them: PopupLuckyWheel gets the buttons, texts and mascot, PickerWheel the
// disc and the pointer. The pieces are not created here. PickerWheel receives three callbacks, for
// drawing the disc, adding a piece and switching the rim's lights, because the number of pieces is
// only known to it. The finished tree is switched off and stored in the UI group.
constexpr float kWheelSize = 860.0f;

// Raycasts are turned off so that a decorative picture does not take taps meant for a button. The
// node is returned for the caller to move it from the centre.
UINode Picture(engine::Transform* parent, const std::string& name, const engine::Sprite& sprite,
               float w, float h) {
    UINode n = UIBuilder::Image(parent, name, kWhite, sprite);
    n.Anchor(AnchorPreset::Center).Size(w, h);
    n.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    return n;
}

// One piece's icon and amount, standing along its radius with the outside at the top.
void BuildPiece(engine::Transform* disc, const Kavro::WheelPiece& piece, float size, float angleZ) {
    // The holder is as large as the disc and centred on it, so rotating it carries its children
    // around the wheel's centre. They only need an upward offset: the amount sits 860 * 0.37 =
    // 318.2 from the centre and the icon 189.2, inside the disc's radius of 430.
    UINode holder = UIBuilder::Panel(disc, "Piece_" + std::to_string(piece.Index));
    holder.Anchor(AnchorPreset::Center).Size(kWheelSize, kWheelSize).Rotate(angleZ);
    // A piece without an icon name shows the coin.
    const std::string icon = piece.Icon.empty() ? "coin" : piece.Icon;
    // The amount is a picture rather than a text so that it turns with its piece.
    Picture(holder, "Amount", WheelArt::Amount("x" + std::to_string(piece.Amount)),
            WheelArt::kAmountWidth, WheelArt::kAmountHeight)
        .Pos(0, kWheelSize * 0.37f);
    Icon(holder, "Icon", icon, size).Anchor(AnchorPreset::Center).Pos(0, kWheelSize * 0.22f);
}

}  // namespace

// The group must not be null, as it is written to without a check at the end.
void AddLuckyWheelPopup(engine::Transform* canvas, Kavro::UIGroup* group) {
    UINode root = UIBuilder::Panel(canvas, "PopupLuckyWheel");
    auto* popup = root.Add<Kavro::PopupLuckyWheel>();
    popup->blackPanel = Backdrop(root, "BlackPanel", 0.7f).gameObject();
    UINode body = Panel(root, "MainPanel", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    body.Anchor(AnchorPreset::Center).Size(1000, 1380).Pos(0, -60);
    popup->mainPanel = body.gameObject();
    UINode ribbon = UIBuilder::Image(body, "Ribbon", kWhite, art::UiArt::Ribbon());
    // The offset is upward from the card's top edge, so the ribbon sticks out above the card.
    ribbon.Anchor(AnchorPreset::Top).Size(900, 200).Pos(0, 160);
    UINode title = Label(ribbon, "Title", "Lucky Wheel", 74, kWhite);
    title.Stretch(40, 40, 40, 30);
    title.Edit<engine::ui::Text>([](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(kRed, 0.55f);
    });
    UINode close = RoundButton(body, "btnClose", "close", kRed, 120);
    close.Anchor(AnchorPreset::TopRight).Pos(-10, 0);
    close.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    popup->btnClose = close.Get<engine::ui::Button>();

    UINode wheel = UIBuilder::Panel(body, "PickerWheel");
    // The node is 80 larger than the disc, which leaves a 40 wide band on each side for the rim.
    wheel.Anchor(AnchorPreset::Center).Size(kWheelSize + 80, kWheelSize + 80).Pos(0, 210);
    auto* picker = wheel.Add<Kavro::PickerWheel>();
    picker->pieceMinSize = 90.0f;
    picker->pieceMaxSize = 190.0f;
    UINode disc = UIBuilder::Panel(wheel, "Disc");
    disc.Anchor(AnchorPreset::Center).Size(kWheelSize, kWheelSize);
    // The image has no sprite until buildDisc draws one for the actual number of pieces.
    disc.Add<engine::ui::Image>()->raycastTarget = false;
    picker->wheelCircle = disc.transform();
    // A Ref instead of a raw pointer, because the callback is kept by the picker and may be called
    // when the image is gone.
    engine::Ref<engine::ui::Image> discImage(disc.Get<engine::ui::Image>());
    picker->buildDisc = [discImage](int count, int pieceAngle) {
        if (discImage) discImage->sprite = WheelArt::Disc(count, pieceAngle);
        WheelArt::ReleaseFontCaches();
    };
    picker->buildPiece = BuildPiece;
    UINode rim = Picture(wheel, "Rim", WheelArt::Rim(true), kWheelSize + 80, kWheelSize + 80);
    engine::Ref<engine::ui::Image> rimImage(rim.Get<engine::ui::Image>());
    // Lights are not separate nodes: the whole rim sprite is swapped between its lit and unlit
    // picture.
    picker->setLights = [rimImage](bool lit) {
        if (rimImage) rimImage->sprite = WheelArt::Rim(lit);
    };
    Picture(wheel, "Hub", WheelArt::Hub(), 150, 150);
    UINode pointerPivot = UIBuilder::Panel(wheel, "Pointer");
    // The pivot lies 170 * 0.68 = 115.6 above the lower edge, so rotating this node swings the
    // drop around a point in its upper part.
    pointerPivot.Anchor(AnchorPreset::Top).Size(120, 170).Pivot({0.5f, 0.68f}).Pos(0, 20);
    Picture(pointerPivot, "Drop", WheelArt::Pointer(), 120, 170);
    picker->pointer = pointerPivot.transform();
    popup->pickerWheel = picker;

    UINode status = Label(body, "statusText", "", 50, kInk);
    // The status line spans -350 to -270, between the wheel's lower edge at 210 - 470 = -260 and
    // the spin button's upper edge at -365.
    status.Anchor(AnchorPreset::Center).Size(900, 80).Pos(0, -310);
    popup->statusText = status.Get<engine::ui::Text>();
    // The button's own label stays empty because the popup needs the caption as a separate text it
    // can change.
    UINode spin = PillButton(body, "spinButton", "", kGreen, 520, 170);
    spin.Anchor(AnchorPreset::Center).Pos(0, -450);
    spin.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    popup->spinButton = spin.Get<engine::ui::Button>();
    popup->spinButtonImage = spin.Get<engine::ui::Image>();
    UINode caption = Label(spin, "Caption", "Free Spin", 70, kWhite);
    caption.Stretch(30, 10, 30, 10);
    caption.Edit<engine::ui::Text>([](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(kGreen, 0.55f);
    });
    popup->spinCaption = caption.Get<engine::ui::Text>();
    UINode ad = Panel(spin, "AdIcon", kYellow, Shade(kYellow, 0.15f), Shade(kYellow, 0.5f));
    ad.Anchor(AnchorPreset::Left).Size(110, 80).Pos(80, 0);
    Label(ad, "Text", "AD", 40, kInk).Stretch();
    popup->adIcon = ad.gameObject();
    UINode mascot = UIBuilder::Panel(body, "Mascot");
    mascot.Anchor(AnchorPreset::Center).Size(170, 193).Pos(-380, -480);
    auto* skeleton = mascot.Add<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData(UiSkeletons::Mascot());
    mascot.Add<engine::ui::SkeletonPicture>();
    popup->mascot = skeleton;
    // With alpha 0 the button's background is invisible and only its text shows.
    UINode later = UIBuilder::Button(body, "noThanksButton", "", Color(1, 1, 1, 0));
    later.Anchor(AnchorPreset::Center).Size(420, 90).Pos(0, -600);
    Label(later, "Text", "No, thanks", 48, kInk).Stretch();
    popup->noThanksButton = later.Get<engine::ui::Button>();
    // Hidden only after everything is built and wired, so the popup waits complete until it is
    // shown.
    root.Active(false);
    group->popupLuckyWheel = popup;
}

}  // namespace scene
