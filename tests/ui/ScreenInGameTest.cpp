// The in-game overlay: which helpers show on which level, the add-tile button's entrance, and
// the gold-tile button's lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/LifecycleInterfaces.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/TestScene.h"
#include "ui/ScreenInGame.h"

namespace {

using namespace Kavro;

// Writes down the name of each event it receives, so a test can tell how often a button press got
// through as an event.
class Recorder : public engine::Behaviour, public IEventListener {
public:
    bool IsActive() override { return true; }
    void OnEventRaise(std::string_view name, const EventParam&) override {
        // The name arrives as a view, which may not outlive the call, so it is stored as a string
        // of its own.
        events.emplace_back(name);
    }
    int Count(std::string_view name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : events) n += e == name;
        return n;
    }
    std::vector<std::string> events;
};

// Sets up an event dispatcher with a recorder under it, a board, and a screen that has just its
// three helper buttons. ShowAtLevel must come before the checks, because it puts the board in the
// pool and opens the screen for a given level.
class ScreenInGameTest : public testing_support::SceneTest {
protected:
    ScreenInGameTest() {
        Reset();
        engine::TweenManager::Clear();
        player = Pool::Get<PlayerSecret>();
        engine::Scene::ConstructionScope build(scene);
        engine::GameObject* dispatcher = scene.CreateGameObject("EventController");
        dispatcher->AddComponent<EventController>();
        recorder =
            scene.CreateGameObject("Recorder", dispatcher->transform())->AddComponent<Recorder>();
        board = scene.CreateGameObject("Board")->AddComponent<GamePlayGroup>();
        engine::GameObject* go = Ui("InGame", nullptr);
        screen = go->AddComponent<ScreenInGame>();
        screen->goldTileHelper = Button("Gold", go);
        screen->undoHelper = Button("Undo", go);
        screen->addTitleHelper = Button("Add", go);
        // Hidden until ShowAtLevel, so the level is known by the time the screen opens.
        go->SetActive(false);
    }
    ~ScreenInGameTest() override { Reset(); }
    // Events, controllers and the pool are static state shared by all tests in the process.
    // Clearing them both before and after a test keeps a listener or a board from one scene out of
    // the next.
    static void Reset() {
        EventController::ResetStatics();
        Controllers::Clear();
        Pool::ClearAll();
    }
    engine::GameObject* Ui(const char* name, engine::GameObject* parent) {
        engine::GameObject* go =
            scene.CreateGameObject(name, parent ? parent->transform() : nullptr);
        go->AddComponent<engine::ui::RectTransform>();
        return go;
    }
    engine::ui::Button* Button(const char* name, engine::GameObject* parent) {
        return Ui(name, parent)->AddComponent<engine::ui::Button>();
    }
    // The order matters: the board is in the pool before the screen is located, and the level is
    // set before Show, which decides by it which helpers appear.
    void ShowAtLevel(int level) {
        Pool::Set<GamePlayGroup>(board);
        screen->LocateScreen();
        player->level = level;
        screen->Show();
        Frames(1);
    }
    // Reads the button's own switch, so the answer does not depend on whether the screen around it
    // is active.
    bool Shown(engine::ui::Button* b) const { return b->gameObject()->activeSelf(); }

    PlayerSecret* player = nullptr;
    Recorder* recorder = nullptr;
    GamePlayGroup* board = nullptr;
    ScreenInGame* screen = nullptr;
};

TEST_F(ScreenInGameTest, LevelOneShowsNoHelperWhateverTheDeck) {
    ShowAtLevel(1);
    // On level 2 this call brings the add-tile button in; on level 1 it must have no effect.
    screen->SetStatusAddTileHelper(true);
    EXPECT_FALSE(Shown(screen->goldTileHelper));
    EXPECT_FALSE(Shown(screen->undoHelper));
    EXPECT_FALSE(Shown(screen->addTitleHelper));
}

