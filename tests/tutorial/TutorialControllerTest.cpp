// The hints in the running game: what each points at, the event that ends it, the flag it
// sets, the free helper use while its panel shows, and the waits kept by event name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "board/Domino.h"
#include "board/LevelFile.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "meta/AlbumManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "support/LogCapture.h"
#include "support/TutorialFixture.h"
#include "ui/PopupGoldTileHelper.h"
#include "ui/ScreenHome.h"
#include "ui/SoundController.h"
#include "ui/UIGroup.h"

namespace {

using Kavro::Domino;
using Kavro::DominoStatus;
using Tut = Kavro::EventList::Tutorial;
using Play = Kavro::EventList::GamePlay;

// Gives the tests a way to look up a board hand, compare screen points within one pixel per axis,
// and count a sound key. The tests act through raised events or taps on the screen, then run
// frames before they read panels, hands and player flags.
class TutorialControllerTest : public testing_support::TutorialFixture {
protected:
    // Null comes back both when the controller has no object for that side and when the object
    // lacks the component, so callers check the pointer before they use it.
    Kavro::TutorialHand* BoardHand(bool right) {
        engine::GameObject* go =
            right ? Tutorial()->tutorialHandRight : Tutorial()->tutorialHandLeft;
        return go ? go->GetComponent<Kavro::TutorialHand>() : nullptr;
    }
    // The tolerance applies to x and y separately, so two points may lie up to about 1.4 apart on
    // the diagonal and still pass.
    static void ExpectNear(engine::Vector2 a, engine::Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1.0f);
        EXPECT_NEAR(a.y, b.y, 1.0f);
    }
    // Counts exact matches of the key in the controller's running list. The list is cumulative, so
    // a test that wants the count for one step calls ClearPlayed just before that step.
    size_t Played(const std::string& key) {
        const auto& played = Kavro::Pool::Get<Kavro::SoundController>()->played();
        return std::count(played.begin(), played.end(), key);
    }
};

TEST_F(TutorialControllerTest, LevelOneHandPointsAtATakeableTileAndATapThereEndsTheHint) {
    Boot();
    // Boot alone brings up the level-1 hint: no StartLevel or event comes before these checks.
    Kavro::TutorialHand* hand = BoardHand(true);
    ASSERT_TRUE(On(Overlay()->tutLevel_1));
    ASSERT_TRUE(hand && On(hand->gameObject()));
    engine::Vector2 tip;
    ASSERT_TRUE(hand->TargetPoint(tip));
    // TargetPoint is where the hand means to point and Fingertip is where its art ends up, so this
    // catches a hand that knows its target but is drawn beside it.
    ExpectNear(Fingertip(hand), tip);
    EXPECT_TRUE(Waiting(Tut::COMPLETE_TUTORIAL_1));

    // The tap lands where the finger is, through the overlay, and takes a matching free tile.
    Domino* before = Board()->titleHolding;
    // The count and the old hand tile are both kept from before the tap. The count shows that one
    // tile left the board, and the pointer lets the new hand tile be matched against the one it
    // was played on.
    const size_t tiles = Board()->listDomino.size();
    TapScreen(tip);
    Frames(40);
    EXPECT_EQ(Board()->listDomino.size(), tiles - 1);
    ASSERT_NE(Board()->titleHolding, before);
    EXPECT_TRUE(before->CheckSameType(*Board()->titleHolding, true));
    EXPECT_FALSE(On(Overlay()->tutLevel_1));
    EXPECT_FALSE(On(hand->gameObject()));
    EXPECT_FALSE(Waiting(Tut::COMPLETE_TUTORIAL_1));

    // A returning player on level 1 is shown the hint again: it sets no flag.
    StartLevel(1);
    EXPECT_TRUE(On(Overlay()->tutLevel_1));
}

TEST_F(TutorialControllerTest, LevelTwoHandPointsAtTheDeckAndADrawEndsIt) {
    Boot();
    StartLevel(2);
    // Level 2 uses the left board hand, where the level-1 hint uses the right one.
    Kavro::TutorialHand* hand = BoardHand(false);
    ASSERT_TRUE(On(Overlay()->tutDeckHelper));
    ASSERT_TRUE(hand && On(hand->gameObject()));
    // The code below reads front() of the deck, which must not be done on an empty list.
    ASSERT_FALSE(Board()->deckDomino.empty());
    engine::Vector2 tip;
    ASSERT_TRUE(hand->TargetPoint(tip));
    // The expected point is worked out here from the front deck tile and the main camera rather
    // than taken from the hand, so a hand aimed at another tile fails. Only x and y of the
    // projected point matter on screen.
    ExpectNear(tip, [&] {
        const engine::Vector3 s =
            Board()->mainCamera->WorldToScreenPoint(TopOf(Board()->deckDomino.front()));
        return engine::Vector2{s.x, s.y};
    }());
    const size_t deck = Board()->deckDomino.size();
    TapScreen(tip);
    Frames(40);
    EXPECT_EQ(Board()->deckDomino.size(), deck - 1) << "the tap at the finger drew from the deck";
    EXPECT_FALSE(On(Overlay()->tutDeckHelper));
    EXPECT_FALSE(On(hand->gameObject()));
}

