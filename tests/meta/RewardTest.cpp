// The streak schedule, reward payouts and the chest panel's one-time claim.
#include <gtest/gtest.h>

#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "meta/ClaimBonusRewardPanel.h"
#include "meta/StreakRewardHolder.h"
#include "support/TestScene.h"

namespace {

using Kavro::BonusDataReward;
using R = BonusDataReward;

// The rows show which rule wins where several could apply. 50, 100 and 150 divide by both 10 and
// 25 and give UndoHelper, so 25 decides only for 25, 75, 125 and 175. A 9 at the end is not enough
// for GoldTileHelper: 9, 99 and 199 give it, but 19 gives Gold. 0 stays Gold although it divides
// by everything.
TEST(RewardTest, StreakScheduleTable) {
    struct Case {
        int s;
        R reward;
    };
    const Case cases[] = {{0, R::Gold},
                          {1, R::Gold},
                          {8, R::Gold},
                          {9, R::GoldTileHelper},
                          {10, R::UndoHelper},
                          {11, R::Gold},
                          {19, R::Gold},
                          {20, R::UndoHelper},
                          {25, R::AddTileHelper},
                          {30, R::UndoHelper},
                          {40, R::UndoHelper},
                          {50, R::UndoHelper},
                          {75, R::AddTileHelper},
                          {99, R::GoldTileHelper},
                          {100, R::UndoHelper},
                          {125, R::AddTileHelper},
                          {199, R::GoldTileHelper},
                          {150, R::UndoHelper},
                          {175, R::AddTileHelper},
                          {98, R::Gold}};
    // The streak value is streamed so that a failure names its row.
    for (const Case& c : cases)
        EXPECT_EQ(Kavro::GamePlayGroup::GetRewardType(c.s), c.reward) << c.s;
}

// Puts a fresh player record in the pool for the panel to pay into. ClearAll must run before Set,
// or it would throw the new record away.
class RewardPanelTest : public testing_support::SceneTest {
protected:
    RewardPanelTest() {
        Kavro::Pool::ClearAll();
        player = std::make_shared<Kavro::PlayerSecret>();
        Kavro::Pool::Set<Kavro::PlayerSecret>(player);
    }
    ~RewardPanelTest() override { Kavro::Pool::ClearAll(); }
    std::shared_ptr<Kavro::PlayerSecret> player;
};

TEST_F(RewardPanelTest, PaysEveryRewardOnceAfterTheReveal) {
    // No slot objects, texts or button are attached here, so the checks read the panel's own
    // fields.
    auto* panel = scene.CreateGameObject("Panel")->AddComponent<Kavro::ClaimBonusRewardPanel>();
    int closed = 0;
    // Starting counts are kept so that each payout is checked as a difference.
    const int gold = player->gold, undo = player->undoHelperCount, add = player->addTileHelperCount,
              goldTiles = player->goldTileHelperCount;
    // Five rewards for four slots, with gold listed twice. The claim pays from the list, so gold
    // grows by 30 + 5 = 35, while the shared slot shows only the later entry, x5. The last
    // argument turns the chest on, which delays the reveal.
    panel->SetupRewardPanel(
        {{30, R::Gold},
         {2, R::UndoHelper},
         {1, R::AddTileHelper},
         {4, R::GoldTileHelper},
         {5, R::Gold}},
        [&] { ++closed; }, true);
    panel->ShowingRewardPanel("");
    // The skin follows the length of the list, 5, and not the four slots in use, which would give
    // Chest_8.
    EXPECT_EQ(panel->chestSkin, "Chest_9");
    EXPECT_EQ(panel->listRewardUI[0].valueReward, "x5") << "two gold rewards share a slot";
    EXPECT_TRUE(panel->listRewardUI[3].haveData);
    panel->OnClaimReward();  // still opening
    EXPECT_EQ(player->gold, gold);
    Frames(200);  // past the chest and the reveal
    // Stops the test here if the reveal has not finished, since the claims below would then be
    // ignored.
    ASSERT_TRUE(panel->canClaim);
    // Two claims in a row: the second must neither pay again nor run the close callback again.
    panel->OnClaimReward();
    panel->OnClaimReward();
    EXPECT_EQ(player->gold, gold + 35);
    EXPECT_EQ(player->undoHelperCount, undo + 2);
    EXPECT_EQ(player->addTileHelperCount, add + 1);
    EXPECT_EQ(player->goldTileHelperCount, goldTiles + 4);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Sizes 2 to 5 have skins of their own. 0, 1 and 6 check that anything else in the range tried
    // falls back to Chest_5.
    for (size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 6u})
        EXPECT_EQ(Kavro::ClaimBonusRewardPanel::ChestSkinFor(n), n == 2   ? "Chest_6"
                                                                 : n == 3 ? "Chest_7"
                                                                 : n == 4 ? "Chest_8"
                                                                 : n == 5 ? "Chest_9"
                                                                          : "Chest_5");
}

// The reward type picks one of four icons and hides the rest. With both flags false the callback
// has already run when SetRewardImage returns, as done is 1 with no frame stepped.
TEST_F(RewardPanelTest, StreakHolderShowsOneIconAndNoneForAnUnknownType) {
    auto* holder = scene.CreateGameObject("Holder")->AddComponent<Kavro::StreakRewardHolder>();
    // Loops over pointers to the holder's fields, because looping over the values would fill
    // copies and leave the holder without icons.
    for (engine::Ref<engine::GameObject>* icon :
         {&holder->goldIcon, &holder->undoIcon, &holder->bonusTileIcon, &holder->goldenTileIcon})
        *icon = scene.CreateGameObject("Icon", holder->transform());
    int done = 0;
    holder->SetRewardImage(R::AddTileHelper, false, false, {}, [&] { ++done; });
    EXPECT_TRUE(holder->bonusTileIcon->activeSelf());
    EXPECT_FALSE(holder->goldIcon->activeSelf());
    EXPECT_EQ(done, 1);
    // 7 matches none of the icons. The icon shown by the call before must be hidden too, and a
    // null callback must be accepted.
    holder->SetRewardImage(static_cast<R>(7), false, false, {}, nullptr);
    EXPECT_EQ(holder->currentIcon, nullptr);
    EXPECT_FALSE(holder->bonusTileIcon->activeSelf());
}

}  // namespace
