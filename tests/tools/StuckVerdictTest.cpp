// The stuck check's search from positions of a game in progress: hand-made boards that can and
// cannot be cleared, a deck whose authored draws still save the board, draws nobody can foresee
// and a spent budget that decide nothing, and every shipped level clearable at its start within
// the budget the board gives the check.
#include <gtest/gtest.h>

#include "board/LevelFile.h"
#include "board/StuckWatch.h"
#include "levels/AssetRules.h"
#include "levels/BoardSolver.h"
#include "levels/Solver.h"
#include "support/BoardFixture.h"

namespace {

using Kavro::LevelData;
using Kavro::StuckVerdict;
using levels::BoardSim;
using levels::SimLevel;
using testing_support::T;

// A deck tile in hand, lying flat with both faces open.
BoardSim::Position Hand(int a, int b, int deckLeft = 0, int draws = 1) {
    BoardSim::Position p;
    p.handId = -1;
    p.handA = a;
    p.handB = b;
    p.draws = draws;
    p.deckLeft = deckLeft;
    return p;
}

TEST(StuckVerdictTest, SearchFromAPositionTellsClearableFromStuck) {
    // Left 1|3, right 3|5, and 2|2 on top of 5|4 in the middle.
    LevelData l;
    l.tiles = {T(-4, 0, 0, 1, 3), T(4, 0, 0, 3, 5), T(0, 0, 0, 5, 4), T(0, 0, 1, 2, 2)};
    l.levelHandDataDominos = {{1, 9}, {2, 8}, {7, 7}};
    const SimLevel level = SimLevel::Make(l, {});
    struct Case {
        const char* what;
        BoardSim::Position at;
        StuckVerdict verdict;
    };
    BoardSim::Position topGone = Hand(1, 9);
    topGone.taken = {0, 0, 0, 1};
    BoardSim::Position oneLeft = Hand(6, 6);
    oneLeft.taken = {1, 1, 0, 1};
    BoardSim::Position authoredRescue = Hand(6, 6, 1, 0);  // the next draw is the authored 1|9
    authoredRescue.taken = topGone.taken;
    BoardSim::Position steered = authoredRescue;  // a miss already: the next draw is steered
    steered.misses = 1;
    const Case cases[] = {
        {"1 takes left, 3 right, 5 the middle once the top has gone", topGone,
         StuckVerdict::Clearable},
        {"nothing free matches 7|9, and no deck", Hand(7, 9), StuckVerdict::Stuck},
        {"a last tile 5|4 that 6|6 cannot take, and no deck", oneLeft, StuckVerdict::Stuck},
        {"the authored 1|9 from the deck opens the way", authoredRescue, StuckVerdict::Clearable},
        {"a steered draw could be anything the board shows", steered, StuckVerdict::Unknown},
        {"so could a draw past the authored ones", Hand(6, 6, 1, 3), StuckVerdict::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(levels::BoardSolver::Decide(level, c.at, 100'000), c.verdict);
    }
}

TEST(StuckVerdictTest, ASpentBudgetDecidesNothing) {
    LevelData l;
    for (int i = 0; i < 8; ++i) l.tiles.push_back(T(-16.0f + 4 * i, 0, 0, i % 3, (i + 1) % 3));
    const SimLevel level = SimLevel::Make(l, {});
    BoardSim::Position at = Hand(0, 1);
    EXPECT_NE(levels::BoardSolver::Decide(level, at, 100'000), StuckVerdict::Unknown);
    EXPECT_EQ(levels::BoardSolver::Decide(level, at, 1), StuckVerdict::Unknown);
}

// The stored lines prove every level clearable at its start: the board's check never calls
// one stuck there (on a few big ones its budget runs out and it says nothing), and the first
// levels, the ones every player meets, get their verdict.
TEST(StuckVerdictTest, EveryShippedLevelIsClearableAtItsStart) {
    levels::AssetRules assets(DOMINO_ASSETS_DIR);
    ASSERT_TRUE(assets.Load());
    const long budget = Kavro::StuckWatch{}.nodeBudget;
    int level = 0;
    for (const std::string& path : assets.Listed()) {
        ++level;
        SCOPED_TRACE(path);
        Kavro::LevelFile::Problems problems;
        const auto data = Kavro::LevelFile::LoadLevel(path, problems);
        const auto line = Kavro::LevelFile::LoadLine(Kavro::LevelFile::LinePathFor(path), problems);
        ASSERT_TRUE(data && line);
        const SimLevel sim = SimLevel::Make(*data, assets.RulesFor(level));
        ASSERT_EQ(levels::ReplayLine(sim, *line), "") << "the stored line wins from the start";
        BoardSim start(sim);
        start.Start();
        const StuckVerdict verdict =
            levels::BoardSolver::VerdictOf(levels::Solver::SolveFrom(sim, start, budget));
        EXPECT_NE(verdict, StuckVerdict::Stuck);
        if (level <= 10) {
            EXPECT_EQ(verdict, StuckVerdict::Clearable);
        }
    }
    EXPECT_GT(level, 10);
}

}  // namespace