TEST_F(ScreenInGameTest, TheAddTileButtonScalesInOnceTheDeckIsEmpty) {
    ShowAtLevel(2);
    EXPECT_TRUE(Shown(screen->goldTileHelper));
    EXPECT_TRUE(Shown(screen->undoHelper));
    EXPECT_FALSE(Shown(screen->addTitleHelper)) << "hidden at the start of every level";
    screen->SetStatusAddTileHelper(true);
    ASSERT_TRUE(Shown(screen->addTitleHelper));
    Frames(15);  // a quarter of a second into its half-second entrance
    // Read part of the way through, so a replay would show as a scale that differs from this one.
    // No frame runs before the second call, so the two values can be compared as equal.
    const float partWay = screen->addTitleHelper->transform()->localScale().x;
    EXPECT_GT(partWay, 0.0f);
    EXPECT_LT(partWay, 1.0f);
    screen->SetStatusAddTileHelper(true);
    EXPECT_FLOAT_EQ(screen->addTitleHelper->transform()->localScale().x, partWay)
        << "a second call does not replay the entrance";
    // Together with the 15 frames before, this makes 45, or 0.75 s, which is past the end of the
    // entrance.
    Frames(30);
    EXPECT_FLOAT_EQ(screen->addTitleHelper->transform()->localScale().x, 1.0f);
    screen->SetStatusAddTileHelper(false);
    // No frame has run since the call: the button hides at once, without an animation on the way
    // out.
    EXPECT_FALSE(Shown(screen->addTitleHelper));
}

// The shown helpers sit evenly about the middle of the bar: the two left when the add-tile
// button hides close up around the centre instead of keeping the gap it leaves.
TEST_F(ScreenInGameTest, TheShownHelpersStayCentred) {
    auto x = [](engine::ui::Button* b) {
        return b->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x;
    };
    // With n buttons shown, the one at index i sits at (i - (n - 1) / 2) * d. Two buttons give
    // -d/2 and d/2; three give -d, 0 and d, in the order undo, add-tile, gold-tile.
    const float d = screen->helperSpacing;
    ShowAtLevel(2);
    ASSERT_FALSE(Shown(screen->addTitleHelper));
    EXPECT_FLOAT_EQ(x(screen->undoHelper), -d / 2);
    EXPECT_FLOAT_EQ(x(screen->goldTileHelper), d / 2);
    screen->SetStatusAddTileHelper(true);
    // Checked without running a frame, so the new places must be set within the call and not
    // reached by a tween.
    EXPECT_FLOAT_EQ(x(screen->undoHelper), -d);
    EXPECT_FLOAT_EQ(x(screen->addTitleHelper), 0.0f);
    EXPECT_FLOAT_EQ(x(screen->goldTileHelper), d);
    screen->SetStatusAddTileHelper(false);
    EXPECT_FLOAT_EQ(x(screen->undoHelper), -d / 2);
    EXPECT_FLOAT_EQ(x(screen->goldTileHelper), d / 2);
}

TEST_F(ScreenInGameTest, TheGoldTileButtonLocksDuringItsPunch) {
    ShowAtLevel(2);
    Frames(70);  // its entrance is over
    // Both presses fall in the same frame. The first raises the event and sets the lock, so the
    // second is dropped and the count is 1.
    screen->goldTileHelper->Press();
    screen->goldTileHelper->Press();
    EXPECT_EQ(recorder->Count(EventList::GamePlay::GOLD_TILE_HELPER), 1);
    Frames(20);  // 0.33 s: the punch is over
    EXPECT_FALSE(screen->_goldTileHelperUsed);
    screen->goldTileHelper->Press();
    EXPECT_EQ(recorder->Count(EventList::GamePlay::GOLD_TILE_HELPER), 2);
    // Lets the second punch end. Otherwise the lock, and not the gold tile in the hand, could be
    // what stops the last press.
    Frames(20);

    // A gold tile already in the hand: the button does nothing.
    engine::GameObject* go = scene.CreateGameObject("Hand");
    auto* hand = go->AddComponent<Domino>();
    hand->type = Domino::Type::Gold;
    board->titleHolding = hand;
    screen->goldTileHelper->Press();
    EXPECT_EQ(recorder->Count(EventList::GamePlay::GOLD_TILE_HELPER), 2);
    // A refused press must not set the lock either, since no punch follows that would release it.
    EXPECT_FALSE(screen->_goldTileHelperUsed);
}

}  // namespace
