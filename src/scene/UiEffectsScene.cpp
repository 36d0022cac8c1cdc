// The effects over every screen: the coin flight, the confetti bursts and the toast.
#include "art/CairoCanvas.h"
#include "art/IconArt.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiLook.h"
#include "scene/UiSceneParts.h"
#include "ui/ConfettiGroup.h"
#include "ui/EffectCoinClaim.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"
#include "ui/UIGroup.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

// Builds three sibling panels under the canvas. Only the coin effect is handed to the group; the
// confetti and toast components just stay on their nodes.
void AddEffects(engine::Transform* canvas, Kavro::UIGroup* group) {
    UINode confetti = UIBuilder::Panel(canvas, "ConfettiGroup");
    auto* bursts = confetti.Add<Kavro::ConfettiGroup>();
    // The area is 760 by 900. A grid with steps of 260 fits three points across (0, 260, 520) and
    // four up (0 to 780), so six bursts have room to keep that distance.
    bursts->areaX = {-380.0f, 380.0f};
    bursts->areaY = {-200.0f, 700.0f};
    bursts->radiusNoOverlap = 260.0f;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* burst =
            engine::GameObject::Create("Burst" + std::to_string(i), confetti.transform());
        burst->AddComponent<engine::ui::RectTransform>();
        burst->AddComponent<engine::ParticleSystem>();
    }

    UINode coins = UIBuilder::Panel(canvas, "EffectCoinClaim");
    auto* effect = coins.Add<Kavro::EffectCoinClaim>();
    UINode container = UIBuilder::Panel(coins, "EffectCoins");
    effect->EffectCoins = container.gameObject();
    // The coins are added in name order, so index i in effectCoins is "Coin" plus i. Both the
    // coins and their container start inactive, so a coin shows only once both are switched on.
    for (int i = 0; i < 10; ++i) {
        UINode coin = Icon(container, "Coin" + std::to_string(i), "coin", 84);
        coin.Active(false);
        effect->effectCoins.emplace_back(coin.Get<engine::ui::Image>());
    }
    container.Active(false);
    group->effectCoinClaim = effect;

    UINode toasts = UIBuilder::Panel(canvas, "ToastGroup");
    toasts.Add<Kavro::ToastGroup>();
    UINode notify = Panel(toasts, "ToastNotify", Shade(kBar, -0.1f), kBar, Shade(kBar, 0.5f));
    notify.Anchor(AnchorPreset::Center).Size(760, 120);
    // The toast's plate must not catch taps meant for the screen beneath it.
    notify.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    notify.Add<Kavro::ToastNotify>();
    Label(notify, "Text", "", 46, kWhite).Stretch(30, 0, 30, 0);
    notify.Active(false);
}

}  // namespace scene
