// The game played with keys only through the driver: level 1 won and left through the win
// screen without a tap, a take by Enter that leaves the same game as a tap on that tile, and
// Tab between the board and the buttons with Esc opening and closing the settings.
#include <cmath>
#include <cstdio>

#include "platform/ui/Button.h"
#include "support/HomeDriverFixture.h"
#include "ui/BasePopup.h"
#include "ui/NavigateButton.h"

namespace {

using testing_support::json;

class KeyboardPlayTest : public testing_support::HomeDriverFixture {
protected:
    static const json* TileNamed(const json& state, const std::string& name) {
        for (const auto& t : state["tiles"])
            if (t["name"] == name) return &t;
        return nullptr;
    }
    // Steers the board's ring onto the tile with arrow keys, as a player looking at the screen
    // would: towards it along the longer of the two distances.
    void RingTo(const std::string& name) {
        for (int i = 0; i < 20; ++i) {
            const json state = Ok({{"cmd", "state"}});
            const json ring = state["keyboard"]["board"];
            if (ring == name) return;
            if (ring.is_null()) {
                Key("Left");  // the first key shows the ring
                continue;
            }
            if (ring == "deck") {
                Key("Up");
                continue;
            }
            const json* from = TileNamed(state, ring);
            const json* to = TileNamed(state, name);
            ASSERT_TRUE(from && to) << ring << " -> " << name;
            const double dx =
                (*to)["point"]["x"].get<double>() - (*from)["point"]["x"].get<double>();
            const double dy =
                (*to)["point"]["y"].get<double>() - (*from)["point"]["y"].get<double>();
            if (std::fabs(dx) > std::fabs(dy))
                Key(dx > 0 ? "Right" : "Left");
            else
                Key(dy > 0 ? "Down" : "Up");  // driver points grow downwards
        }
        FAIL() << "the ring never reached " << name;
    }
    // The game as a player sees it, without the clock and the frame count.
    static json Game(json state) {
        for (const char* k : {"frame", "time", "keyboard", "saved"}) state.erase(k);
        return state;
    }
};

TEST_F(KeyboardPlayTest, LevelOneIsWonAndLeftWithKeysOnly) {
    Start();
    Kavro::LevelFile::Problems problems;
    const auto line = Kavro::LevelFile::LoadLine(
        std::string(DOMINO_ASSETS_DIR) + "/levels/level_001.line.json", problems);
    ASSERT_TRUE(line);
    for (const Kavro::LineStep& step : line->steps) {
        if (step.IsDraw()) {
            Key("D");
        } else {
            const std::string name = "Domino" + std::to_string(step.tile);
            RingTo(name);
            Key("Return");
            Ok({{"cmd", "settle"}});
            const json after = Ok({{"cmd", "state"}});
            EXPECT_EQ(TileNamed(after, name), nullptr) << name << " was taken by Enter";
            if (!after["tiles"].empty()) {
                EXPECT_TRUE(after["keyboard"]["board"].is_string())
                    << "the ring stays on the board after its tile left";
            }
        }
        Ok({{"cmd", "settle"}});
    }
    Ok({{"cmd", "wait"}, {"seconds", 3}});
    json state = Ok({{"cmd", "state"}});
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["focus"], "ScreenLevelWin");
    Key("Escape");  // declines the offer, as "No thanks" does
    Ok({{"cmd", "settle"}});
    state = Ok({{"cmd", "state"}});
    EXPECT_EQ(state["focus"], "ScreenInGame");
    EXPECT_FALSE(state["tiles"].empty()) << "level 2 is on the board";
}

TEST_F(KeyboardPlayTest, EnterTakesExactlyAsATapDoes) {
    Start();
    Ok({{"cmd", "tap_tile"}, {"tile", "Domino5"}});
    Ok({{"cmd", "settle"}});
    const json tapped = Game(Ok({{"cmd", "state"}}));
    Start();
    RingTo("Domino5");
    Key("Return");
    Ok({{"cmd", "settle"}});
    const json keyed = Game(Ok({{"cmd", "state"}}));
    EXPECT_EQ(keyed, tapped);
}

