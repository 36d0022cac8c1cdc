// The board from the keyboard: the ring's moves by screen position across layers and past
// covered tiles, following the board when its tile leaves, and a take by Enter that leaves the
// game exactly as a tap on the same tile does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/BoardKeyboard.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyboardFocus.h"
#include "support/BoardFixture.h"
#include "ui/BoardFocusRing.h"
#include "ui/ScreenInGame.h"

namespace {

using testing_support::T;

class BoardKeyboardTest : public testing_support::BoardFixture {
protected:
    ~BoardKeyboardTest() override { engine::ui::KeyboardFocus::Clear(); }
    Kavro::BoardKeyboard* keys() { return board()->GetComponent<Kavro::BoardKeyboard>(); }
    void Key(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        Frames(1);
        engine::Input::FeedKey(key, false);
        Frames(1);
    }
    // The name under the ring: a board tile, "deck", or "" while no ring shows.
    std::string Ring() {
        const Kavro::Domino* t = keys()->RingTile();
        if (!t) return "";
        return keys()->ringOnDeck() ? "deck" : t->gameObject()->name();
    }
    // Left, middle (under a tile one layer up), right, and one row nearer the player.
    static Kavro::LevelData Board() {
        Kavro::LevelData l;
        l.tiles = {T(-4, 0, 0, 1, 1), T(0, 0, 0, 2, 2), T(0, 0, 1, 3, 3), T(4, 0, 0, 4, 4),
                   T(0, -4, 0, 5, 5)};
        l.numerStartHandDominos = 3;
        l.levelHandDataDominos = {{3, 6}, {6, 6}, {6, 6}};
        return l;
    }
};

TEST_F(BoardKeyboardTest, ArrowsGoToTheNearestFreeTileOnScreenAcrossLayers) {
    Boot(Board());
    struct Case {
        int from;
        engine::KeyCode key;
        const char* to;
    };
    // Domino1 lies under Domino2: no move ever lands on it.
    const Case cases[] = {
        {0, engine::KeyCode::RightArrow, "Domino2"},  // up a layer, past the covered tile
        {2, engine::KeyCode::RightArrow, "Domino3"},  // down a layer
        {3, engine::KeyCode::LeftArrow, "Domino2"},  {2, engine::KeyCode::LeftArrow, "Domino0"},
        {2, engine::KeyCode::DownArrow, "Domino4"},  {4, engine::KeyCode::UpArrow, "Domino2"},
        {3, engine::KeyCode::UpArrow, "Domino3"},  // nothing above: the ring stays
        {4, engine::KeyCode::DownArrow, "deck"},   // below the last row lies the deck
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + engine::KeyCodeName(c.key));
        keys()->Focus(Tile(c.from));
        Key(c.key);
        EXPECT_EQ(Ring(), c.to);
    }
    // From the deck Up comes back to the tile the ring came from, and Down there draws.
    keys()->Focus(Tile(4));
    Key(engine::KeyCode::DownArrow);
    const size_t deck = board()->deckDomino.size();
    Key(engine::KeyCode::DownArrow);
    EXPECT_EQ(board()->deckDomino.size(), deck - 1) << "Down on the deck draws";
    Key(engine::KeyCode::UpArrow);
    EXPECT_EQ(Ring(), "Domino4");
}

TEST_F(BoardKeyboardTest, TheRingStartsOnATakeableTileAndFollowsTheBoard) {
    Boot(Board());
    ASSERT_EQ(Ring(), "") << "no ring before a key";
    Key(engine::KeyCode::LeftArrow);
    // The hand holds 3|6: only Domino2 (3|3) can be taken.
    EXPECT_EQ(Ring(), "Domino2") << "the first key shows the ring on a tile it can take";
    Key(engine::KeyCode::Return);
    Frames(50);
    EXPECT_TRUE(Tile(2) == nullptr) << "Enter took it";
    EXPECT_EQ(Ring(), "Domino1") << "the ring moves to the tile that came free where it was";
    Key(engine::KeyCode::Space);
    Frames(50);
    EXPECT_NE(Tile(1), nullptr) << "2|2 does not match 3|3: Space shakes it and takes nothing";
    // A pointer press hides the ring; the next key shows it where it was.
    engine::Input::FeedPointerButton(0, true, {5, 5});
    Frames(1);
    engine::Input::FeedPointerButton(0, false, {5, 5});
    Frames(1);
    EXPECT_EQ(Ring(), "");
    Key(engine::KeyCode::RightArrow);
    EXPECT_EQ(Ring(), "Domino1");
}

TEST_F(BoardKeyboardTest, TheRingIsDrawnAroundItsTileOnly) {
    Boot(Board());
    auto* ring = scene.FindObjectOfType<Kavro::BoardFocusRing>(/*includeInactive=*/true);
    ASSERT_NE(ring, nullptr);
    engine::ui::UIDrawList list;
    ring->Populate({}, list);
    EXPECT_TRUE(list.quads.empty()) << "no ring before a key";
    keys()->Focus(Tile(3));
    ring->Populate({}, list);
    ASSERT_EQ(list.quads.size(), 8u) << "an edge band and the gold band, four sides each";
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& q : list.quads)
        for (engine::Vector2 p : q.pos) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    const auto inside = [&](engine::Vector2 p) {
        return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y;
    };
    engine::Vector2 on, beside;
    ASSERT_TRUE(keys()->ScreenPoint(*Tile(3), on));
    ASSERT_TRUE(keys()->ScreenPoint(*Tile(2), beside));
    EXPECT_TRUE(inside(on)) << "around the focused tile";
    EXPECT_FALSE(inside(beside)) << "and not around its neighbour";
}

TEST_F(BoardKeyboardTest, BoardKeysDrawAndUndoThroughTheButtons) {
    Boot(Board());
    // The helper buttons show from level 2 on.
    player()->level = 2;
    Kavro::Pool::Get<Kavro::ScreenInGame>()->SetupUIInGame();
    player()->passTutorialUndo = true;  // a paid undo, not the hint's free one
    const int undoStock = player()->undoHelperCount;
    const size_t deck = board()->deckDomino.size();
    Key(engine::KeyCode::D);
    Frames(50);
    EXPECT_EQ(board()->deckDomino.size(), deck - 1) << "D draws";
    keys()->Focus(Tile(2));
    Key(engine::KeyCode::U);
    Frames(50);
    EXPECT_EQ(board()->deckDomino.size(), deck) << "U undid the draw";
    EXPECT_EQ(player()->undoHelperCount, undoStock - 1) << "as the undo button does";
}

}  // namespace
