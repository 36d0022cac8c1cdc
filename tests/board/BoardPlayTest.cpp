// Takes on a real board: bread halves, door flips, undo of every kind of step, streaks.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "support/BoardFixture.h"

namespace {

using Kavro::Domino;
using Kavro::DominoType;

// Each test boots its own level before it reads the board or the player, so the expected numbers
// follow from the level data at its top.
class BoardPlayTest : public testing_support::BoardFixture {};
using testing_support::T;

// Two bread halves end to end, a tile far away, and one that may cover the right half.
Kavro::LevelData BreadLevel(bool coverRightHalf) {
    Kavro::LevelData l;
    // Tiles are 4 grid steps long, so halves centred at -2 and 2 meet at 0 without overlapping.
    l.tiles = {T(-2, 0, 0, 2, 2, DominoType::Bread), T(2, 0, 0, 3, 3, DominoType::Bread),
               T(0, 8, 0, 5, 6)};
    // Each half's bread field holds the index of its partner in l.tiles, so the two halves must
    // stay at indices 0 and 1.
    l.tiles[0].bread = 1;
    l.tiles[1].bread = 0;
    // Centred at 3 and one layer up, this tile spans 1 to 5: it overlaps the right half (0 to 4)
    // but not the left (-4 to 0). Pushed last, it leaves the partner indices valid.
    if (coverRightHalf) l.tiles.push_back(T(3, 1, 1, 8, 9));
    l.numerStartHandDominos = 4;
    // Faces come out in this order: (3, 4) is the opening hand and (2, 7) the first Draw.
    l.levelHandDataDominos = {{3, 4}, {2, 7}, {6, 6}, {6, 6}};
    return l;
}

TEST_F(BoardPlayTest, TappingABreadHalfTakesThePartnerThatMatches) {
    Boot(BreadLevel(false));
    Domino* left = Tile(0);
    Domino* right = Tile(1);
    Tap(left);  // face 2 does not match the hand (3, 4); its partner's 3 does
    EXPECT_EQ(board()->titleHolding, right);
    EXPECT_NE(Tile(0), nullptr);
    EXPECT_TRUE(left->mainBodyBread->activeSelf()) << "the loaf stays while one half is left";

    Tap(left);  // the partner is in the hand now: the tapped half shakes
    EXPECT_TRUE(left->anim->GetTrigger("UndoHint") || left->anim->IsInState("UndoHint"));
    EXPECT_EQ(board()->titleHolding, right);

    Draw();  // (2, 7) takes the left half
    Tap(left);
    EXPECT_EQ(board()->titleHolding, left);
    EXPECT_FALSE(left->mainBodyBread->activeSelf()) << "both halves taken: the loaf goes";
    ASSERT_NE(left->plateAnimator, nullptr);
    EXPECT_FALSE(left->plateAnimator->gameObject()->activeInHierarchy()) << "and its plate";

    // This takes back only the second take. The right half is still gone, yet the loaf must show
    // again because one half is back on the board.
    Undo();
    EXPECT_TRUE(left->mainBodyBread->activeSelf());
    EXPECT_EQ(left->type, DominoType::Bread);
    EXPECT_EQ(Tile(0), left);
}

TEST_F(BoardPlayTest, ACoveredPartnerIsNotTakenThroughItsFreeHalf) {
    Boot(BreadLevel(true));
    ASSERT_EQ(Tile(1)->status, Kavro::DominoStatus::Locked);
    // The hand (3, 4) would match the partner's 3, so the cover alone is what blocks this take.
    Domino* hand = board()->titleHolding;
    Tap(Tile(0));
    EXPECT_EQ(board()->titleHolding, hand);
    // Three tiles plus the cover: nothing has left the board.
    EXPECT_EQ(board()->listDomino.size(), 4u);
    // The tile's animator takes the trigger into its shake at its next step.
    EXPECT_TRUE(Tile(0)->anim->GetTrigger("UndoHint") || Tile(0)->anim->IsInState("UndoHint"));
}

TEST_F(BoardPlayTest, EveryTakeFlipsTheDoorsAndUndoFlipsThemBack) {
    Kavro::LevelData l;
    // Centres 8 apart leave the tiles free of each other, so each can be tapped from the start.
    l.tiles = {T(-8, 0, 0, 3, 4), T(0, 0, 0, 1, 2, DominoType::DoorFlip),
               T(8, 0, 0, 5, 6, DominoType::DoorFlip)};
    l.numerStartHandDominos = 3;
    // The opening hand (2, 3) can take the plain tile by 3 or the first door by 2, which lets one
    // level serve both halves of the test.
    l.levelHandDataDominos = {{2, 3}, {0, 0}, {0, 0}};
    Boot(l);
    Domino* door = Tile(1);
    Domino* other = Tile(2);
    EXPECT_EQ(door->GetIdCompareTile(false, false), std::vector<std::string>{Id(2)})
        << "leaf over A";
    Tap(Tile(0));  // by face 3
    EXPECT_EQ(door->doorFace, Domino::DoorFace::TypeB);
    EXPECT_EQ(door->GetIdCompareTile(false, false), std::vector<std::string>{Id(1)});
    Undo();
    EXPECT_EQ(door->doorFace, Domino::DoorFace::TypeA);

    Tap(door);  // the hand (2, 3) takes the door by its bare face 2
    ASSERT_EQ(board()->titleHolding, door);
    // A taken door becomes a normal tile with its leaf hidden, so undo has to restore both the
    // type and the leaf.
    EXPECT_EQ(door->type, DominoType::Normal);
    EXPECT_FALSE(door->doorPieceObj->activeSelf());
    EXPECT_EQ(other->doorFace, Domino::DoorFace::TypeB);
    Undo();
    EXPECT_EQ(door->type, DominoType::DoorFlip);
    EXPECT_TRUE(door->doorPieceObj->activeSelf());
    EXPECT_EQ(other->doorFace, Domino::DoorFace::TypeA);
    EXPECT_EQ(door->doorFace, Domino::DoorFace::TypeA) << "a door keeps the face it showed";
}

TEST_F(BoardPlayTest, UndoOfADrawAndOfAGoldTile) {
    Kavro::LevelData l;
    l.tiles = {T(0, 0, 0, 5, 6)};
    // One of the four goes to the opening hand, which leaves three in the deck.
    l.numerStartHandDominos = 4;
    l.levelHandDataDominos = {{1, 2}, {3, 4}, {5, 5}, {5, 5}};
    Boot(l);
    Undo();  // nothing recorded by the automatic first draw
    Domino* first = board()->titleHolding;
    ASSERT_NE(first, nullptr);

    // The front tile is the next one drawn; it is read before the draw removes it from the deck.
    Domino* drawn = board()->deckDomino.front();
    Draw();
    EXPECT_EQ(board()->titleHolding, drawn);
    EXPECT_EQ(board()->deckDomino.size(), 2u);
    Undo();
    EXPECT_EQ(board()->titleHolding, first);
    ASSERT_EQ(board()->deckDomino.size(), 3u);
    EXPECT_EQ(board()->deckDomino.front(), drawn);
    EXPECT_TRUE(drawn->gameObject()->CompareTag("Deck"));
    // The opening draw and the undone one both count, hence 2 although only one drawn tile is in
    // play.
    EXPECT_EQ(board()->indexTileDeckBase, 2) << "the draw index is not given back";

    const int goldHelpers = player()->goldTileHelperCount;
    board()->ReplaceGoldTile();
    Frames(50);
    // A Ref tests false once its object is destroyed, which the check after the undo relies on; a
    // raw pointer would dangle there.
    engine::Ref<Domino> gold = board()->titleHolding;
    ASSERT_EQ(gold->type, DominoType::Gold);
    // The replaced hand tile is only switched off, so undo can bring the same object back.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    Undo();
    Frames(1);
    EXPECT_FALSE(gold) << "an undone gold tile is destroyed";
    EXPECT_EQ(board()->titleHolding, first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(player()->goldTileHelperCount, goldHelpers);
}

TEST_F(BoardPlayTest, FiveTakesInARowGrantTheStreakReward) {
    Kavro::LevelData l;
    // A chain: each tile's second face is the next tile's first, on one free row.
    for (int i = 0; i < 6; ++i) l.tiles.push_back(T(-10.0f + 4 * i, 0, 0, i, i + 1));
    l.numerStartHandDominos = 2;
    // The opening 0 takes tile 0|1, whose 1 takes 1|2, and so on along the row. No tile carries a
    // 13.
    l.levelHandDataDominos = {{0, 13}, {13, 13}};
    Boot(l);
    const int gold = player()->gold;
    const int streaks = player()->currentStreakCount;
    for (int i = 0; i < 4; ++i) Tap(Tile(i));
    EXPECT_EQ(board()->currentStreakBonus, 4);
    EXPECT_EQ(player()->currentStreakCount, streaks);
    // The fifth take pays the reward: the board's counter returns to 0 and the player's streak
    // count rises by one. Tile 5|6 stays, so the board is not yet empty.
    Tap(Tile(4));
    EXPECT_EQ(board()->currentStreakBonus, 0);
    EXPECT_EQ(player()->currentStreakCount, streaks + 1);
    EXPECT_GE(player()->gold - gold, 5);
    EXPECT_LE(player()->gold - gold, 14);
}

TEST_F(BoardPlayTest, EachStreakRewardPaysItsKind) {
    Kavro::LevelData l;
    l.tiles = {T(0, 0, 0, 1, 2)};
    l.numerStartHandDominos = 3;
    l.levelHandDataDominos = {{3, 4}, {3, 4}, {3, 4}};
    Boot(l);
    struct Case {
        int streaks;
        int gold, undo, goldTile, deck;  // what grows (gold: at least)
    };
    // The streak count held before the call picks the kind: 0 pays gold, 9 a gold tile, 10 an
    // undo, 25 a deck tile.
    const Case cases[] = {{0, 5, 0, 0, 0}, {9, 0, 0, 1, 0}, {10, 0, 1, 0, 0}, {25, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        player()->currentStreakCount = c.streaks;
        // The cases share one board and player, so each measures growth from values read just
        // before its own reward.
        const int gold = player()->gold, undo = player()->undoHelperCount,
                  goldTile = player()->goldTileHelperCount;
        const size_t deck = board()->deckDomino.size();
        board()->GetCurrentStreakReward();
        Frames(120);  // the helper icon's flight ends before an extra deck tile is laid
        EXPECT_GE(player()->gold - gold, c.gold) << c.streaks;
        // A gold reward lies between 5 and 14; the other kinds must leave the gold unchanged.
        EXPECT_LE(player()->gold - gold, c.gold ? 14 : 0) << c.streaks;
        EXPECT_EQ(player()->undoHelperCount - undo, c.undo) << c.streaks;
        EXPECT_EQ(player()->goldTileHelperCount - goldTile, c.goldTile) << c.streaks;
        EXPECT_EQ(board()->deckDomino.size() - deck, static_cast<size_t>(c.deck)) << c.streaks;
        EXPECT_EQ(player()->currentStreakCount, c.streaks + 1);
    }
}

}  // namespace
