// The consent screen, a canvas of its own over every other: the game's dark backdrop, a
// waiting mark, and the panel with the privacy-policy link and the accept button.
#include "art/CairoCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIBuilder.h"
#include "scene/SceneContext.h"
#include "scene/UiLook.h"
#include "scene/UiPopupFrame.h"
#include "services/ConsentController.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

void AddConsentScreen(SceneContext& /*ctx*/) {
    UINode canvas = UIBuilder::Canvas("CanvasConsent", 200, 0.5f);
    canvas.Edit<engine::ui::CanvasScaler>(
        [](auto& s) { s.screenMatchMode = engine::ui::CanvasScaler::ScreenMatchMode::Expand; });
    auto* consent = canvas.Add<Kavro::ConsentController>();
    consent->canvasConsent = canvas.gameObject();
    // Opaque: nothing of the game that has not started shows through, and no tap reaches it.
    UIBuilder::Image(canvas, "Background", kBar).Stretch();
    Caption(canvas, "Title", "Domino Puzzle", 110, Shade(kBar, 0.5f))
        .Anchor(AnchorPreset::Top)
        .Size(1000, 200)
        .Pos(0, -150);

    UINode loading = Icon(canvas, "Loading", "settings", 160);
    loading.Anchor(AnchorPreset::Center);
    consent->loadingObj = loading.gameObject();

    UINode panel = Panel(canvas, "PanelConsent", kCream, kCreamDark, Shade(kCreamDark, 0.5f));
    panel.Anchor(AnchorPreset::Center).Size(900, 1200).Pos(0, -80);
    consent->panelConsent = panel.gameObject();
    UINode head = Panel(panel, "Header", Shade(kBlue, -0.2f), kBlue, Shade(kBlue, 0.5f));
    head.Anchor(AnchorPreset::Top).Size(760, 150).Pos(0, 60);
    Caption(head, "Title", "Your privacy", 66, Shade(kBlue, 0.55f)).Stretch();
    Label(panel, "Text",
          "We use data about how you play to keep your progress, improve the game and show "
          "ads that suit you.\n\nRead how in our privacy policy, then accept to start "
          "playing.",
          44, kInk, false)
        .Anchor(AnchorPreset::Center)
        .Size(760, 440)
        .Pos(0, 160);
    UINode policy = PillButton(panel, "btnConsentURL", "Privacy policy", kBlue, 620, 130);
    policy.Anchor(AnchorPreset::Bottom).Pos(0, 300);
    consent->btnConsentURL = policy.Get<engine::ui::Button>();
    UINode accept = PillButton(panel, "btnAccept", "Accept", kGreen, 620, 150);
    accept.Anchor(AnchorPreset::Bottom).Pos(0, 120);
    // Enter accepts, as the panel's one way on.
    accept.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Submit; });
    consent->btnAccept = accept.Get<engine::ui::Button>();
    panel.Active(false);
}

}  // namespace scene
