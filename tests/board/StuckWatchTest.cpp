// The stuck check on the board in play: a board made stuck by a take says so once, pointing at
// the helpers the player has, and never ends the level; an undo that makes it clearable again
// hides the word and brings no second one for the same position; a verdict about a position
// the board has left is dropped; the settings switch turns the check off.
#include <gtest/gtest.h>

#include "board/StuckWatch.h"
#include "platform/ui/Text.h"
#include "support/BoardFixture.h"
#include "ui/ScreenInGame.h"
#include "ui/StuckHint.h"
#include "ui/UISettings.h"

namespace {

using Kavro::StuckVerdict;
using testing_support::T;

class StuckWatchTest : public testing_support::BoardFixture {
protected:
    ~StuckWatchTest() override { Kavro::UISettings::set_StuckHintOn(true); }
    Kavro::StuckWatch* watch() { return board()->GetComponent<Kavro::StuckWatch>(); }
    Kavro::StuckHint* hint() { return Kavro::Pool::Get<Kavro::ScreenInGame>()->stuckHint.get(); }
    // Two free tiles, 1|3 and 1|1, and one draw only, the opening 1|2: 1|1 first and then 1|3
    // clears the board; 1|3 first leaves 1|1 to an open 3, which nothing can help.
    void BootStuckable() {
        Kavro::LevelData l;
        l.tiles = {T(-4, 0, 0, 1, 3), T(4, 0, 0, 1, 1)};
        l.numerStartHandDominos = 1;
        l.levelHandDataDominos = {{1, 2}};
        Boot(l);
        // Helpers show from level 2 on; the undo hint's free undo stays out of the way.
        player()->level = 2;
        player()->passTutorialUndo = true;
        Kavro::Pool::Get<Kavro::ScreenInGame>()->SetupUIInGame();
        Frames(StuckWatch::kVerdictFrames + 2);
    }
    using StuckWatch = Kavro::StuckWatch;
};

TEST_F(StuckWatchTest, AStuckBoardSaysSoOnceAndAnUndoThatClearsItBringsNoSecondWord) {
    BootStuckable();
    Tap(Tile(0));
    EXPECT_EQ(watch()->lastVerdict(), StuckVerdict::Stuck);
    ASSERT_TRUE(hint()->showing());
    EXPECT_EQ(hint()->text->text, "No moves can clear this board \u2014 try a helper or restart");
    // The player holds undos and added tiles (the deck is out, so that button shows), and no
    // gold tile.
    auto* screen = Kavro::Pool::Get<Kavro::ScreenInGame>();
    const std::vector<engine::ui::Button*> helpers = {screen->undoHelper.get(),
                                                      screen->addTitleHelper.get()};
    EXPECT_EQ(hint()->pointedAt(), helpers);
    EXPECT_EQ(board()->state(), Kavro::BoardState::Playing) << "the word never ends the level";
    EXPECT_TRUE(board()->TakesTaps());

    Undo();
    Frames(StuckWatch::kVerdictFrames + 2);
    EXPECT_EQ(watch()->lastVerdict(), StuckVerdict::Clearable);
    EXPECT_FALSE(hint()->showing()) << "the undo made the board clearable again";

    const int verdicts = watch()->verdicts();
    Tap(Tile(0));
    EXPECT_EQ(watch()->verdicts(), verdicts + 1);
    EXPECT_EQ(watch()->lastVerdict(), StuckVerdict::Stuck);
    EXPECT_FALSE(hint()->showing()) << "the same stuck position is named once";
}

TEST_F(StuckWatchTest, AVerdictAboutAPositionLeftSinceIsDropped) {
    BootStuckable();
    const int verdicts = watch()->verdicts();
    board()->ActionClickTilePlay(Tile(0), true);  // stuck...
    Frames(2);
    undo()->ActionUndo();  // ...but undone before its verdict came
    Frames(StuckWatch::kVerdictFrames + 2);
    EXPECT_EQ(watch()->verdicts(), verdicts + 1) << "only the last position gets its verdict";
    EXPECT_EQ(watch()->lastVerdict(), StuckVerdict::Clearable);
    EXPECT_FALSE(hint()->showing());
    EXPECT_FALSE(watch()->Checking());
}

TEST_F(StuckWatchTest, TheSettingsSwitchTurnsTheCheckOff) {
    BootStuckable();
    Kavro::UISettings::set_StuckHintOn(false);
    const int verdicts = watch()->verdicts();
    Tap(Tile(0));
    EXPECT_EQ(watch()->verdicts(), verdicts) << "no search runs while the switch is off";
    EXPECT_FALSE(hint()->showing());
}

}  // namespace
