// Levels 1 to 6 played on screen, as a new player would: every win declines the bonus and goes
// straight on (from the back-home level on, through the home screen's play button), and a
// helper is bought with gold through its popup on the way.
#include <gtest/gtest.h>

#include <string>

#include "framework/GameConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/GameScene.h"
#include "support/LogCapture.h"
#include "support/PlayLevelFixture.h"
#include "ui/PopupGoldTileHelper.h"
#include "ui/ScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelWin.h"

namespace {

using namespace Kavro;

class LevelsOnScreenTest : public testing_support::PlayLevelFixture {
protected:
    // Waits for the reward panel and takes the plain reward.
    void DeclineTheBonus() {
        auto* win = Pool::Get<ScreenLevelWin>();
        for (int i = 0; i < 400 && !win->objPopup->activeSelf(); ++i) Frames(1);
        ASSERT_TRUE(win->objPopup->activeSelf());
        win->noThanksBtn->Press();
    }
};

TEST_F(LevelsOnScreenTest, LevelsOneToSixAndAGoldTileBoughtWithGold) {
    testing_support::LogCapture log;
    scene.Load(scene::BuildGameScene);
    auto* inGame = Pool::Get<ScreenInGame>();
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        WaitUntilOpen();
        ASSERT_EQ(Board()->level(), level);
        EXPECT_EQ(inGame->txtLevel->text, std::to_string(level));
        EXPECT_EQ(Board()->GameState, inGame);
        EXPECT_EQ(inGame->goldTileHelper->gameObject()->activeSelf(), level > 1);
        if (level == 2) {
            // No gold tile in stock: the press opens the buy popup, which takes the focus.
            Player()->gold = 1000;
            Player()->goldTileHelperCount = 0;
            Frames(70);
            inGame->goldTileHelper->Press();
            auto* popup = Pool::Get<PopupGoldTileHelper>();
            ASSERT_TRUE(popup->IsShow);
            EXPECT_EQ(Board()->GameState, popup);
            Frames(30);
            const int price = popup->goldCostBuyHelper;
            EXPECT_EQ(price, Pool::Get<GameConfig>()->goldBaseGoldTileHelper);
            popup->buyGold->Press();
            EXPECT_EQ(Player()->gold, 1000 - price);
            EXPECT_EQ(Player()->goldTileHelperCount, 1);
            EXPECT_EQ(inGame->goldTileHelperCountTMP->text, "1");
            Frames(30);
            EXPECT_EQ(Board()->GameState, inGame) << "the focus is back on the board";
        }
        const int gold = Player()->gold;
        PlayLine(level);
        ASSERT_EQ(Player()->level, level + 1);
        DeclineTheBonus();
        EXPECT_GT(Player()->gold, gold);
        // From the back-home level on, the win lands on the home screen, whose play button
        // starts the next level.
        auto* home = Pool::Get<ScreenHome>();
        Frames(2);
        ASSERT_EQ(home->IsShow, level + 1 >= Pool::Get<GameConfig>()->levelBackHome);
        if (home->IsShow) {
            EXPECT_EQ(home->currentLevelBtnTMP->text, "Level " + std::to_string(level + 1));
            Frames(40);
            home->playBtn->Press();
            EXPECT_FALSE(home->IsShow);
        }
    }
    WaitUntilOpen();
    EXPECT_EQ(Board()->level(), 7);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
