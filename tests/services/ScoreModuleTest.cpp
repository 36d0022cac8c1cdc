// Best scores: the local value against the leaderboard's, for boards where higher and where
// lower is better, and what gets submitted.
#include "services/ScoreModule.h"

#include <gtest/gtest.h>

#include "data/JsonDotNetModule.h"
#include "data/SecurePlayerPrefsModule.h"
#include "services/LeaderBoardMock.h"
#include "support/GameStoreFixture.h"

namespace {

// The module under test sits between the secure local store and an in-memory leaderboard. Both are
// members here, so a test can plant a score on either side and read back what the module stored or
// submitted. score comes last because it is built from the other two.
class ScoreModuleTest : public testing_support::GameStoreTest {
protected:
    Kavro::JsonDotNetModule json;
    Kavro::SecurePlayerPrefsModule secure{json};
    Kavro::LeaderBoardMock board;
    Kavro::ScoreModule score{secure, board};
};

TEST_F(ScoreModuleTest, TheBetterOfLocalAndServerWinsAndIsKept) {
    // A row puts the same pair of numbers on both boards. With 50 locally and 20 on the server,
    // the high board keeps 50 while the low board takes 20 from the server.
    const struct {
        int local, server;
        int high;
        bool highFromServer;
        int low;
        bool lowFromServer;
    } cases[] =
        {
            {0, 0, 0, false, 0, false},    {50, 0, 50, false, 50, false},
            {50, 80, 80, true, 50, false}, {50, 20, 50, false, 20, true},
            {0, 30, 30, true, 0, false},  // a low score of 0 means none yet
        };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.local) + " vs " + std::to_string(c.server));
        secure.SetInt("hi", c.local);
        secure.SetInt("lo", c.local);
        // The mock overwrites the old score even with a worse one, so no row sees the server score
        // of the row before.
        board.SubmitPlayerScore("hi", c.server, {});
        board.SubmitPlayerScore("lo", c.server, {});
        bool fromServer = false;
        EXPECT_EQ(score.GetBestHighScore("hi", fromServer), c.high);
        EXPECT_EQ(fromServer, c.highFromServer);
        EXPECT_EQ(score.GetLocalScore("hi"), c.high) << "a better server score is stored";
        // fromServer is reused without a reset: after 50 against 80 it is true, and this call has
        // to set it back to false itself.
        EXPECT_EQ(score.GetBestLowScore("lo", fromServer), c.low);
        EXPECT_EQ(fromServer, c.lowFromServer);
    }
}

TEST_F(ScoreModuleTest, NewBestsAndSubmissions) {
    EXPECT_TRUE(score.SetNewBestHighScore(10, "hi"));
    // A tie is not a new best.
    EXPECT_FALSE(score.SetNewBestHighScore(10, "hi"));
    // Refused because a low score of 0 stands for no score yet; otherwise 0 would beat every real
    // result.
    EXPECT_FALSE(score.SetNewBestLowScore(0, "lo"));
    EXPECT_TRUE(score.SetNewBestLowScore(30, "lo"));
    EXPECT_TRUE(score.SetNewBestLowScore(20, "lo"));
    EXPECT_FALSE(score.SetNewBestLowScore(25, "lo"));

    std::vector<bool> answers;
    EXPECT_TRUE(score.SubmitBestHighScore("hi", [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(board.GetPlayerScore("hi", 0), 10);
    // The board already has 10, so there is nothing better to submit; the refusal shows in the
    // return value and also reaches the callback, as the false in the middle of answers.
    EXPECT_FALSE(score.SubmitBestHighScore("hi", [&](bool ok) { answers.push_back(ok); }));
    EXPECT_TRUE(score.SubmitBestLowScore("lo", [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(board.GetPlayerScore("lo", 0), 20);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
}

}  // namespace
