// The game flow's level reporting and level end: the power-of-ten rule, first plays and
// replays, the level number on a win and a loss, helpers that cannot go below zero, and the
// board's own state beside the screen focus.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/GameController.h"
#include "services/ServicesController.h"
#include "support/BoardFixture.h"
#include "tutorial/ScreenTutorial.h"
#include "ui/PopupUndoHelper.h"

namespace {

using testing_support::T;

// Drives the game flow on a small board by raising game events, running frames, and then checking
// the player record, the board state and the names of pushed events. The fixture boots a two-tile
// level and hooks the services controller so that pushed names collect in one list, which the
// tests count. Most tests change the player record first and then raise an event, so the outcome
// depends on the counters and lists set just before.
TEST(GameControllerRulesTest, PowerOfTenLevels) {
    for (int level : {1, 7, 9, 10, 30, 90, 100, 500, 1000, 3000})
        EXPECT_TRUE(Kavro::GameController::IsPowerOfTenLevel(level)) << level;
    // A level passes when it is a single non-zero digit followed by nothing but zeros, such as 7,
    // 30 or 3000. 110 and 1001 fail on their second non-zero digit, and 0 has no leading digit at
    // all.
    for (int level : {0, 11, 35, 99, 101, 110, 1001, 1100})
        EXPECT_FALSE(Kavro::GameController::IsPowerOfTenLevel(level)) << level;
}

class GameControllerTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        Kavro::LevelData l;
        l.tiles = {T(0, 0, 0, 1, 2), T(8, 0, 0, 5, 6)};
        l.numerStartHandDominos = 3;
        l.levelHandDataDominos = {{1, 3}, {4, 4}, {4, 4}};
        Boot(l);
        // The hook goes in after Boot, so events pushed during start-up are not in the list and
        // counts start from zero.
        Kavro::Controllers::Get<Kavro::ServicesController>()->onPushEvent =
            [this](const std::string& name) { pushed.push_back(name); };
    }
    Kavro::GameController* flow() { return Kavro::Controllers::Get<Kavro::GameController>(); }
    // Names are compared whole, so counting "play_level" does not pick up "play_level_7".
    int Count(const std::string& name) {
        return static_cast<int>(std::count(pushed.begin(), pushed.end(), name));
    }
    // Runs two frames after the event so that work left for a later frame is done before the test
    // looks.
    void Raise(std::string_view name) {
        Kavro::EventController::RaiseEvent(name);
        Frames(2);
    }
    std::vector<std::string> pushed;
};

TEST_F(GameControllerTest, PlayLevelReportsByLevelNumberAndByList) {
    struct Case {
        int level;
        bool listed;
        bool reported;
    };
    // 11 and 101 appear both unlisted and listed: the number rule refuses them, and the list alone
    // gets them reported. 7, 30, 500 and 1000 pass by number with an empty list.
    const Case cases[] = {{7, false, true},    {30, false, true},  {500, false, true},
                          {1000, false, true}, {11, false, false}, {35, false, false},
                          {101, false, false}, {11, true, true},   {101, true, true}};
    for (const Case& c : cases) {
        pushed.clear();
        player()->level = c.level;
        flow()->m_ListLevelAdjust = c.listed ? std::vector<int>{c.level} : std::vector<int>{};
        flow()->PushPlayLevelEvent();
        EXPECT_EQ(Count("play_level_" + std::to_string(c.level)), c.reported ? 1 : 0) << c.level;
        // The plain event goes out for each level, whether or not the numbered one does.
        EXPECT_EQ(Count("play_level"), 1) << c.level;
    }
}

TEST_F(GameControllerTest, ALossReplaysTheLevelAsAnotherPlayNotAFirstOne) {
    EXPECT_EQ(player()->levelFirstTime, 1);
    const int plays = player()->countPlayLevel;  // start-up and the fixture each started it
    // Listing level 1 gives the numbered first-time event a reason to fire, so its absence below
    // shows that a replay is not taken for a first play.
    flow()->m_ListLevelFirstTimeAdjust = {1};
    Raise(Kavro::EventList::GamePlay::LEVEL_LOSE);
    EXPECT_EQ(player()->level, 1);
    EXPECT_EQ(Count("game_over"), 1);
    Raise(Kavro::EventList::GamePlay::NEW_GAME);
    EXPECT_EQ(player()->countPlayLevel, plays + 1);
    EXPECT_EQ(Count("play_level_first_time"), 0);
    EXPECT_EQ(Count("play_level_first_time_1"), 0);
    EXPECT_EQ(Count("play_level"), 1);

    Raise(Kavro::EventList::GamePlay::LEVEL_SKIP);  // finished as a win
    EXPECT_EQ(player()->level, 2);
    EXPECT_TRUE(board()->IsWin());
    Raise(Kavro::EventList::GamePlay::NEW_GAME);
    // The win moved the player to level 2, so the play count starts again at 1 instead of
    // continuing from level 1.
    EXPECT_EQ(player()->countPlayLevel, 1);
    EXPECT_EQ(player()->levelFirstTime, 2);
    EXPECT_EQ(Count("play_level_first_time"), 1);
}

