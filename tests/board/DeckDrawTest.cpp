// Deck draws on a real board: authored faces, the steer towards a playable tile once the miss
// allowance is used up, doubles and blocked doubles.
#include <gtest/gtest.h>

#include <set>

#include "board/DominoSquareData.h"
#include "generation/DeckDraw.h"
#include "support/BoardFixture.h"

namespace {

using Kavro::Domino;
using testing_support::T;

class DeckDrawTest : public testing_support::BoardFixture {
protected:
    std::set<std::string> Playable() {
        std::set<std::string> ids;
        for (const Kavro::DominoSquareData* f : board()->GetListFaceCanRandom()) ids.insert(f->id);
        return ids;
    }
    // Free tiles of designs 5 to 8; a covered one of 12; authored draws of designs 0 and 1,
    // which match nothing.
    static Kavro::LevelData Level() {
        Kavro::LevelData l;
        l.tiles = {T(-8, 0, 0, 5, 6), T(8, 0, 0, 7, 8), T(0, 6, 0, 12, 12), T(0, 6, 1, 9, 9)};
        l.numerStartHandDominos = 30;
        l.levelHandDataDominos.assign(30, {0, 1});
        return l;
    }
};

TEST_F(DeckDrawTest, AuthoredFacesUntilTheAllowanceIsUsedThenSteered) {
    Boot(Level(), 2);
    // The first draw is authored and matches nothing: one miss.
    EXPECT_EQ(board()->titleHolding->dataA->id, Id(0));
    EXPECT_EQ(board()->countDeckTileSame, 1);
    Draw();  // still authored: the allowance is 2
    EXPECT_EQ(board()->titleHolding->dataA->id, Id(0));
    EXPECT_EQ(board()->countDeckTileSame, 2);
    Draw();  // steered: both faces from the free tiles, and the counter starts again
    const auto playable = Playable();
    EXPECT_TRUE(playable.count(board()->titleHolding->dataA->id));
    EXPECT_TRUE(playable.count(board()->titleHolding->dataB->id));
    EXPECT_FALSE(playable.count(Id(12))) << "covered tiles give no faces";
    EXPECT_EQ(board()->countDeckTileSame, 0);
}

TEST_F(DeckDrawTest, AnAllowanceOfZeroSteersEveryDraw) {
    Boot(Level(), 0);
    for (int i = 0; i < 10; ++i) {
        const auto playable = Playable();
        EXPECT_TRUE(playable.count(board()->titleHolding->dataA->id)) << "draw " << i;
        EXPECT_TRUE(board()->CanMatchAnyTile(true, nullptr)) << "draw " << i;
        Draw();
    }
}

TEST_F(DeckDrawTest, BlockedDoublesNeverComeWithTwoPlayableFaces) {
    Boot(Level(), 0, true);
    int draws = 0;
    for (; draws < 12; ++draws) {
        EXPECT_NE(board()->titleHolding->dataA, board()->titleHolding->dataB) << "draw " << draws;
        Draw();
    }
}

TEST_F(DeckDrawTest, ASinglePlayableFaceGivesItsDoubleEvenWhenDoublesAreBlocked) {
    Kavro::LevelData l = Level();
    l.tiles = {T(0, 6, 0, 12, 12), T(0, 6, 1, 9, 9)};
    Boot(l, 0, true);
    ASSERT_EQ(Playable(), std::set<std::string>{Id(9)});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board()->titleHolding->dataA->id, Id(9));
        EXPECT_EQ(board()->titleHolding->dataB->id, Id(9));
        Draw();
    }
}

TEST(DeckDrawRulesTest, SteeredFacesAndRandomFaceRange) {
    engine::Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        const auto [a, b] = Kavro::DeckDraw::SteeredFaces(std::vector<int>{3, 7}, false);
        EXPECT_NE(a, b);
        EXPECT_TRUE((a == 3 || a == 7) && (b == 3 || b == 7));
        const auto [c, d] = Kavro::DeckDraw::SteeredFaces(std::vector<int>{4}, false);
        EXPECT_EQ(c, 4);
        EXPECT_EQ(d, 4);
    }
    struct Case {
        int level, designs;
    };
    for (const Case c : {Case{1, 7}, Case{21, 7}, Case{22, 8}, Case{42, 8}, Case{43, 9},
                         Case{69, 9}, Case{70, 10}, Case{500, 10}})
        EXPECT_EQ(Kavro::DeckDraw::RandomFaceCount(c.level), c.designs) << c.level;
}

}  // namespace