TEST_F(TutorialControllerTest, StreakHintComesAtExactlyFourInARowAndNeverOnceItIsPassed) {
    Boot();
    // The same event will end the streak hint further down; raised here, it ends the hint that
    // Boot started.
    Raise(Tut::COMPLETE_TUTORIAL_1);  // the level-1 hint out of the way
    Frames(30);
    // Four comes last because the panel it opens must still be up for the hand checks after the
    // loop. Three and five, one below and one above, must leave it hidden.
    for (int streak : {3, 5, 4}) {
        SCOPED_TRACE(streak);
        // The streak is written straight to the board and the event is raised without a value, so
        // this field is all that differs between the rounds.
        Board()->currentStreakBonus = streak;
        Raise(Play::ADD_STREAK_BONUS);
        Frames(30);
        EXPECT_EQ(On(Overlay()->tutStrekBonus), streak == 4);
    }
    Kavro::TutorialHand* hand = Overlay()->rightHandTutorial.get();
    ASSERT_TRUE(On(hand->gameObject()));
    // Entry 4 is the fifth image, counting from zero, and it is the one the finger must touch at a
    // streak of 4.
    ExpectNear(Fingertip(hand), CentreOf(InGame()->listStreakBonusImg[4].get()));

    Raise(Tut::COMPLETE_TUTORIAL_1);  // the next take
    Frames(30);
    EXPECT_TRUE(Player()->passTutorialStreakBonus);
    EXPECT_FALSE(On(Overlay()->tutStrekBonus));
    // This is the same count and the same event that opened the panel in the loop. The flag set in
    // between is what must keep it closed.
    Board()->currentStreakBonus = 4;
    Raise(Play::ADD_STREAK_BONUS);
    Frames(30);
    EXPECT_FALSE(On(Overlay()->tutStrekBonus));
}

TEST_F(TutorialControllerTest, GoldTileHintUseIsFreeAndLeavesOneMoreInStock) {
    Boot();
    // The level number comes from the config, so the test follows a change of that value.
    StartLevel(Kavro::Pool::Get<Kavro::GameConfig>()->levelShowTutorialGoldTile);
    const int stock = Player()->goldTileHelperCount;
    ASSERT_EQ(stock, 0) << "a new player has none, so a paid use would open the buy popup";
    Raise(Tut::TUTORIAL_GOLD_TILE);
    Frames(30);
    ASSERT_TRUE(On(Overlay()->tutGoldTileBonus));
    Kavro::TutorialHand* hand = Overlay()->leftHandTutorial.get();
    ExpectNear(Fingertip(hand), CentreOf(InGame()->goldTileHelper.get()));

    TapScreen(CentreOf(InGame()->goldTileHelper.get()));
    Frames(40);
    ASSERT_NE(Board()->titleHolding, nullptr);
    EXPECT_EQ(Board()->titleHolding->type, Domino::Type::Gold);
    EXPECT_FALSE(Kavro::Pool::Get<Kavro::PopupGoldTileHelper>()->IsShow);
    // The stock goes from 0 to 1 although a gold tile has just been put in the hand, so the use
    // was not charged. The label checked below has to show the same 1.
    EXPECT_EQ(Player()->goldTileHelperCount, stock + 1);
    EXPECT_TRUE(Player()->passTutorialGoldTile);
    EXPECT_FALSE(On(Overlay()->tutGoldTileBonus));
    EXPECT_EQ(InGame()->goldTileHelperCountTMP->text, std::to_string(stock + 1));
}

