// The level checker: lints that catch broken layouts and data, a stored line that no longer
// wins, a level with no winning line, stale difficulty figures, the rules of a whole level set,
// and tolerant reading of level files.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/LevelFile.h"
#include "levels/Checker.h"
#include "levels/DifficultyCurve.h"
#include "levels/Solver.h"
#include "support/BoardFixture.h"
#include "support/TempFolder.h"

namespace {

using Kavro::DominoType;
using Kavro::LevelData;
using Kavro::LevelTileData;
using levels::SimLevel;
using testing_support::T;

// Three tiles in a row and a tile on top of the middle. The first hand (1, 9) takes the top
// tile by its 1, which opens its 3; then 3 takes the left tile, opening 5, and so on.
LevelData Good() {
    LevelData l;
    // The order matters, as the tests name tiles by index: 0 left, 1 middle, 2 right, 3 on top.
    // The win runs 3, 0, 1, 2: after 5 the middle tile 6|5 opens 6, which takes 6|7.
    l.tiles = {T(-4, 0, 0, 5, 3), T(0, 0, 0, 6, 5), T(4, 0, 0, 6, 7), T(0, 0, 1, 3, 1)};
    l.numerStartHandDominos = 2;
    l.levelHandDataDominos = {{1, 9}, {9, 9}};
    return l;
}

// Looks for a part of a message, so other errors in the list do no harm, and an empty list gives
// false.
bool Has(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

TEST(LevelCheckTest, AGoodLevelHasAWinningLineAndNoLint) {
    const SimLevel level = SimLevel::Make(Good(), {});
    EXPECT_TRUE(levels::Checker::Lint(level).empty());
    // Only the middle tile lies under the top one, so tile 1 is blocked until tile 3 has been
    // taken.
    EXPECT_EQ(level.coveredBy[1], std::vector<int>{3});
    const levels::SolveResult found = levels::Solver::Solve(level);
    // Has to stop the test on failure, because the line is dereferenced from here on.
    ASSERT_TRUE(found.line);
    EXPECT_EQ(levels::ReplayLine(level, *found.line), "");
    EXPECT_EQ(found.line->steps.front().tile, 3) << "only the top tile matches the first hand";
    // Replaying a line checks every step against the rules.
    Kavro::WinningLine wrong = *found.line;
    // The former second step now comes first, but the hand 1|9 matches nothing except the top
    // tile, so the replay has to fail at once.
    std::swap(wrong.steps[0], wrong.steps[1]);
    EXPECT_NE(levels::ReplayLine(level, wrong), "");
    Kavro::WinningLine shortLine = *found.line;
    // The steps that remain are all legal, so this failure comes from the end of the replay, where
    // a tile is still there.
    shortLine.steps.pop_back();
    EXPECT_NE(levels::ReplayLine(level, shortLine).find("left on the board"), std::string::npos);
}

TEST(LevelCheckTest, LintsCatchBrokenLevels) {
    struct Case {
        const char* what;
        void (*edit)(LevelData&);
        const char* error;
    };
    // Each edit puts one kind of fault into the good level. The bread pair shows how narrow a case
    // can be: both tiles are bread and both name a partner, but 0 names 2 while 2 names 1. In the
    // side case, x 15 plus half of a tile 4 wide gives the 17.0 of the message. The short deck
    // asks for 5 draws where only 2 are authored.
    const Case cases[] = {
        {"face left to chance", [](LevelData& l) { l.tiles[0].faceA = -1; }, "left to chance"},
        {"face past the theme", [](LevelData& l) { l.tiles[0].faceB = 40; }, "not a design"},
        {"door without leaf", [](LevelData& l) { l.tiles[0].type = DominoType::DoorFlip; },
         "without its leaf"},
        {"bread without partner", [](LevelData& l) { l.tiles[0].type = DominoType::Bread; },
         "without a partner"},
        {"bread partner not naming back",
         [](LevelData& l) {
             l.tiles[0].type = l.tiles[2].type = DominoType::Bread;
             l.tiles[0].bread = 2;
             l.tiles[2].bread = 1;
         },
         "does not name it back"},
        {"tiles inside each other", [](LevelData& l) { l.tiles.push_back(T(-4, 0, 0, 1, 1)); },
         "inside each other"},
        {"short authored deck", [](LevelData& l) { l.numerStartHandDominos = 5; },
         "authored draws"},
        {"draw left to chance",
         [](LevelData& l) {
             l.levelHandDataDominos[1] = {-1, 2};
         },
         "left to chance"},
        {"gold tile on the board", [](LevelData& l) { l.tiles[2].type = DominoType::Gold; },
         "gold tile"},
        {"tile past the frame's side", [](LevelData& l) { l.tiles[2].x = 15; },
         "tile 2: reaches 17.0 across"},
        {"turned tile past the frame's far edge",
         [](LevelData& l) {
             l.tiles[0].z = 17;
             l.tiles[0].rotation = 90;
         },
         "outside the board's frame"},
    };
    for (const Case& c : cases) {
        // A fresh level for each case, so that one edit cannot cause the error another case looks
        // for.
        LevelData l = Good();
        c.edit(l);
        EXPECT_TRUE(Has(levels::Checker::Lint(SimLevel::Make(l, {})), c.error)) << c.what;
    }
}

TEST(LevelCheckTest, NoLineWhenTheDeckCannotReachAMatch) {
    LevelData l = Good();
    // 7|8 shares no face with the top tile 3|1. The right tile 6|7 can go, but the 6 it opens fits
    // only the middle tile, which stays covered.
    l.levelHandDataDominos = {{7, 8}, {7, 8}};  // nothing ever matches
    const levels::SolveResult found = levels::Solver::Solve(SimLevel::Make(l, {}));
    EXPECT_FALSE(found.line);
    // Tells a finished search from one that stopped early: only the first shows that no line
    // exists.
    EXPECT_FALSE(found.gaveUp);
    // The bot loses every game of it, and wins every game of the good level.
    EXPECT_FALSE(levels::Checker::BotPlay(SimLevel::Make(l, {}), 1));
    EXPECT_TRUE(levels::Checker::BotPlay(SimLevel::Make(Good(), {}), 1));
}

TEST(LevelCheckTest, StoredFiguresAreMeasuredAgainAndAStaleLineIsNamed) {
    testing_support::TempFolder dir("levels");
    const std::string path = dir / "level_001.json";
    LevelData l = Good();
    // Saved without difficulty figures, which is what the first check has to complain about.
    ASSERT_TRUE(Kavro::LevelFile::SaveLevel(path, l));
    const auto found = levels::Solver::Solve(SimLevel::Make(l, {}));
    ASSERT_TRUE(found.line);
    // The checker is given only the level's path, so the line has to lie where LinePathFor puts
    // it, here level_001.line.json.
    ASSERT_TRUE(Kavro::LevelFile::SaveLine(Kavro::LevelFile::LinePathFor(path), *found.line));

    levels::CheckOptions options;
    options.botPlays = 10;
    levels::LevelReport r = levels::Checker::Check(path, {}, options);
    EXPECT_TRUE(Has(r.errors, "carries no difficulty figures")) << "an unmeasured level fails";
    // With this set, the same check stores the figures in the level file instead of reporting them
    // missing.
    options.writeFigures = true;
    r = levels::Checker::Check(path, {}, options);
    EXPECT_TRUE(r.errors.empty());
    const Kavro::LevelDifficulty measured = levels::Checker::Measure(SimLevel::Make(l, {}), 10);
    Kavro::LevelFile::Problems problems;
    // Equality with a separate measurement holds only if the bot's games come out the same each
    // time for the same level and number of plays.
    EXPECT_EQ(Kavro::LevelFile::LoadLevel(path, problems)->difficulty, measured);
    // Back to checking only: the run passes because the figures now in the file agree with a new
    // measurement.
    options.writeFigures = false;
    EXPECT_TRUE(levels::Checker::Check(path, {}, options).errors.empty());

    // Figures that do not match the level, and a line that no longer replays, are errors.
    const int staleWins = measured.botWins == 0 ? 1 : measured.botWins - 1;
    // l never received the written figures, so saving it replaces them with wrong ones. The wrong
    // count is one below the measured one, or 1 when that is 0, so it stays a possible number of
    // wins.
    l.difficulty = {10, staleWins};
    ASSERT_TRUE(Kavro::LevelFile::SaveLevel(path, l));
    Kavro::WinningLine wrong = *found.line;
    std::swap(wrong.steps[0], wrong.steps[1]);
    ASSERT_TRUE(Kavro::LevelFile::SaveLine(Kavro::LevelFile::LinePathFor(path), wrong));
    r = levels::Checker::Check(path, {}, options);
    // Both faults are expected in one report, so a stale figure must not keep the line from being
    // checked.
    EXPECT_TRUE(Has(r.errors, "stale (" + std::to_string(staleWins) +
                                  " bot wins in 10 plays; measured " +
                                  std::to_string(measured.botWins) + ")"));
    EXPECT_TRUE(Has(r.errors, "the stored winning line is not valid (step 1: tile"));
}

TEST(LevelCheckTest, ALevelSetKeepsItsLayoutsApartAndFollowsTheCurve) {
    using levels::DifficultyCurve;
    // A set whose bot shares sit on the curve passes.
    std::vector<levels::LevelReport> set;
    for (int level = 1; level <= 40; ++level) {
        levels::LevelReport r;
        r.level = level;
        // Gives four names in turn, so neighbours differ and the set has exactly four layouts.
        r.shape = "shape " + std::to_string(level % 4);
        r.botPlays = 100;
        // Adding 0.5 rounds to the nearest whole win, where the cast alone would cut off: 87.6
        // becomes 88 and not 87.
        r.botWins = static_cast<int>(100 * DifficultyCurve::Target(level) + 0.5);
        set.push_back(r);
    }
    EXPECT_TRUE(levels::Checker::CheckSet(set, 4).empty());
    EXPECT_TRUE(Has(levels::Checker::CheckSet(set, 5), "4 layouts; 5 are wanted"));

    // 0 means not found yet. The loop looks for the first rest level and the first level that is
    // neither a rest nor right after one; starting at 12 ensures that rest - 1 is a level of the
    // set.
    int rest = 0, hard = 0;
    for (int level = 12; level <= 40 && !(rest && hard); ++level) {
        if (DifficultyCurve::IsRest(level) && !rest) rest = level;
        if (!DifficultyCurve::IsRest(level) && !DifficultyCurve::IsRest(level - 1) && !hard)
            hard = level;
    }
    // Without both, a case below would index the set at -1.
    ASSERT_TRUE(rest && hard);
    struct Case {
        const char* what;
        int level;
        int botWins;  // -1: unmeasured
        const char* error;
    };
    // The ordinary level is pushed to both extremes, 100 wins and 0 wins in 100 plays. The rest
    // level gets the share its predecessor aims at, so it offers no relief.
    const Case cases[] = {
        {"far easier than its neighbours", hard, 100, "where the curve asks"},
        {"far harder than its neighbours", hard, 0, "where the curve asks"},
        {"a rest level as hard as its stretch", rest,
         static_cast<int>(100 * DifficultyCurve::Target(rest - 1)), "a rest level"},
        {"never measured", hard, -1, "no difficulty figures"},
    };
    for (const Case& c : cases) {
        std::vector<levels::LevelReport> edited = set;
        // Levels count from 1 and the vector from 0. The edit goes into a copy, so each case has a
        // single outlier.
        levels::LevelReport& r = edited[c.level - 1];
        r.botWins = std::max(0, c.botWins);
        // No plays is what marks a level as unmeasured; 0 wins with plays is a real result.
        if (c.botWins < 0) r.botPlays = 0;
        const auto errors = levels::Checker::CheckSet(edited, 4);
        EXPECT_TRUE(Has(errors, "level " + std::to_string(c.level) + ": ")) << c.what;
        EXPECT_TRUE(Has(errors, c.error)) << c.what;
    }
    // Index 20 is level 21, which takes the layout of level 20. Four layouts remain in the set, so
    // only the rule on neighbours is broken, and the later level is named.
    set[20].shape = set[19].shape;
    EXPECT_TRUE(Has(levels::Checker::CheckSet(set, 4), "level 21: the same layout"));
}

TEST(LevelCheckTest, LevelFilesReadTolerantlyAndRoundTrip) {
    Kavro::LevelFile::Problems problems;
    LevelData measured = Good();
    measured.difficulty = {40, 17};
    const auto back =
        Kavro::LevelFile::ParseLevel(Kavro::LevelFile::WriteLevel(measured), "x", problems);
    ASSERT_TRUE(back);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back->tiles.size(), 4u);
    EXPECT_EQ(back->tiles[3].layer, 1);
    EXPECT_EQ(back->levelHandDataDominos, Good().levelHandDataDominos);
    EXPECT_EQ(back->difficulty, measured.difficulty);
    // Files written before the figures existed read as never measured.
    EXPECT_EQ(Kavro::LevelFile::ParseLevel(Kavro::LevelFile::WriteLevel(Good()), "x", problems)
                  ->difficulty.botPlays,
              0);
    // 9 wins in 5 plays cannot be, so both figures are dropped and the problem is noted under the
    // file's name.
    EXPECT_EQ(Kavro::LevelFile::ParseLevel(R"({"difficulty": {"botPlays": 5, "botWins": 9}})",
                                           "levels/won.json", problems)
                  ->difficulty,
              Kavro::LevelDifficulty{});
    EXPECT_TRUE(Has(problems, "levels/won.json: difficulty"));
    // Cleared so that no check below is met by a message from above.
    problems.clear();

    const auto odd = Kavro::LevelFile::ParseLevel(
        R"({"version": 1, "extra": true, "tiles": [{"x": "far", "type": 9, "faceA": 2}, 7],
            "settings": {"numerStartHandDominos": -2, "levelHandDataDominos": [[1], [3, 4]]}})",
        "levels/odd.json", problems);
    ASSERT_TRUE(odd);
    // The 7 is no tile and is left out, while the tile with a bad x and type stays, with its good
    // face kept and its type set to Normal.
    EXPECT_EQ(odd->tiles.size(), 1u);
    EXPECT_EQ(odd->tiles[0].faceA, 2);
    EXPECT_EQ(odd->tiles[0].type, DominoType::Normal);
    EXPECT_EQ(odd->numerStartHandDominos, 0);
    // The broken draw [1] keeps its place as -1|-1, so [3, 4] is still the second draw.
    ASSERT_EQ(odd->levelHandDataDominos.size(), 2u);
    EXPECT_EQ(odd->levelHandDataDominos[0], Kavro::DataDominoHand(-1, -1));
    EXPECT_TRUE(Has(problems, "levels/odd.json: tiles[0].x"));
    EXPECT_TRUE(Has(problems, "tiles[0].type"));
    EXPECT_TRUE(Has(problems, "tiles[1]"));
    EXPECT_TRUE(Has(problems, "settings.levelHandDataDominos[0]"));

    problems.clear();
    // Text that is not JSON gives no level at all, unlike the odd file above.
    EXPECT_FALSE(Kavro::LevelFile::ParseLevel("{not json", "bad.json", problems));
    EXPECT_TRUE(Has(problems, "bad.json: not valid JSON"));
    // A winning line is refused as a whole when its steps cannot be read, while a level loads
    // without its broken parts.
    EXPECT_FALSE(Kavro::LevelFile::ParseLine(R"({"steps": [1, "x"]})", "l.json", problems));
    EXPECT_EQ(Kavro::LevelFile::LinePathFor("a/level_007.json"), "a/level_007.line.json");
}

}  // namespace