TEST_F(GameControllerTest, CountersAtTheirMaximumStayThere) {
    const int32_t max = INT32_MAX;
    Kavro::PlayerSecret& p = *player();
    p.level = p.levelFirstTime = p.countPlayLevel = p.currentStreakCount = max;
    p.session = max;
    // INT32_MAX minus INT32_MIN is 4294967295, which does not fit in 32 bits; the session count
    // has to stop at the maximum instead of wrapping.
    p.sessionStartLevel = INT32_MIN;
    p.gold = 0;
    Raise(Kavro::EventList::GamePlay::NEW_GAME);  // the same level again: one more play
    EXPECT_EQ(p.countPlayLevel, max);
    EXPECT_EQ(p.LevelSessionCount(), max);
    board()->GetCurrentStreakReward();
    EXPECT_EQ(p.currentStreakCount, max);
    Raise(Kavro::EventList::GamePlay::LEVEL_SKIP);  // a win
    // A win would normally step the level by one, but at the maximum it stays where it is.
    EXPECT_EQ(p.level, max);
}

TEST_F(GameControllerTest, HelpersSpendStockOrOpenTheirPopup) {
    player()->undoHelperCount = 0;
    Raise(Kavro::EventList::GamePlay::UNDO_HELPER);
    // With no stock the count stays at 0 rather than dropping to -1, and the popup opens instead.
    EXPECT_EQ(player()->undoHelperCount, 0);
    EXPECT_TRUE(Kavro::Pool::Get<Kavro::PopupUndoHelper>()->IsShow);

    // During the undo hint the undo is free.
    auto* tutorial = Kavro::Pool::Get<Kavro::ScreenTutorial>();
    tutorial->Show();
    tutorial->tutUndo->SetActive(true);
    Tap(Tile(0));
    Raise(Kavro::EventList::GamePlay::UNDO_HELPER);
    EXPECT_EQ(player()->undoHelperCount, 0);
    // The level starts with two tiles, so a size of 2 after the tap and the undo means the tapped
    // tile is back.
    EXPECT_EQ(board()->listDomino.size(), 2u);
    EXPECT_EQ(Count("use_helper"), 0);

    player()->addTileHelperCount = 1;
    const size_t deck = board()->deckDomino.size();
    Raise(Kavro::EventList::GamePlay::ADD_TILE_HELPER);
    EXPECT_EQ(board()->deckDomino.size(), deck + 3);
    EXPECT_EQ(player()->addTileHelperCount, 0);
    // One stock item bought three deck tiles and one report; the free undo before it added none.
    EXPECT_EQ(Count("use_helper"), 1);
}

TEST_F(GameControllerTest, TheBoardKeepsItsOwnStateWhateverHasTheFocus) {
    using Kavro::BoardState;
    EXPECT_EQ(board()->state(), BoardState::Playing);

    // A popup over the board takes the focus; the board still plays, and has not won.
    auto* popup = Kavro::Pool::Get<Kavro::PopupUndoHelper>();
    player()->undoHelperCount = 0;
    Raise(Kavro::EventList::GamePlay::UNDO_HELPER);
    ASSERT_TRUE(popup->IsShow);
    // IsInGame follows the screen focus, while state() belongs to the board, so the two differ
    // while a popup is open.
    EXPECT_FALSE(board()->IsInGame());
    EXPECT_EQ(board()->state(), BoardState::Playing);
    popup->Hide();
    Frames(2);

    // A win steps the level once, however often it is raised, and stays a win while another
    // screen has the focus.
    Raise(Kavro::EventList::GamePlay::LEVEL_WIN);
    Raise(Kavro::EventList::GamePlay::LEVEL_WIN);
    EXPECT_EQ(board()->state(), BoardState::Won);
    EXPECT_EQ(player()->level, 2);
    EXPECT_EQ(Count("game_over"), 1);
    board()->SetGameState(popup);
    EXPECT_TRUE(board()->IsWin());

    Raise(Kavro::EventList::GamePlay::NEW_GAME);
    EXPECT_EQ(board()->state(), BoardState::Opening);
    EXPECT_FALSE(board()->IsWin());
    // The opening may take a varying number of frames. The cap of 300 makes a stuck opening fail
    // at the next check instead of looping forever.
    for (int i = 0; i < 300 && board()->state() == BoardState::Opening; ++i) Frames(1);
    EXPECT_EQ(board()->state(), BoardState::Playing);

    Raise(Kavro::EventList::GamePlay::LEVEL_LOSE);
    EXPECT_EQ(board()->state(), BoardState::Lost);
    // A loss leaves the level at the 2 reached by the earlier win.
    EXPECT_EQ(player()->level, 2);
}

}  // namespace