TEST_F(TutorialControllerTest, UndoHintFollowsADrawThatWastedAPlayableHandAndItsUndoIsFree) {
    Boot();
    StartLevel(3);
    // The pointer is kept so that the undo can be checked by identity: a different tile of the
    // same type in the hand would not pass.
    Domino* playable = Board()->titleHolding;
    ASSERT_NE(Board()->GetDominoCanMatch(), nullptr) << "the opening hand has a play";
    const int stock = Player()->undoHelperCount;
    // TopOf gives a world position, which TapAt takes as it is. TapScreen, used for the button
    // below, needs a screen point.
    TapAt(TopOf(Board()->deckDomino.front()));
    Frames(40);
    ASSERT_TRUE(On(Overlay()->tutUndo));
    ExpectNear(Fingertip(Overlay()->rightHandTutorial.get()), CentreOf(InGame()->undoHelper.get()));

    TapScreen(CentreOf(InGame()->undoHelper.get()));
    Frames(60);
    EXPECT_EQ(Board()->titleHolding, playable) << "the draw was taken back";
    // A free undo leaves the stock as it was, unlike the gold-tile hint, which leaves one more
    // than before.
    EXPECT_EQ(Player()->undoHelperCount, stock);
    EXPECT_TRUE(Player()->passTutorialUndo);
    EXPECT_FALSE(On(Overlay()->tutUndo));

    // Passed: the next wasted draw shows nothing, and undo costs again.
    TapAt(TopOf(Board()->deckDomino.front()));
    Frames(40);
    EXPECT_FALSE(On(Overlay()->tutUndo));
    TapScreen(CentreOf(InGame()->undoHelper.get()));
    Frames(60);
    EXPECT_EQ(Player()->undoHelperCount, stock - 1);
}

