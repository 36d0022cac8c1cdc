// Boots the whole game headless and plays levels by tapping tiles and the deck at their
// projected screen points, through the engine's input and the board camera's rays.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/LevelFile.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIBuilder.h"
#include "scene/GameScene.h"
#include "services/ServicesController.h"
#include "support/LogCapture.h"
#include "support/PlayLevelFixture.h"
#include "support/TestScene.h"
#include "ui/ScreenLevelWin.h"

namespace {

using Kavro::Domino;
using Kavro::GamePlayGroup;

// Plays real games on a loaded scene and reads the outcome from the board's lists and the player's
// data. Each test loads the game scene, waits until the board is open, finds a tile through the
// board's own matching rules and taps its screen point, so input, picking and rules are exercised
// together. Another level is reached by writing the player's level and raising NEW_GAME, and the
// board must be waited for again before it is read. Whole levels go through PlayLine, single moves
// through TapAt.
class PlayLevelTest : public testing_support::PlayLevelFixture {};

TEST_F(PlayLevelTest, LevelOneIsWonTapByTapAndTheNextLevelFollows) {
    // Capturing starts before the scene loads, so the error count at the end covers the boot as
    // well as both levels.
    testing_support::LogCapture log;
    scene.Load(scene::BuildGameScene);
    Frames(2);
    ASSERT_NE(Board(), nullptr);
    ASSERT_EQ(Player()->level, 1);
    std::vector<std::string> pushed;
    Kavro::Controllers::Get<Kavro::ServicesController>()->onPushEvent =
        [&](const std::string& name) { pushed.push_back(name); };
    WaitUntilOpen();
    ASSERT_NE(Board()->titleHolding, nullptr) << "the first draw fills the hand";
    EXPECT_EQ(Board()->deckDomino.size(), 5u);
    ASSERT_NE(Board()->GetDominoCanMatch(), nullptr) << "level 1 opens with a free match";

    // Read before the first move, because the album count is checked as a difference: winning
    // level 1 must add exactly 6.
    const int albumBefore = Player()->tileDrawAlbum;
    PlayLine(1);
    EXPECT_TRUE(Board()->listDomino.empty());
    EXPECT_TRUE(Board()->IsWin());
    EXPECT_EQ(Player()->level, 2);
    EXPECT_EQ(Player()->tileDrawAlbum, albumBefore + 6);
    // The game_over event is expected after a win too, not just after a lost game.
    EXPECT_NE(std::find(pushed.begin(), pushed.end(), "game_over"), pushed.end());

    // A tap after the win changes nothing.
    const size_t deck = Board()->deckDomino.size();
    TapAt(TopOf(Board()->deckDomino.front()));
    EXPECT_EQ(Board()->deckDomino.size(), deck);

    // The next game is level 2, whose first hand matches nothing: the player draws.
    Kavro::EventController::RaiseEvent(Kavro::EventList::GamePlay::NEW_GAME);
    WaitUntilOpen();
    EXPECT_EQ(Board()->level(), 2);
    EXPECT_FALSE(Board()->CanMatchAnyTile(false, nullptr));
    PlayLine(2);
    EXPECT_EQ(Player()->level, 3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The game and the level tool's rules agree on late boards too: staggered layers up to five
// deep, tiles turned across the rows, doors and bread, each won by taps along its stored line.
class LateLevelTest : public testing_support::PlayLevelFixture,
                      public testing::WithParamInterface<int> {};

TEST_P(LateLevelTest, IsWonTapByTapAlongItsStoredLine) {
    const int level = GetParam();
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    // A player this far has seen every hint.
    Kavro::PlayerSecret* p = Player();
    p->passTutorialStreakBonus = p->passTutorialGoldTile = p->passTutorialUndo = true;
    p->passTutorialAlbumHome = p->passTutorialWoodenTile = p->passTutorialBreadTile = true;
    p->level = level;
    Kavro::EventController::RaiseEvent(Kavro::EventList::GamePlay::NEW_GAME);
    WaitUntilOpen();
    ASSERT_EQ(Board()->level(), level);
    // Collected over the whole board: one door, one bread tile or one tile with a non-zero turn
    // about y is enough to set its flag.
    bool doors = false, bread = false, turned = false;
    for (const Domino* d : Board()->listDomino) {
        doors = doors || d->type == Kavro::DominoType::DoorFlip;
        bread = bread || d->type == Kavro::DominoType::Bread;
        turned = turned || d->transform()->eulerAngles().y != 0;
    }
    // Guards the choice of levels. If the data of a listed level changed to a plain layout, this
    // fails instead of letting the test pass on an easier board.
    EXPECT_TRUE(doors && (bread || turned));
    PlayLine(level);
    EXPECT_TRUE(Board()->listDomino.empty());
    EXPECT_EQ(Player()->level, level + 1);
}

// A level added here needs doors together with bread or turned tiles, and a stored line for
// PlayLine to follow.
INSTANTIATE_TEST_SUITE_P(FanAndLast, LateLevelTest, testing::Values(193, 200));

TEST_F(PlayLevelTest, AWrongTapShakesAndUndoPutsATakeBack) {
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    GamePlayGroup* board = Board();
    // A free tile the hand does not match: shaken, not taken.
    const size_t before = board->listDomino.size();
    Domino* wrong = nullptr;
    // There is no break, so the last free tile that does not match is used. The hand must already
    // be filled, since titleHolding is dereferenced for each unlocked tile.
    for (Domino* d : board->listDomino)
        if (d->status == Kavro::DominoStatus::Unlocked &&
            !board->titleHolding->CheckSameType(*d, false))
            wrong = d;
    ASSERT_NE(wrong, nullptr) << "level 1's first hand leaves a free tile unmatched";
    TapAt(TopOf(wrong));
    // The trigger may still be pending or the animator may already have consumed it and entered
    // the state, so either one proves the shake.
    EXPECT_TRUE(wrong->anim->GetTrigger("UndoHint") || wrong->anim->IsInState("UndoHint"));
    EXPECT_EQ(board->listDomino.size(), before);
    Domino* take = board->GetDominoCanMatch();
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(board->titleHolding->CheckSameType(*take, false));
    Domino* oldHand = board->titleHolding;
    // Copied before the tap, because the taken tile leaves this place and undo must bring it back
    // to exactly here.
    const engine::Vector3 where = take->transform()->position();
    TapAt(TopOf(take));
    ASSERT_EQ(board->listDomino.size(), before - 1);
    // Gives the taken tile time to travel to the hand before the undo is asked for.
    Frames(50);
    const int undos = Player()->undoHelperCount;
    Kavro::EventController::RaiseEvent(Kavro::EventList::GamePlay::UNDO_HELPER);
    EXPECT_EQ(Player()->undoHelperCount, undos - 1);
    EXPECT_EQ(board->listDomino.size(), before);
    // Compares pointers: the hand must hold the very same tile object as before the take, not just
    // one of equal value.
    EXPECT_EQ(board->titleHolding, oldHand);
    EXPECT_EQ(take->transform()->position(), where);
    // Without its collider the returned tile could not be hit by a later tap.
    EXPECT_TRUE(take->boxCollider->enabled());
    EXPECT_EQ(board->numberTileCollect, 0);
}

TEST_F(PlayLevelTest, ATapOverTheUiDoesNotReachTheBoard) {
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    Domino* take = Board()->GetDominoCanMatch();
    ASSERT_NE(take, nullptr);
    const size_t before = Board()->listDomino.size();
    // A panel over the whole screen takes the tap.
    if (!engine::ui::EventSystem::current()) engine::ui::UIBuilder::EventSystem();
    engine::ui::UINode canvas = engine::ui::UIBuilder::Canvas("Overlay", 100);
    engine::ui::UINode panel =
        engine::ui::UIBuilder::Image(canvas.gameObject()->transform(), "Panel");
    // Anchors at opposite corners with a zero size delta stretch the panel over its whole canvas,
    // so any tap point lies under it.
    panel.rect()->SetAnchors({0, 0}, {1, 1});
    panel.rect()->set_sizeDelta({0, 0});
    TapAt(TopOf(take));
    EXPECT_EQ(Board()->listDomino.size(), before);
    // The same tap on the same tile now works, which shows that the panel stopped the first one
    // and not a blocked tile.
    panel.gameObject()->SetActive(false);
    TapAt(TopOf(take));
    EXPECT_EQ(Board()->listDomino.size(), before - 1);
}

}  // namespace
