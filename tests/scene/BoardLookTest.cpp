// How the board looks while it is played: tiles that stay on the board keep their size after
// a take, and a streak reward's gold flies to the counter before the counter shows it.
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerSecret.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/GameScene.h"
#include "support/PlayLevelFixture.h"
#include "ui/EffectCoinClaim.h"
#include "ui/GoldGroup.h"
#include "ui/ScreenInGame.h"

namespace {

using Kavro::Domino;

class BoardLookTest : public testing_support::PlayLevelFixture {};

// Looks at the scale on each of the 40 frames after a take and keeps the smallest. A replayed
// entrance would shrink a tile for a moment and then restore it, so a look at the end alone would
// miss it.
TEST_F(BoardLookTest, TilesLeftOnTheBoardDoNotReplayTheirEntranceAfterATake) {
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    // Gives the entrance at the level's start time to end, so that it is not measured as a replay.
    Frames(60);
    for (int take = 0; take < 2; ++take) {
        Domino* match = Board()->GetDominoCanMatch();
        ASSERT_NE(match, nullptr);
        TapAt(TopOf(match));
        float smallest = 1.0f;
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            for (const Domino* d : Board()->listDomino)
                if (d->anim) smallest = std::min(smallest, d->anim->visualScale());
        }
        EXPECT_GT(smallest, 0.99f) << "a tile left on the board shrank after take " << take;
    }
}

TEST_F(BoardLookTest, StreakGoldFliesFromTheRewardIconAndTheCounterCountsOnArrival) {
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    Frames(60);
    auto* inGame = Kavro::Pool::Get<Kavro::ScreenInGame>();
    auto* coins = scene.FindObjectOfType<Kavro::EffectCoinClaim>(true);
    ASSERT_NE(coins, nullptr);
    const std::string before = inGame->topBarGoldGroup->goldCountTMP->text;
    Player()->currentStreakCount = 0;  // the first streak reward pays gold
    const int gold = Player()->gold;
    // The reward is called directly, without playing up to it. The record's gold rises at once,
    // while the counter's text should still be the old one two frames later.
    Board()->GetCurrentStreakReward();
    ASSERT_GT(Player()->gold, gold);
    const std::string after = std::to_string(Player()->gold);
    Frames(2);
    EXPECT_EQ(inGame->topBarGoldGroup->goldCountTMP->text, before)
        << "the counter waits for the coins";
    int flying = 0;
    for (const auto& coin : coins->effectCoins)
        if (coin && coin->gameObject()->activeInHierarchy()) ++flying;
    EXPECT_GT(flying, 0) << "coins fly to the counter";
    // Stops as soon as the counter shows the new sum. The limit of 300 frames turns a counter that
    // never gets there into a failed check instead of an endless loop.
    for (int i = 0; i < 300 && inGame->topBarGoldGroup->goldCountTMP->text != after; ++i) Frames(1);
    EXPECT_EQ(inGame->topBarGoldGroup->goldCountTMP->text, after);
}

}  // namespace