TEST_F(KeyboardPlayTest, TabLeavesTheBoardForTheButtonsAndEscOpensTheSettings) {
    ReturningPlayer(6);
    Press(testing_support::kPlay);
    Key("Right");
    json state = Ok({{"cmd", "state"}});
    ASSERT_TRUE(state["keyboard"]["board"].is_string());
    Key("Tab");
    state = Ok({{"cmd", "state"}});
    EXPECT_TRUE(state["keyboard"]["board"].is_null()) << "one focus: the board's ring goes";
    EXPECT_TRUE(state["keyboard"]["button"].is_string());
    const json firstButton = state["keyboard"]["button"];
    Key("Right");
    EXPECT_NE(Ok({{"cmd", "state"}})["keyboard"]["button"], firstButton)
        << "the arrows move among the buttons now";
    Key("Escape");
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Focus(), "PopupSettingInGame");
    Key("Escape");
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Focus(), "ScreenInGame");
    // Tab past the last button gives the board its ring back.
    bool back = false;
    for (int i = 0; i < 12 && !back; ++i) {
        Key("Tab");
        state = Ok({{"cmd", "state"}});
        back = state["keyboard"]["board"].is_string();
        if (back) {
            EXPECT_TRUE(state["keyboard"]["button"].is_null());
        }
    }
    EXPECT_TRUE(back);
}

}  // namespace

namespace {

// Every popup the scene holds, whoever added it: Tab puts the ring on one of its own buttons,
// and Esc closes it. The bottom bar's panels open by their bar button, as a player opens them.
TEST_F(KeyboardPlayTest, EveryPopupTakesTheFocusAndClosesOnEsc) {
    ReturningPlayer(6);
    auto popups = scene->FindObjectsOfType<Kavro::BasePopup>(/*includeInactive=*/true);
    ASSERT_FALSE(popups.empty());
    const auto bar = scene->FindObjectsOfType<Kavro::NavigateButton>(/*includeInactive=*/true);
    for (Kavro::BasePopup* popup : popups) {
        const std::string name = popup->gameObject()->name();
        SCOPED_TRACE(name);
        const Kavro::NavigateButton* opener = nullptr;
        for (const Kavro::NavigateButton* b : bar)
            if (b->screen.get() == popup) opener = b;
        if (opener && opener->button)
            opener->button->Press();
        else
            popup->Show();
        Ok({{"cmd", "settle"}});
        ASSERT_TRUE(popup->IsShow);
        Key("Tab");
        const engine::ui::Button* focused = engine::ui::KeyboardFocus::focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->transform()->IsChildOf(popup->transform()))
            << "the ring is on " << focused->gameObject()->name();
        Key("Escape");
        Ok({{"cmd", "settle"}});
        EXPECT_FALSE(popup->IsShow) << "Esc closes it";
        if (popup->IsShow) popup->Hide();
        Ok({{"cmd", "settle"}});
    }
}

}  // namespace

namespace {

TEST_F(KeyboardPlayTest, FOneOrQuestionMarkListsTheKeysOverTheBoard) {
    Start();
    const int deck = Ok({{"cmd", "state"}})["deck"];
    Key("F1");
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Focus(), "PopupKeys");
    EXPECT_EQ(TextOf("Canvas/PopupKeys/MainPanel/Key4"), "D");
    EXPECT_EQ(TextOf("Canvas/PopupKeys/MainPanel/Does4"), "draw from the deck");
    Key("D");
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Ok({{"cmd", "state"}})["deck"], deck) << "the board takes no keys under the list";
    Key("Escape");
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Focus(), "ScreenInGame");
    Key("?");
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Focus(), "PopupKeys");
    Key("?");
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Focus(), "ScreenInGame") << "the same key closes it";
}

}  // namespace
