// The tutorial's part of the scene: its controller under the dispatcher, and on the canvas the
// hands that point at board tiles and the overlay with its hint panels, its hands for buttons
// and the two special-tile popups (see SceneContext.h for where and how to add).
#include "art/CairoCanvas.h"
#include "art/TutorialArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiSceneParts.h"
#include "tutorial/ScreenTutorial.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialTexts.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

namespace {

// A hand sized so that it reads at a glance without hiding a tile row.
constexpr float kHandScale = 0.85f;

void NoTaps(UINode node) {
    for (auto* image : node.gameObject()->GetComponentsInChildren<engine::ui::Image>(true))
        image->raycastTarget = false;
    for (auto* text : node.gameObject()->GetComponentsInChildren<engine::ui::Text>(true))
        text->raycastTarget = false;
}

// An anchor at the fingertip, a first child the show animation scales, and the picture.
Kavro::TutorialHand* Hand(engine::Transform* parent, const std::string& name, bool left) {
    UINode anchor = UIBuilder::Panel(parent, name);
    anchor.Anchor(AnchorPreset::Center).Size(8, 8);
    auto* hand = anchor.Add<Kavro::TutorialHand>();
    UINode scaled = UIBuilder::Panel(anchor, "Hand");
    scaled.Anchor(AnchorPreset::Center).Size(8, 8);
    UINode art = UIBuilder::Image(scaled, "Art", kWhite, art::TutorialArt::Hand());
    art.Anchor(AnchorPreset::Center)
        .Pivot(art::TutorialArt::HandTip())
        .Size(art::TutorialArt::kHandWidth * kHandScale, art::TutorialArt::kHandHeight * kHandScale)
        .Pos(0, 0);
    NoTaps(anchor);
    hand->art = art.rect();
    hand->mirrored = left;
    anchor.Active(false);
    return hand;
}

// A speech panel with the hint's sentence; the overlay places it when the hint shows.
engine::GameObject* HintPanel(engine::Transform* parent, const std::string& name,
                              const std::string& text) {
    UINode root = UIBuilder::Panel(parent, name);
    root.Anchor(AnchorPreset::Bottom).Size(940, 170).Pos(0, 250);
    UINode tail = UIBuilder::Image(root, "Tail", kWhite, art::TutorialArt::BubbleTail());
    tail.Anchor(AnchorPreset::Top).Size(84, 56);
    UINode body = Panel(root, "Body", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    body.Stretch();
    Label(body, "Text", text, 46, kInk).Stretch(44, 18, 44, 18);
    NoTaps(root);
    root.Active(false);
    return root.gameObject();
}

// A popup that explains a special tile: title, picture, sentence and a continue button. Its
// backdrop holds taps back from the board until the player has read it.
engine::GameObject* TilePopup(engine::Transform* parent, const std::string& name,
                              const std::string& title, const engine::Sprite& picture,
                              const std::string& text, const std::string& label, Color colour,
                              engine::ui::Button** button) {
    UINode root = UIBuilder::Panel(parent, name);
    Backdrop(root, "BlackPanel", 0.6f);
    UINode body = Panel(root, "MainPanel", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    body.Anchor(AnchorPreset::Center).Size(880, 1060);
    UINode head = Panel(body, "Header", Shade(colour, -0.2f), colour, Shade(colour, 0.5f));
    head.Anchor(AnchorPreset::Top).Size(720, 150).Pos(0, 60);
    Label(head, "Title", title, 66, kWhite).Stretch().Edit<engine::ui::Text>([&](auto& t) {
        t.outline = true;
        t.outlineColor = Shade(colour, 0.55f);
    });
    UINode frame = Panel(body, "PictureFrame", kWhite, Shade(kCreamDark, -0.3f), kCreamDark);
    frame.Anchor(AnchorPreset::Top).Size(660, 420).Pos(0, -150);
    UINode image = UIBuilder::Image(frame, "Picture", kWhite, picture);
    image.Anchor(AnchorPreset::Center).Size(600, 371);
    image.Edit<engine::ui::Image>([](auto& i) { i.preserveAspect = true; });
    Label(body, "Text", text, 44, kInk, false)
        .Anchor(AnchorPreset::Center)
        .Size(800, 200)
        .Pos(0, -160);
    UINode go = PillButton(body, "Continue", label, kGreen, 560, 150);
    go.Anchor(AnchorPreset::Bottom).Pos(0, 70);
    go.Edit<engine::ui::Button>([](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    NoTaps(frame);
    *button = go.Get<engine::ui::Button>();
    root.Active(false);
    return root.gameObject();
}

}  // namespace

void AddTutorialControllers(SceneContext& ctx) {
    engine::GameObject* go = ctx.scene.CreateGameObject("TutorialController", ctx.dispatcher);
    go->AddComponent<Kavro::TutorialController>();
}

void AddTutorialOverlay(SceneContext& ctx, engine::Transform* canvas) {
    const Kavro::TutorialTexts texts = Kavro::TutorialTexts::Load();

    // The board hands, over the in-game screen and under the overlay's panels.
    UINode boardHands = UIBuilder::Panel(canvas, "TutorialBoardHands");
    Kavro::TutorialHand* right = Hand(boardHands, "tutorialHandRight", false);
    Kavro::TutorialHand* left = Hand(boardHands, "tutorialHandLeft", true);
    if (auto* controller = ctx.scene.FindObjectOfType<Kavro::TutorialController>(true)) {
        controller->tutorialHandRight = right->gameObject();
        controller->tutorialHandLeft = left->gameObject();
    }

    UINode root = UIBuilder::Panel(canvas, "ScreenTutorial");
    auto* overlay = root.Add<Kavro::ScreenTutorial>();
    overlay->tutLevel_1 = HintPanel(root, "tutLevel_1", texts.tutLevel_1);
    overlay->tutDeckHelper = HintPanel(root, "tutDeckHelper", texts.tutDeckHelper);
    overlay->tutStrekBonus = HintPanel(root, "tutStrekBonus", texts.tutStrekBonus);
    overlay->tutGoldTileBonus = HintPanel(root, "tutGoldTileBonus", texts.tutGoldTileBonus);
    overlay->tutUndo = HintPanel(root, "tutUndo", texts.tutUndo);
    overlay->rightHandTutorial = Hand(root, "rightHandTutorial", false);
    overlay->leftHandTutorial = Hand(root, "leftHandTutorial", true);
    engine::ui::Button* button = nullptr;
    overlay->popupWoodenDoorTile =
        TilePopup(root, "popupWoodenDoorTile", texts.woodenTitle, art::TutorialArt::DoorTile(),
                  texts.woodenText, texts.continueLabel, Color::FromHex(0xA8743E), &button);
    overlay->continueWoodenTileBtn = button;
    overlay->popupBreadTile =
        TilePopup(root, "popupBreadTile", texts.breadTitle, art::TutorialArt::BreadTile(),
                  texts.breadText, texts.continueLabel, kOrange, &button);
    overlay->continueBreadTile = button;
    root.Active(false);
}

}  // namespace scene
