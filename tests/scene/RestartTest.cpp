// The way out of a stuck level: the in-game restart button and the lose screen's retry start
// the same level afresh, below and above the level where interstitials begin, and the
// restart button is back for the next time.
#include <gtest/gtest.h>

#include <string>

#include "app/UiReport.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "support/LogCapture.h"
#include "support/PlayLevelFixture.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"

namespace {

using namespace Kavro;

class RestartTest : public testing_support::PlayLevelFixture {
protected:
    // A tap at the button's centre, through the input, as a player's finger would.
    void PressByTap(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        engine::Vector2 point;
        std::string error;
        ASSERT_TRUE(app::UiReport::PressPoint(*button->gameObject(), point, error)) << error;
        engine::Input::FeedPointerButton(0, true, point);
        Frames(1);
        engine::Input::FeedPointerButton(0, false, point);
        Frames(1);
    }
    // Opens `level`, takes one tile so that the restart has something to undo.
    void OpenAndTakeOne(int level) {
        WaitUntilOpen();
        if (Board()->level() != level) {
            Player()->level = level;
            EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
            WaitUntilOpen();
        }
        ASSERT_EQ(Board()->level(), level);
        Domino* match = Board()->GetDominoCanMatch();
        while (!match && !Board()->deckDomino.empty()) {
            TapAt(TopOf(Board()->deckDomino.front()));
            Frames(50);
            match = Board()->GetDominoCanMatch();
        }
        ASSERT_NE(match, nullptr);
        TapAt(TopOf(match));
    }
};

struct RestartCase {
    const char* name;
    int level;
    bool fromLoseScreen;
};

class RestartCases : public RestartTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(RestartCases, TheSameLevelStartsAfreshAndTheRestartButtonIsBack) {
    const RestartCase c = GetParam();
    testing_support::LogCapture log;
    scene.Load(scene::BuildGameScene);
    OpenAndTakeOne(c.level);
    const size_t full = Board()->listDomino.size() + 1;
    const int plays = Player()->countPlayLevel;
    auto* inGame = Pool::Get<ScreenInGame>();
    if (c.fromLoseScreen) {
        EventController::RaiseEvent(EventList::GamePlay::LEVEL_LOSE);
        Frames(40);
        auto* lose = Pool::Get<ScreenLevelLose>();
        ASSERT_TRUE(lose->IsShow);
        PressByTap(lose->btnRetry.get());
    } else {
        Frames(10);  // mid-flight: the taken tile is still on its way to the hand
        PressByTap(inGame->btnRestart.get());
    }
    // The interstitial attempt may answer a frame later: wait for the new game itself.
    for (int i = 0; i < 120 && Player()->countPlayLevel == plays; ++i) Frames(1);
    WaitUntilOpen();
    EXPECT_EQ(Board()->level(), c.level);
    EXPECT_EQ(Player()->level, c.level);
    EXPECT_EQ(Board()->listDomino.size(), full) << "every tile is back on the board";
    EXPECT_EQ(Player()->countPlayLevel, plays + 1) << "one more play of the same level";
    EXPECT_EQ(Board()->GameState, inGame);
    Frames(60);
    engine::Vector2 point;
    std::string error;
    EXPECT_TRUE(app::UiReport::PressPoint(*inGame->btnRestart->gameObject(), point, error))
        << "the restart button is back: " << error;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Level 6 is past the first level with interstitials: the attempt goes through the ad
// placeholder, which has nothing loaded, and the new game follows all the same.
INSTANTIATE_TEST_SUITE_P(
    Restart, RestartCases,
    testing::Values(RestartCase{"RestartLevel1", 1, false}, RestartCase{"RestartLevel6", 6, false},
                    RestartCase{"RetryLevel2", 2, true}, RestartCase{"RetryLevel7", 7, true}),
    [](const testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

}  // namespace
