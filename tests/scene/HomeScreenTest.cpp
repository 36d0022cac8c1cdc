// The home screen as a returning player meets it, driven like a tool drives the game: where a
// start lands by level, a level played from home and won back to home, the bottom bar's
// slides, the keyboard, the mascot and the "player" command.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/GameStep.h"
#include "app/UiReport.h"
#include "board/LevelFile.h"
#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/GameConfig.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/anim/SkeletonComponent.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"
#include "support/HomeDriverFixture.h"
#include "support/LogCapture.h"
#include "ui/BasePopup.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace {

using json = nlohmann::json;
using Kavro::Pool;
using Kavro::ScreenHome;

using HomeScreenTest = testing_support::HomeDriverFixture;
using testing_support::kPlay;

// The first two cases sit on either side of the limit and show that it is inclusive. With the
// value 5 that the boot test expects, level 4 goes straight to play and level 5 already lands on
// home.
TEST_F(HomeScreenTest, AStartBelowTheBackHomeLevelPlaysAtOnceAndFromItOpensHome) {
    const int backHome = Kavro::GameConfig::Load()->levelBackHome;
    const struct {
        int level;
        const char* focus;
    } cases[] = {{backHome - 1, "ScreenInGame"},
                 {backHome, "ScreenHome"},
                 {9, "ScreenHome"},
                 // Past the no-ads level the daily offer opens over home.
                 {30, "PopupNoAds"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ReturningPlayer(c.level);
        EXPECT_EQ(Focus(), c.focus);
        // The label is checked only where home itself has the focus, so the level 30 case, with
        // its popup on top, ends at the focus check.
        if (std::string(c.focus) == "ScreenHome") {
            EXPECT_EQ(TextOf(std::string(kPlay) + "/Text"), "Level " + std::to_string(c.level));
        }
    }
}

// Follows one level round the full circle: home offers level 5, play starts it, and the win
// returns to home offering level 6.
TEST_F(HomeScreenTest, PlayFromHomeStartsTheLevelAndItsWinLandsBackHomeOnTheNextLevel) {
    testing_support::LogCapture log;
    ReturningPlayer(5);
    ASSERT_EQ(Focus(), "ScreenHome");
    ASSERT_EQ(TextOf(std::string(kPlay) + "/Text"), "Level 5");
    Press(kPlay);
    json state = Ok({{"cmd", "state"}});
    EXPECT_EQ(state["focus"], "ScreenInGame");
    EXPECT_EQ(state["level"], 5);
    EXPECT_EQ(state["board"], "playing");
    WinLevel(5);
    state = Ok({{"cmd", "state"}});
    EXPECT_EQ(state["focus"], "ScreenHome");
    EXPECT_EQ(state["level"], 6);
    // The saved copy is checked apart from the live level: a win that raised the number only in
    // memory would pass the line above and fail here.
    EXPECT_EQ(state["saved"]["level"], 6);
    EXPECT_EQ(TextOf(std::string(kPlay) + "/Text"), "Level 6");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(HomeScreenTest, TheBottomBarSlidesHomeAsideAndBack) {
    ReturningPlayer(8);
    auto* home = Pool::Get<ScreenHome>();
    auto* ui = Pool::Get<Kavro::UIGroup>();
    // The width comes from the panel's parent at run time, so the expected offsets hold for
    // whatever size the canvas has. If SIDE_SHARE were 0.5 and the width 1000, home would rest at
    // -500 or 500.
    const float width = home->mainPanel->transform()
                            ->parent()
                            ->gameObject()
                            ->GetComponent<engine::ui::RectTransform>()
                            ->rect()
                            .width;
    const float side = ScreenHome::SIDE_SHARE * width;
    // The order of the rows matters, since each press starts from where the previous one left the
    // panels. Home goes to -side, 0 and side, stays at side while the two side panels swap, and
    // then returns to 0.
    const struct {
        const char* button;
        float x;  // where the home panel ends
        bool homeShows;
        Kavro::ScreenUI* shown;
    } steps[] = {
        {"Canvas/BottomBar/shopButton", -side, false, ui->popupShop.get()},
        {"Canvas/BottomBar/homeButton", 0, true, home},
        {"Canvas/BottomBar/themeButton", side, false, ui->popupTilebackCollection.get()},
        // From one side panel to the other, hidden home stays where it is...
        {"Canvas/BottomBar/shopButton", side, false, ui->popupShop.get()},
        // ...and comes in from the side of the panel it comes back from.
        {"Canvas/BottomBar/homeButton", 0, true, home},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        Press(s.button);
        // The slide ends on a computed float, hence half a unit of tolerance instead of an exact
        // match.
        EXPECT_NEAR(home->mainPanel->anchoredPosition().x, s.x, 0.5f);
        EXPECT_EQ(home->IsShow, s.homeShows);
        EXPECT_TRUE(s.shown->IsShow);
        // Exactly one of the three panels may be showing. The casts to the shared base give the
        // list a single element type and let the pointers be compared with the expected one.
        for (Kavro::ScreenUI* other :
             {static_cast<Kavro::ScreenUI*>(home),
              static_cast<Kavro::ScreenUI*>(ui->popupShop.get()),
              static_cast<Kavro::ScreenUI*>(ui->popupTilebackCollection.get())}) {
            EXPECT_EQ(other->IsShow, other == s.shown) << other->gameObject()->name();
        }
        EXPECT_TRUE(ui->bottomBar->activeSelf()) << "the bar stays to come back with";
    }
    // Esc on a side panel goes back home.
    Press("Canvas/BottomBar/shopButton");
    Key("Escape");
    Ok({{"cmd", "settle"}});
    EXPECT_TRUE(home->IsShow);
    EXPECT_FALSE(ui->popupShop->IsShow);
    // Esc on home asks about quitting, so this makes sure that one key press did not both close
    // the shop and raise that question.
    EXPECT_FALSE(ui->popupQuitGame->IsShow);
    // A second press while the shop is still opening does nothing more.
    Ok({{"cmd", "press"}, {"path", "Canvas/BottomBar/shopButton"}});
    // Read before any settle, while the slide is under way. Home started at 0, so a negative value
    // proves that the first press had already begun to move it; the final place at -side then
    // shows that the second press neither reversed nor restarted the trip to somewhere else.
    const float midway = home->mainPanel->anchoredPosition().x;
    Ok({{"cmd", "press"}, {"path", "Canvas/BottomBar/shopButton"}});
    Ok({{"cmd", "settle"}});
    EXPECT_NEAR(home->mainPanel->anchoredPosition().x, -side, 0.5f);
    EXPECT_LT(midway, 0.0f);
    EXPECT_TRUE(ui->popupShop->IsShow);
}

// Both ways back run in one loop, so the second round also proves that the first left home and the
// bar fit to open the shop again.
TEST_F(HomeScreenTest, HomesOwnShopButtonOpensTheShopAsTheBarDoesAndHomeOrEscComesBack) {
    ReturningPlayer(8);
    auto* home = Pool::Get<ScreenHome>();
    auto* ui = Pool::Get<Kavro::UIGroup>();
    const float side = ScreenHome::SIDE_SHARE * home->mainPanel->transform()
                                                    ->parent()
                                                    ->gameObject()
                                                    ->GetComponent<engine::ui::RectTransform>()
                                                    ->rect()
                                                    .width;
    for (const char* back : {"bar", "Escape"}) {
        SCOPED_TRACE(back);
        Press("Canvas/ScreenHome/mainPanel/right/shopButton");
        EXPECT_TRUE(ui->popupShop->IsShow);
        EXPECT_FALSE(home->IsShow);
        EXPECT_NEAR(home->mainPanel->anchoredPosition().x, -side, 0.5f);
        // The bar marks the shop, so that its home tab is the way back.
        EXPECT_TRUE(Ok({{"cmd", "ui"}, {"path", "Canvas/BottomBar/shopButton/Label"}})["visible"]);
        EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", "Canvas/BottomBar/homeButton/Label"}})["visible"]);
        // Wrapping the name in std::string compares the text; two plain char pointers would be
        // compared by address.
        if (std::string(back) == "bar")
            Press("Canvas/BottomBar/homeButton");
        else
            Key("Escape");
        Ok({{"cmd", "settle"}});
        EXPECT_TRUE(home->IsShow);
        EXPECT_FALSE(ui->popupShop->IsShow);
        EXPECT_FALSE(ui->popupQuitGame->IsShow);
        EXPECT_NEAR(home->mainPanel->anchoredPosition().x, 0, 0.5f);
    }
}

TEST_F(HomeScreenTest, KeysMoveTheFocusPressAndCloseAndEscOnHomeAsksBeforeQuitting) {
    ReturningPlayer(6);
    auto* home = Pool::Get<ScreenHome>();
    auto* ui = Pool::Get<Kavro::UIGroup>();
    EXPECT_FALSE(engine::ui::KeyboardFocus::ringVisible()) << "no ring before a key";
    Key("Tab");
    ASSERT_TRUE(engine::ui::KeyboardFocus::ringVisible());
    EXPECT_EQ(engine::ui::KeyboardFocus::focused(), home->playBtn.get())
        << "the first key lands on the default button";
    // The arrows go to the nearest button that way: the bar's home button under play.
    Key("Down");
    // Play and the bar's home button lie one above the other, so Up undoes Down and the focus is
    // back on play for the Tab round below.
    EXPECT_EQ(engine::ui::KeyboardFocus::focused(), ui->homeButton.get());
    Key("Up");
    EXPECT_EQ(engine::ui::KeyboardFocus::focused(), home->playBtn.get());
    // Tab walks every reachable button once and comes round again.
    const auto reachable = engine::ui::KeyboardFocus::Reachable();
    // A lower bound keeps the round meaningful: with an empty list the loop below would press
    // nothing and still find the focus on play.
    EXPECT_GE(reachable.size(), 10u);
    // One Tab for each button in the list, counted from play. With 10 buttons, ten presses end on
    // play again, while a round that left one out would end one button past it.
    for (size_t i = 0; i < reachable.size(); ++i) Key("Tab");
    EXPECT_EQ(engine::ui::KeyboardFocus::focused(), home->playBtn.get());
    // Tab to the settings button and Enter presses it; the popup keeps the focus inside.
    while (engine::ui::KeyboardFocus::focused() != home->settingButton.get()) Key("Tab");
    Key("Return");
    Ok({{"cmd", "settle"}});
    ASSERT_TRUE(ui->popupSettingV2->IsShow);
    // The list is asked for afresh, because the one taken above dates from before the popup opened
    // and describes home.
    for (engine::ui::Button* b : engine::ui::KeyboardFocus::Reachable())
        EXPECT_TRUE(b->transform()->IsChildOf(ui->popupSettingV2->transform()))
            << b->gameObject()->name() << " is behind the popup";
    Key("Escape");
    Ok({{"cmd", "settle"}});
    EXPECT_FALSE(ui->popupSettingV2->IsShow) << "Esc closes the topmost popup";
    // The Esc that closes the settings must be used up by them and not reach home as well, where
    // it would open the quit question.
    EXPECT_FALSE(ui->popupQuitGame->IsShow);
    // On home itself Esc asks; Esc again stays, and "Quit" quits.
    Key("Escape");
    Ok({{"cmd", "settle"}});
    ASSERT_TRUE(ui->popupQuitGame->IsShow);
    Key("Escape");
    Ok({{"cmd", "settle"}});
    EXPECT_FALSE(ui->popupQuitGame->IsShow);
    // Backing out of the question with Esc has to leave no quit request behind, or the program
    // would still end.
    EXPECT_FALSE(engine::Application::quitRequested());
    Key("Escape");
    Ok({{"cmd", "settle"}});
    // Ask gives the reply itself, where the quit appears as a field. This is the last command of
    // the test, since the program has now been told to end.
    const json quit = Ask({{"cmd", "press"}, {"path", "Canvas/PopupQuitGame/MainPanel/btnQuit"}});
    EXPECT_EQ(quit["quit"], true);
}

TEST_F(HomeScreenTest, TheMascotHopsWhenTappedAndGoesBackToItsIdle) {
    ReturningPlayer(5);
    auto* home = Pool::Get<ScreenHome>();
    // The animation state is kept for the whole test, but the current entry is fetched again at
    // each check, because a tap puts another one on track 0.
    auto* state = home->mascotHome->AnimationState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetCurrent(0)->name(), ScreenHome::MASCOT_IDLE);
    const json box = Ok({{"cmd", "ui"}, {"path", "Canvas/ScreenHome/mainPanel/mascotHome"}});
    const auto& r = box["rect"];
    // Taps the middle of the reported rectangle: with x 100 and width 60 the tap lands at x 130.
    // Going through screen coordinates also tests that the mascot can really be hit there.
    Ok({{"cmd", "tap"},
        {"x", r["x"].get<double>() + r["width"].get<double>() / 2},
        {"y", r["y"].get<double>() + r["height"].get<double>() / 2}});
    EXPECT_EQ(state->GetCurrent(0)->name(), ScreenHome::MASCOT_TAPPED);
    // The wait has to outlast the tapped clip, after which the idle must be back by itself with no
    // further input.
    Ok({{"cmd", "wait"}, {"seconds", 1.5}});
    EXPECT_EQ(state->GetCurrent(0)->name(), ScreenHome::MASCOT_IDLE);
    // The name alone would also fit an idle queued to play once; looping is what keeps the mascot
    // moving afterwards.
    EXPECT_TRUE(state->GetCurrent(0)->loop);
}

TEST_F(HomeScreenTest, ThePlayerCommandSetsKnownFieldsAndRefusesTheRestWhole) {
    Start();
    // The first two commands pair a valid gold value with a bad field, so a handler that wrote
    // fields as it read them would leave 50 behind. The others cover a negative amount, a number
    // for a switch, a control character in the name, a set that is no object and a missing set.
    const json refused[] = {
        {{"cmd", "player"}, {"set", {{"gold", 50}, {"nosuch", 1}}}},
        {{"cmd", "player"}, {"set", {{"gold", 50}, {"level", "7"}}}},
        {{"cmd", "player"}, {"set", {{"gold", -1}}}},
        {{"cmd", "player"}, {"set", {{"isSoundOn", 1}}}},
        {{"cmd", "player"}, {"set", {{"playerProfileName", "tab\there"}}}},
        {{"cmd", "player"}, {"set", 5}},
        {{"cmd", "player"}},
    };
    for (const json& cmd : refused) {
        SCOPED_TRACE(cmd.dump());
        const json answer = Ask(cmd);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_TRUE(answer["error"].is_string());
    }
    // One check after the loop is enough, since no command in the list sets gold back to 0 and a
    // value let through would still stand.
    EXPECT_EQ(Pool::Get<Kavro::PlayerSecret>()->gold, 0) << "a refused set changes nothing";
    // Mixes numbers, a switch and a text in one command, with 0 and false among them, so that
    // values that count as empty must be accepted too.
    const json set = Ok({{"cmd", "player"},
                         {"set",
                          {{"level", 12},
                           {"gold", 900},
                           {"undoHelperCount", 0},
                           {"goldTileHelperCount", 4},
                           {"tileDrawAlbum", 33},
                           {"isMusicOn", false},
                           {"playerProfileName", "Ada"}}}});
    EXPECT_EQ(set["player"]["level"], 12);
    EXPECT_EQ(set["player"]["gold"], 900);
    // Taken from a separate state command, with no save asked for in between, so the player
    // command has to do the saving itself.
    const json saved = Ok({{"cmd", "state"}})["saved"];
    for (const char* key : {"level", "gold", "undoHelperCount", "goldTileHelperCount",
                            "tileDrawAlbum", "isMusicOn", "playerProfileName"})
        EXPECT_EQ(saved[key], set["player"][key]) << key << " was saved";
    // The loop compares only two replies with each other; the literal values here also tie them to
    // what was sent.
    EXPECT_EQ(saved["goldTileHelperCount"], 4);
    EXPECT_EQ(saved["playerProfileName"], "Ada");
}

}  // namespace
