// A level won on screen: the win screen takes the focus, shows the reward after its banner,
// tells the player when no ad is ready, pays the plain reward once on "No thanks", and the
// next level starts under the in-game screen with the coins flying into its gold counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/GameConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/GameScene.h"
#include "support/LogCapture.h"
#include "support/PlayLevelFixture.h"
#include "ui/EffectCoinClaim.h"
#include "ui/GoldGroup.h"
#include "ui/MultiplierWheel.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelWin.h"
#include "ui/SoundController.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"

namespace {

using namespace Kavro;

class WinScreenTest : public testing_support::PlayLevelFixture {
protected:
    template <typename T>
    T* Get() {
        return Pool::Get<T>();
    }
    bool Heard(const std::string& id) {
        const auto& played = Get<SoundController>()->played();
        return std::find(played.begin(), played.end(), id) != played.end();
    }
};

TEST_F(WinScreenTest, LevelOneWonOnScreenAndTheBonusDeclined) {
    testing_support::LogCapture log;
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    auto* inGame = Get<ScreenInGame>();
    auto* win = Get<ScreenLevelWin>();
    ASSERT_NE(inGame, nullptr);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Board()->GameState, inGame);
    EXPECT_EQ(inGame->txtLevel->text, "1");

    PlayLine(1);
    // Gold so far: the streak reward of level 1's five takes in a row.
    const int goldBefore = Player()->gold;
    ASSERT_EQ(Player()->level, 2);
    EXPECT_EQ(Board()->GameState, win) << "the win screen has the focus";
    EXPECT_TRUE(win->IsShow);
    EXPECT_TRUE(inGame->IsShow) << "the in-game screen stays under the win screen";
    EXPECT_TRUE(Heard("Audio.TRUMPET_WIN"));
    const GameConfig* config = Get<GameConfig>();
    const int offer = config->coinRewardEndGame +
                      config->coinPerTileOnDeck * static_cast<int>(Board()->deckDomino.size());
    EXPECT_EQ(win->endLevelGoldGet, offer);
    EXPECT_EQ(win->currentLevelTMP->text, "Level 1");

    // The reward panel waits for the banner; the wheel runs meanwhile.
    Frames(60);
    EXPECT_FALSE(win->objPopup->activeSelf());
    EXPECT_TRUE(win->animWheel->IsRunning());
    Frames(200);
    ASSERT_TRUE(win->objPopup->activeSelf());

    // No rewarded ad is ready: the toast says so, the wheel stops, nothing is paid.
    win->getX3Btn->Press();
    EXPECT_FALSE(win->animWheel->IsRunning());
    ToastNotify* toast = Get<ToastGroup>()->Notify();
    EXPECT_TRUE(toast->IsShowing);
    EXPECT_EQ(toast->text()->text, ToastNotify::ADS_NOT_READY);
    EXPECT_TRUE(win->IsShow);
    EXPECT_EQ(Player()->gold, goldBefore);

    win->noThanksBtn->Press();
    EXPECT_FLOAT_EQ(win->valueBonus, 1.0f);
    EXPECT_EQ(Player()->gold, goldBefore + offer);
    win->noThanksBtn->Press();
    EXPECT_EQ(Player()->gold, goldBefore + offer) << "a second press pays nothing more";

    WaitUntilOpen();
    EXPECT_EQ(Board()->level(), 2);
    EXPECT_EQ(inGame->txtLevel->text, "2");
    Frames(120);
    EXPECT_FALSE(win->IsShow);
    EXPECT_FALSE(win->gameObject()->activeSelf());
    EXPECT_EQ(Board()->GameState, inGame);
    EXPECT_TRUE(Heard("Audio.GOLD_CLAIM_EFFECT"));
    EXPECT_EQ(inGame->topBarGoldGroup->goldCountTMP->text, std::to_string(goldBefore + offer))
        << "the coin flight ends on the new total";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// While the wheel sweeps, the gold label is the grown one and the amount follows its value; a
// grown label stays inside its own slot of the wheel.
TEST_F(WinScreenTest, TheWheelsGoldLabelIsTheSelectionAndFitsItsSlot) {
    scene.Load(scene::BuildGameScene);
    WaitUntilOpen();
    auto* win = Get<ScreenLevelWin>();
    ASSERT_NE(win, nullptr);
    PlayLine(1);
    ASSERT_EQ(Board()->GameState, win);
    Frames(260);
    ASSERT_TRUE(win->objPopup->activeSelf());
    const auto& labels = win->lstTxtBonusReward;
    ASSERT_GE(labels.size(), 2u);
    const float slot =
        labels[1]->transform()->localPosition().x - labels[0]->transform()->localPosition().x;
    int selections = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        size_t grown = labels.size();
        float most = 1.0f + 1e-5f;
        for (size_t i = 0; i < labels.size(); ++i) {
            const float scale = labels[i]->transform()->localScale().x;
            EXPECT_LE(labels[i]->preferredWidth() * scale, slot)
                << labels[i]->text << " grown to " << scale << " covers a neighbour";
            if (scale > most) most = scale, grown = i;
        }
        if (grown == labels.size()) continue;
        ++selections;
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i]->color == win->wheelPickColor, i == grown)
                << "frame " << frame << ": label " << labels[i]->text;
        EXPECT_FLOAT_EQ(win->valueBonus, win->lstBonusValue[grown]);
        EXPECT_EQ(win->baseCoinGetTMP->text, std::to_string(win->finalCoinBonus()));
    }
    EXPECT_GT(selections, 100) << "the wheel swept while the panel showed";
}

}  // namespace
