// The ads area's part of the scene (see SceneContext.h for where and how to add): the ad
// controller, and the ad layer's canvas over every other one.
#include "ads/AdLayer.h"
#include "ads/AdsController.h"
#include "ads/BannerAdsUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "scene/SceneContext.h"
#include "scene/UiLook.h"

namespace scene {

using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

void AddAdsControllers(SceneContext& ctx) {
    engine::GameObject* go = ctx.scene.CreateGameObject("AdsController", ctx.staticControllers);
    go->AddComponent<Kavro::AdsController>();
}

void AddAdsGroups(SceneContext& /*ctx*/) {
    UINode canvas = UIBuilder::Canvas("AdsCanvas", 100, 0.5f);
    canvas.Get<engine::ui::CanvasScaler>()->screenMatchMode =
        engine::ui::CanvasScaler::ScreenMatchMode::Expand;
    auto* layer = canvas.Add<Kavro::AdLayer>();

    // The banner strip along the bottom edge.
    UINode banner = UIBuilder::Image(canvas, "BannerStrip", Color::FromHex(0xFFFFFF));
    banner.Anchor(AnchorPreset::BottomStretch).Size(0, 100).Pos(0, 0);
    banner.Add<Kavro::BannerAdsUI>();
    UINode bannerInk = UIBuilder::Image(banner, "Frame", Color::FromHex(0xD9D9D9));
    bannerInk.Anchor(AnchorPreset::TopStretch).Size(0, 4).Pos(0, 0);
    Label(banner, "Text", "Ad  ·  Banner advertisement", 34, Color::FromHex(0x555555)).Stretch();
    layer->banner = banner.gameObject();

    // The full-window ad: it covers the game and takes every tap.
    UINode full = Backdrop(canvas, "FullWindowAd", 0.92f);
    UINode card = Panel(full, "Card", kWhite, Color::FromHex(0xE8EEF2), Color::FromHex(0x9AA8B2));
    card.Anchor(AnchorPreset::Center).Size(900, 1300);
    UINode tag = Panel(card, "Tag", kYellow, kOrange, Color::FromHex(0xA05A10));
    tag.Anchor(AnchorPreset::Top).Size(620, 130).Pos(0, 60);
    Label(tag, "Title", "Advertisement", 64, kWhite).Stretch();
    UINode kind = Label(card, "Kind", "Interstitial", 54, kInk);
    kind.Anchor(AnchorPreset::Center).Size(800, 90).Pos(0, 220);
    layer->kind = kind.Get<engine::ui::Text>();
    Label(card, "Body", "Desktop house ad", 44, Color::FromHex(0x6B7780))
        .Anchor(AnchorPreset::Center)
        .Size(800, 80)
        .Pos(0, 100);
    UINode count = Label(card, "Countdown", "", 60, kBlue);
    count.Anchor(AnchorPreset::Center).Size(800, 100).Pos(0, -80);
    layer->countdown = count.Get<engine::ui::Text>();
    UINode close = PillButton(card, "btnCloseAd", "Close", kRed, 420, 140);
    close.Anchor(AnchorPreset::Bottom).Pos(0, 80);
    // Esc closes the ad as soon as its close button can be pressed.
    close.Edit<engine::ui::Button>(
        [](auto& b) { b.shortcut = engine::ui::Button::Shortcut::Cancel; });
    layer->closeButton = close.Get<engine::ui::Button>();
    layer->fullWindow = full.gameObject();
}

}  // namespace scene
