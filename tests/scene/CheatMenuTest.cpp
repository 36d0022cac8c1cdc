// The developer menu in the whole game, through the driver as a tester plays it: the corner
// taps, the password screen, the day's code typed in, the game's commands and what they do to
// the player record, and taps under the menu that must not reach the board.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/store/PlayerPrefs.h"
#include "support/HomeDriverFixture.h"

namespace {

using testing_support::json;

// The day's code worked out on its own: the start of the UTC day in hours, plus the offset
// in assets/settings/CheatCode.json, seeds the standard Mersenne twister.
std::string CodeFor(int64_t unixSeconds) {
    // Reads the offset from the same settings asset the game ships with, so a changed offset does
    // not need a change here.
    const json settings =
        json::parse(std::ifstream(std::string(DOMINO_ASSETS_DIR) + "/settings/CheatCode.json"));
    const auto offset = settings["codeOffset"].get<uint32_t>();
    // Whole-number division drops the time of day: 1767607200 / 86400 is 20458, and times 24 gives
    // 490992 hours, to which the offset is added. Any second of the same UTC day thus gives the
    // same seed.
    std::mt19937 g(static_cast<uint32_t>((unixSeconds / 86400) * 24 + offset));
    const std::string digits = std::to_string(g() % 1000000u);
    // The remainder has at most six digits, so the subtraction cannot go below zero. A draw of
    // 4217 becomes "004217".
    return std::string(6 - digits.size(), '0') + digits;
}

class CheatMenuTest : public testing_support::HomeDriverFixture {
protected:
    void CornerTaps(int n) {
        for (int i = 0; i < n; ++i) Ok({{"cmd", "tap"}, {"x", 1040}, {"y", 30}});
    }
    // Sent without arguments, the command reports the menu's state, which the tests read after
    // each action.
    json Menu() { return Ok({{"cmd", "cheat"}}); }
    // Opens the menu as a tester does: eight taps, then today's code typed into the field.
    void Unlock() {
        CornerTaps(8);
        const json shown = Menu();
        // An ASSERT in a helper leaves only the helper. The test that called it carries on,
        // already marked as failed.
        ASSERT_EQ(shown["state"], "ShowPasswordInput");
        const json field = shown["passwordField"];
        ASSERT_TRUE(field.is_object());
        // Presses slightly inside the field's reported corner to give it the focus, because the
        // typed text that follows names no field.
        Ok({{"cmd", "tap"},
            {"x", field["x"].get<double>() + 20},
            {"y", field["y"].get<double>() + 20}});
        // 2026-01-05T10:00:00 on a UTC clock.
        Ok({{"cmd", "type"}, {"text", CodeFor(1767607200)}});
        ASSERT_EQ(Menu()["state"], "ShowCheatCode");
    }
    // Fills the entry's input first when a value is given; without one, the input keeps what it
    // holds. The returned answer is the one to the press itself, taken before settling, so it
    // carries the message or new label that press produced.
    json Press(const std::string& entry, const std::string& value = {}) {
        if (!value.empty()) Ok({{"cmd", "cheat"}, {"input", entry}, {"value", value}});
        const json shown = Ok({{"cmd", "cheat"}, {"press", entry}});
        Ok({{"cmd", "settle"}});
        return shown;
    }
    // The pointer leads into the JSON passed in, so that object must stay alive and unchanged
    // while it is used. Null means no entry has exactly this text.
    static const json* Entry(const json& shown, const std::string& text) {
        for (const json& e : shown["entries"])
            if (e["text"] == text) return &e;
        return nullptr;
    }
    json State() { return Ok({{"cmd", "state"}}); }
};

TEST_F(CheatMenuTest, CornerTapsThenTheDaysCodeOpenTheMenuAndSetLevelStartsIt) {
    Start();
    CornerTaps(7);
    EXPECT_EQ(Menu()["state"], "Hide");
    CornerTaps(1);
    json shown = Menu();
    EXPECT_EQ(shown["state"], "ShowPasswordInput");
    EXPECT_TRUE(shown["overlayDrawn"]);
    const std::string code = CodeFor(1767607200);
    // Avoids the one-in-a-million day on which the wrong code would be the right one.
    Ok({{"cmd", "cheat"}, {"password", code == "000000" ? "111111" : "000000"}});
    Ok({{"cmd", "frames"}, {"n", 2}});
    EXPECT_EQ(Menu()["state"], "ShowPasswordInput") << "a wrong code keeps the menu shut";
    // Empties the field and closes the menu, so that Unlock starts from a hidden menu and its
    // eight taps count afresh.
    Ok({{"cmd", "cheat"}, {"password", ""}});
    Ok({{"cmd", "cheat"}, {"open", false}});

    Unlock();
    shown = Menu();
    EXPECT_TRUE(shown["granted"]);
    ASSERT_NE(Entry(shown, "Set Level"), nullptr);
    EXPECT_EQ((*Entry(shown, "Set Level"))["inputs"][0]["value"], "1");
    Press("Set Level", "12");
    const json state = State();
    EXPECT_EQ(state["level"], 12);
    EXPECT_EQ(state["board"], "playing");
    // Checks the stored record as well as the live one: the new level must already be saved.
    EXPECT_EQ(state["saved"]["level"], 12);

    int opened = 0, unlocked = 0;
    const json analytics = Ok({{"cmd", "analytics"}});
    for (const json& e : analytics["events"]) {
        opened += e["name"] == "open_cheat";
        unlocked += e["name"] == "unlock_cheat";
    }
    // The menu was opened twice, by the first eight taps and again by Unlock, but the wrong code
    // must not count as an unlock.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(unlocked, 1);
}

TEST_F(CheatMenuTest, TapsUnderTheMenuNeverReachTheBoard) {
    Start();
    const json before = State();
    std::string freeTile;
    for (const json& t : before["tiles"])
        if (t["free"] == true && freeTile.empty()) freeTile = t["name"];
    // With no free tile, the tap below would prove nothing, so the test stops here.
    ASSERT_FALSE(freeTile.empty());
    Ok({{"cmd", "cheat"}, {"open", true}});
    Ok({{"cmd", "tap_tile"}, {"tile", freeTile}});
    Ok({{"cmd", "settle"}});
    // Both the hand and the number of tiles are compared with the state before the tap, so a tile
    // that moved would show in either.
    EXPECT_EQ(State()["hand"], before["hand"]) << "the tap went through the menu";
    EXPECT_EQ(State()["tiles"].size(), before["tiles"].size());
    const json shown = Menu();
    Ok({{"cmd", "tap"},
        {"x", shown["close"]["x"].get<double>() + 10},
        {"y", shown["close"]["y"].get<double>() + 10}});
    EXPECT_EQ(Menu()["state"], "Hide");
    EXPECT_FALSE(Menu()["overlayDrawn"]) << "a closed menu draws nothing";
}

TEST_F(CheatMenuTest, GameCommandsChangeTheRecordAndRefuseBadValues) {
    Start();
    Unlock();
    // The first press uses the amount already in the input and the second adds 250. The total of
    // 1250 expected below means the first one gave 1000.
    Press("Add Gold");
    Press("Add Gold", "250");
    Press("Add Gold Tile Helper");
    Press("Set Streak Count", "3");
    json state = State();
    EXPECT_EQ(state["gold"], 1250);
    EXPECT_EQ(state["helpers"]["goldTile"], 10);
    EXPECT_EQ(state["streak"], 3);
    EXPECT_EQ(state["saved"]["gold"], 1250);

    json shown = Press("Add Gold", "lots");
    EXPECT_EQ(State()["gold"], 1250) << "a value that does not parse changes nothing";
    EXPECT_FALSE((*Entry(shown, "Add Gold")).value("message", "").empty());
    shown = Press("Set Level", "99999");
    // The number of shipped levels is not written down here: the result only has to lie between 12
    // and 99999, and the entry's message has to name the level really set.
    const int clamped = State()["level"];
    EXPECT_GT(clamped, 12);
    EXPECT_LT(clamped, 99999) << "clamped to the shipped levels";
    EXPECT_NE((*Entry(shown, "Set Level")).value("message", "").find(std::to_string(clamped)),
              std::string::npos);

    // The label carries the state, so a press renames the entry, and the next press has to use the
    // new name.
    shown = Press("Toggle NoAds");
    EXPECT_NE(Entry(shown, "NoAds: True"), nullptr);
    shown = Press("NoAds: True");
    EXPECT_NE(Entry(shown, "NoAds: False"), nullptr);

    Press("Set Level", "3");
    Press("Set LEVEL_LOSE");
    EXPECT_EQ(State()["board"], "lost");
    // Sets the level again because the board is lost at this point; the win below needs a running
    // level, and starts from 3 to end at 4.
    Press("Set Level", "3");
    Press("Set LEVEL_WIN");
    state = State();
    EXPECT_EQ(state["board"], "won");
    EXPECT_EQ(state["level"], 4) << "a win steps the level";
}

TEST_F(CheatMenuTest, FieldEditorEditsTheGameRecord) {
    Start();
    Unlock();
    json shown = Menu();
    // These entries show the field's value in their label, so finding the text also checks the
    // value before the press.
    ASSERT_NE(Entry(shown, "Game/fastTileClick: True"), nullptr);
    shown = Press("Game/fastTileClick: True");
    EXPECT_NE(Entry(shown, "Game/fastTileClick: False"), nullptr);
    shown = Press("Game/abVersion", "x2");
    EXPECT_FALSE((*Entry(shown, "Game/abVersion")).value("message", "").empty());
    shown = Press("Game/abVersion", "2");
    EXPECT_EQ((*Entry(shown, "Game/abVersion"))["inputs"][0]["value"], "2");
    // A good value must remove the message left by the refused "x2", not just leave it empty.
    EXPECT_FALSE((*Entry(shown, "Game/abVersion")).contains("message"));
}

TEST_F(CheatMenuTest, ResetsClearTheRecordAndQuit) {
    Start();
    Ok({{"cmd", "player"}, {"set", {{"level", 9}, {"gold", 700}}}});
    // A preference outside the player record, which tells the two resets apart: the first must
    // keep it, the second must remove it.
    engine::PlayerPrefs::SetInt("LOG_ENABLED_KEY", 0);
    Unlock();
    // Asks directly instead of using Press, which would send a settle command after the game has
    // quit.
    const json answer = Ask({{"cmd", "cheat"}, {"press", "RESET Player Data but same AB test"}});
    EXPECT_EQ(answer["quit"], true);
    // Starts again, so the level and gold are read from what a new launch finds, not from the
    // record still in memory.
    Start();
    EXPECT_EQ(State()["level"], 1);
    EXPECT_EQ(State()["gold"], 0);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("LOG_ENABLED_KEY")) << "other preferences stay";

    // Moves the record off its defaults once more; otherwise level 1 after the second reset would
    // prove nothing.
    Ok({{"cmd", "player"}, {"set", {{"level", 6}}}});
    Unlock();
    EXPECT_EQ(Ask({{"cmd", "cheat"}, {"press", "RESET Player Data!!!!!"}})["quit"], true);
    Start();
    EXPECT_EQ(State()["level"], 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LOG_ENABLED_KEY")) << "every preference goes";
}

}  // namespace