TEST_F(TutorialControllerTest, DoorAndBreadPopupsShowOnceEachWithTheirSound) {
    // The first level with door tiles, and the first with bread tiles: where one level has
    // both, the door is explained first and the bread the next time it is played.
    int door = 0, bread = 0;
    // Zero means not found yet, which cannot clash with a real level because the scan starts at 3.
    // It ends as soon as both kinds are found, or after level 400.
    for (int level = 3; level <= 400 && (!door || !bread); ++level) {
        char path[128];
        // The number is padded to three digits, so level 7 would read level_007.json.
        std::snprintf(path, sizeof path, "%s/levels/level_%03d.json", DOMINO_ASSETS_DIR, level);
        Kavro::LevelFile::Problems problems;
        const auto data = Kavro::LevelFile::LoadLevel(path, problems);
        // The first file that does not load ends the scan, so the levels must be numbered without
        // a gap up to the ones looked for here.
        if (!data) break;
        for (const auto& t : data->tiles) {
            // The check for zero keeps the first level found. A level with both kinds of tile sets
            // both variables to the same number.
            if (t.type == Kavro::DominoType::DoorFlip && !door) door = level;
            if (t.type == Kavro::DominoType::Bread && !bread) bread = level;
        }
    }
    ASSERT_TRUE(door && bread) << "the levels have door and bread tiles";

    Boot();
    auto* sound = Kavro::Pool::Get<Kavro::SoundController>();
    // Built after Boot, since the pointers come from the running overlay. The door row must stay
    // first: if both rows name the same level, its first start explains the door and its second
    // the bread, and the other popup must stay hidden each time.
    const struct {
        int level;
        engine::GameObject* popup;
        engine::GameObject* other;
        engine::ui::Button* button;
    } steps[] = {
        {door, Overlay()->popupWoodenDoorTile, Overlay()->popupBreadTile,
         Overlay()->continueWoodenTileBtn.get()},
        {bread, Overlay()->popupBreadTile, Overlay()->popupWoodenDoorTile,
         Overlay()->continueBreadTile.get()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        // Cleared before the level starts, so the count of one belongs to this start alone.
        sound->ClearPlayed();
        StartLevel(step.level);
        EXPECT_TRUE(On(step.popup));
        EXPECT_FALSE(On(step.other));
        EXPECT_EQ(Played("Audio.TUTORIAL_BREAD_DOOR"), 1u);
        TapScreen(CentreOf(step.button));
        Frames(5);
        EXPECT_FALSE(On(step.popup));
    }
    EXPECT_TRUE(Player()->passTutorialWoodenTile);
    EXPECT_TRUE(Player()->passTutorialBreadTile);
    // Cleared once for both starts below, so a count of zero covers the door level and the bread
    // level together.
    sound->ClearPlayed();
    StartLevel(door);
    StartLevel(bread);
    EXPECT_FALSE(On(Overlay()->popupWoodenDoorTile));
    EXPECT_FALSE(On(Overlay()->popupBreadTile));
    EXPECT_EQ(Played("Audio.TUTORIAL_BREAD_DOOR"), 0u);
}

TEST_F(TutorialControllerTest, ASecondWaitUnderANameReplacesTheFirst) {
    Boot();
    // Ends the wait that Boot's level-1 hint holds under this name. Without this, the first call
    // below would replace that wait and the hint would be left with one that does not end.
    Raise(Tut::COMPLETE_TUTORIAL_1);
    Frames(30);
    // Both results are held here, so they can still be asked for their state after the map has
    // dropped its entry.
    const Kavro::EventYieldWait first = Tutorial()->WaitForEvent(Tut::COMPLETE_TUTORIAL_1);
    const Kavro::EventYieldWait second = Tutorial()->WaitForEvent(Tut::COMPLETE_TUTORIAL_1);
    EXPECT_EQ(Tutorial()->m_DictYieldWait.size(), 1u);
    Raise(Tut::COMPLETE_TUTORIAL_1);
    // No frame runs between the event and this check: raising it ends the stored wait at once.
    EXPECT_FALSE(second.isKeepWaiting());
    EXPECT_TRUE(first.isKeepWaiting()) << "the replaced wait is never ended";
    EXPECT_TRUE(Tutorial()->m_DictYieldWait.empty());

    // With nothing waiting, the event changes nothing.
    const Kavro::PlayerSecret flags = *Player();
    Raise(Tut::COMPLETE_TUTORIAL_1);
    Frames(30);
    EXPECT_EQ(*Player(), flags);
    // Walks the overlay's children instead of naming panels, so a hint that this test does not
    // know about would be caught too.
    for (const auto& child : Overlay()->transform()->children())
        EXPECT_FALSE(child->activeSelf()) << child->name();
}

TEST_F(TutorialControllerTest, AMissingTargetMakesTheWaitAndShowsNothing) {
    Boot();
    StartLevel(2);
    // Ends the hint that the level start has just shown, so that the check raised further down
    // starts with the panel and the hand hidden.
    Raise(Tut::COMPLETE_TUTORIAL_DECK_HELPER);
    Frames(30);
    // The tiles are destroyed and the list is emptied in the same step, so the board keeps no
    // pointers to them and the deck hint has no tile to point at.
    for (Domino* d : Board()->deckDomino) engine::Destroy(d->gameObject());
    Board()->deckDomino.clear();
    // Created after the setup, so that the count covers the check below.
    testing_support::LogCapture log;
    Raise(Play::TUTORIAL_CHECK);
    Frames(30);
    EXPECT_TRUE(Waiting(Tut::COMPLETE_TUTORIAL_DECK_HELPER));
    EXPECT_FALSE(On(Overlay()->tutDeckHelper));
    EXPECT_FALSE(On(Tutorial()->tutorialHandLeft));
    // One warning over all 30 frames: the lack of a target is reported once, not again on every
    // frame.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(TutorialControllerTest, AlbumHintPointsAtTheAlbumButtonThenAtTheAlbumsPrintButton) {
    Boot();
    Raise(Tut::COMPLETE_TUTORIAL_1);  // the level-1 hint out of the way
    Frames(30);
    // A known amount of ink, so the single print at the end can be checked as 30 - 1 = 29.
    Player()->tileDrawAlbum = 30;
    auto* home = Kavro::Pool::Get<Kavro::ScreenHome>();
    Kavro::Pool::Get<Kavro::UIGroup>()->ShowScreen(home);
    Frames(40);
    // The home screen holds the album under a more general type. The cast gives null if it is
    // something else, which the next check catches before the button is read.
    auto* album = dynamic_cast<Kavro::AlbumManager*>(home->albumManager.get());
    ASSERT_NE(album, nullptr);
    engine::ui::Button* print = album->holdToPrintBtn.get();
    ASSERT_FALSE(On(print->gameObject())) << "no print button on the home screen";

    Raise(Tut::TUTORIAL_ALBUM);
    Frames(30);
    // The two parts of the hint use different hands: the left one for the album button, the right
    // one for the print button.
    Kavro::TutorialHand* left = Overlay()->leftHandTutorial.get();
    Kavro::TutorialHand* right = Overlay()->rightHandTutorial.get();
    ASSERT_TRUE(On(left->gameObject()));
    ExpectNear(Fingertip(left), CentreOf(home->collectionBtn.get()));

    // The player taps the album button: the album opens with its print button, and the hint
    // moves to it.
    TapScreen(CentreOf(home->collectionBtn.get()));
    Frames(40);
    EXPECT_TRUE(Player()->passTutorialAlbumHome);
    EXPECT_FALSE(On(left->gameObject()));
    ASSERT_TRUE(On(print->gameObject()));
    ASSERT_TRUE(On(right->gameObject()));
    ExpectNear(Fingertip(right), CentreOf(print));

    // One tap prints one tile of ink and ends the hint.
    TapScreen(CentreOf(print));
    Frames(30);
    EXPECT_EQ(Player()->tileDrawAlbum, 29);
    EXPECT_FALSE(On(right->gameObject()));
    EXPECT_FALSE(Waiting(Tut::COMPLETE_TUTORIAL_ALBUM_P2));
}

}  // namespace
