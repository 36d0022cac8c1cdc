// The chest panel on screen: slots laid out by the number of rewards, flying to their places,
// and the claim button that pays once.
#include <gtest/gtest.h>

#include <memory>

#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "meta/ClaimBonusRewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestScene.h"

namespace {

using Kavro::BonusDataReward;
using Kavro::ClaimBonusRewardPanel;

// Builds a whole panel by hand: four-way slots with a root and a text, the claim button, the aura
// and the tables of places. The player record in the pool is the one a claim pays into. The pool
// is emptied before it is set and again in the destructor, so no record passes from one test to
// the next.
class RewardPanelDisplayTest : public testing_support::SceneTest {
protected:
    RewardPanelDisplayTest() {
        Kavro::Pool::ClearAll();
        engine::TweenManager::Clear();
        player = std::make_shared<Kavro::PlayerSecret>();
        Kavro::Pool::Set<Kavro::PlayerSecret>(player);
        engine::Scene::ConstructionScope build(scene);
        engine::GameObject* root = Ui("Panel", nullptr);
        panel = root->AddComponent<ClaimBonusRewardPanel>();
        for (auto& slot : panel->listRewardUI) {
            engine::GameObject* go = Ui("Slot", root);
            slot.root = go;
            slot.text = Ui("Text", go)->AddComponent<engine::ui::Text>();
        }
        panel->tapToClaim = Ui("Tap", root)->AddComponent<engine::ui::Button>();
        panel->Aura = Ui("Aura", root);
        // The tests expect only the leading entries: one reward lands on (0, 150), two land on x
        // -140 and x 140. The blank entries fill out the table.
        panel->groupsOne = {{0, 150}, {}, {}, {}};
        panel->groupsTwo = {{-140, 150}, {140, 150}, {}, {}};
    }
    ~RewardPanelDisplayTest() override { Kavro::Pool::ClearAll(); }
    engine::GameObject* Ui(const char* name, engine::GameObject* parent) {
        engine::GameObject* go =
            scene.CreateGameObject(name, parent ? parent->transform() : nullptr);
        go->AddComponent<engine::ui::RectTransform>();
        return go;
    }
    // The enum value is used directly as the slot index, so the order of listRewardUI must match
    // BonusDataReward: Gold is slot 0 and GoldTileHelper slot 3.
    engine::Vector2 At(BonusDataReward type) {
        return panel->listRewardUI[static_cast<size_t>(type)]
            .root->GetComponent<engine::ui::RectTransform>()
            ->anchoredPosition();
    }

    std::shared_ptr<Kavro::PlayerSecret> player;
    ClaimBonusRewardPanel* panel = nullptr;
};

TEST_F(RewardPanelDisplayTest, OneGoldRewardWithoutChestFliesToTheCentreAndPaysOnce) {
    panel->SetupRewardPanel({{25, BonusDataReward::Gold}}, nullptr, false);
    panel->ShowingRewardPanel("");
    EXPECT_EQ(panel->chestSkin, "Chest_5");
    auto& gold = panel->listRewardUI[0];
    EXPECT_TRUE(gold.root->activeSelf()) << "without a chest the reveal is at once";
    EXPECT_FALSE(panel->listRewardUI[1].root->activeSelf());
    EXPECT_EQ(gold.text->text, "x25");
    EXPECT_FALSE(panel->tapToClaim->gameObject()->activeSelf());
    // The button is hidden until the slot has landed, so these frames must outlast the flight.
    Frames(70);
    EXPECT_EQ(At(BonusDataReward::Gold), engine::Vector2(0, 150));
    ASSERT_TRUE(panel->tapToClaim->gameObject()->activeSelf());
    // Read just before the press, so the check is on the 25 added and does not depend on the
    // starting gold.
    const int before = player->gold;
    panel->tapToClaim->Press();
    EXPECT_EQ(player->gold, before + 25);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Called directly because the button went away with the panel. A second claim must still add
    // nothing.
    panel->OnClaimReward();
    EXPECT_EQ(player->gold, before + 25);
}

TEST_F(RewardPanelDisplayTest, TwoRewardsTakeTheTwoPlacesInSlotOrder) {
    // The helper comes first in the list on purpose. Places are dealt by slot index, so gold in
    // slot 0 gets the left one and the helper in slot 3 the right one.
    panel->SetupRewardPanel({{1, BonusDataReward::GoldTileHelper}, {30, BonusDataReward::Gold}},
                            nullptr, false);
    panel->ShowingRewardPanel("");
    Frames(70);
    // Slot order is gold first, whatever the list order.
    EXPECT_EQ(At(BonusDataReward::Gold), engine::Vector2(-140, 150));
    EXPECT_EQ(At(BonusDataReward::GoldTileHelper), engine::Vector2(140, 150));
    // The reveal must leave the slot at full size, not at some scale in between.
    EXPECT_FLOAT_EQ(panel->listRewardUI[3].root->transform()->localScale().x, 1.0f);
}

}  // namespace
