// The shared chest reward panel: a dimmed backdrop, the chest, one slot per reward type
// (icon and amount), the glow behind them, and a full-panel tap to claim.
#include "anim/SpineAnimOT.h"
#include "art/CairoCanvas.h"
#include "art/UiArt.h"
#include "meta/ClaimBonusRewardPanel.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiAlbumParts.h"
#include "scene/UiLook.h"
#include "scene/UiSceneParts.h"
#include "scene/UiSkeletons.h"
#include "ui/UIGroup.h"

namespace scene {

using art::Shade;
using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using namespace look;

// Builds a chest reward panel and wires its nodes into ClaimBonusRewardPanel, which gets the
// slots, their layouts and the claim button. The slots, the button and the panel itself start
// inactive, so the component has to switch on what it needs. AddRewardPanel makes the shared one
// and leaves its game object, not the component, in the group.
Kavro::ClaimBonusRewardPanel* BuildRewardPanel(engine::Transform* parent, const std::string& name) {
    UINode root = UIBuilder::Panel(parent, name);
    root.Stretch();
    auto* panel = root.Add<Kavro::ClaimBonusRewardPanel>();
    Backdrop(root, "Backdrop", 0.8f);
    UINode aura =
        UIBuilder::Image(root, "Aura", kWhite, art::UiArt::Star(kYellow.WithAlpha(0.35f)));
    aura.Anchor(AnchorPreset::Center).Size(900, 900).Pos(0, 120);
    // The glow is decoration and must not take taps.
    aura.Edit<engine::ui::Image>([](auto& i) { i.raycastTarget = false; });
    panel->Aura = aura.gameObject();
    UINode chest = UIBuilder::Panel(root, "Chest");
    chest.Anchor(AnchorPreset::Center).Size(420, 320).Pos(0, -380);
    chest.Add<engine::SkeletonGraphic>()->SetSkeletonData(UiSkeletons::Chest());
    panel->chestAnim = chest.Add<Kavro::SpineAnimOT>();
    // The position in this list is also the index into listRewardUI, so reordering the icons moves
    // them to other reward entries.
    const char* icons[] = {"coin", "undo", "add_tiles", "gold_tile"};
    for (int i = 0; i < 4; ++i) {
        UINode slot = Panel(root, std::string("Slot_") + icons[i], kCream, kCreamDark,
                            Shade(kCreamDark, 0.5f));
        slot.Anchor(AnchorPreset::Center).Size(220, 260);
        Icon(slot, "Icon", icons[i], 150).Anchor(AnchorPreset::Top).Pos(0, -20);
        UINode amount = Label(slot, "valueReward", "x0", 56, kInk);
        amount.Anchor(AnchorPreset::Bottom).Size(200, 80).Pos(0, 14);
        panel->listRewardUI[static_cast<size_t>(i)].root = slot.gameObject();
        panel->listRewardUI[static_cast<size_t>(i)].text = amount.Get<engine::ui::Text>();
        slot.Active(false);
    }
    // Slot centres for one to four rewards; the unused places stay empty. Slots are 220 by 260, so
    // centres 280 apart leave 60 between two, 260 apart leave 40 between three, and the rows at
    // 280 and -20 leave 40.
    panel->groupsOne = {{0, 120}, {}, {}, {}};
    panel->groupsTwo = {{-140, 120}, {140, 120}, {}, {}};
    panel->groupsThree = {{-260, 120}, {0, 120}, {260, 120}, {}};
    panel->groupsFour = {{-140, 280}, {140, 280}, {-140, -20}, {140, -20}};
    // Fully transparent and made last, so it lies over the whole panel; its caption is a child and
    // shows and hides with it.
    UINode tap = UIBuilder::Button(root, "tapToClaim", "", Color(1, 1, 1, 0));
    tap.Stretch();
    UINode caption = Label(tap, "textTapToClaim", "Tap to claim", 60, kWhite);
    caption.Anchor(AnchorPreset::Bottom).Size(800, 100).Pos(0, 260);
    panel->tapToClaim = tap.Get<engine::ui::Button>();
    panel->textTapToClaim = caption.Get<engine::ui::Text>();
    tap.Active(false);
    root.Active(false);
    return panel;
}

void AddRewardPanel(engine::Transform* canvas, Kavro::UIGroup* group) {
    group->rewardPanel = BuildRewardPanel(canvas, "RewardPanel")->gameObject();
}

}  // namespace scene
