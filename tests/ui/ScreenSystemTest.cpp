// The screen system: focus tracking across screens and popups, hiding others, hide-on-click
// buttons, and where the show and hide effects leave an object.
#include <gtest/gtest.h>

#include "board/GamePlayGroup.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/TestScene.h"
#include "ui/BasePopup.h"
#include "ui/EffectUI.h"
#include "ui/ScreenUI.h"
#include "ui/UIGroup.h"

namespace {

using namespace Kavro;

// Builds one board and a UI root holding four screens, then checks through the group which of them
// has focus, what order each was shown in and where its effects leave it. The constructor only
// makes the objects, all switched off. Boot must follow before a test shows anything, because it
// puts the board in the Pool, locates the group and lets its Start run. Focus is read back from
// two places that have to agree, the board's GameState and each screen's IsFocus. Effects take
// frames to finish, so a test calls Settle before it checks a final state.
class ScreenSystemTest : public testing_support::SceneTest {
protected:
    ScreenSystemTest() {
        // The Pool and the tween manager are reached through static calls, so what an earlier test
        // left there is dropped before anything new is built.
        Pool::ClearAll();
        engine::TweenManager::Clear();
        engine::Scene::ConstructionScope build(scene);
        board = scene.CreateGameObject("Board")->AddComponent<GamePlayGroup>();
        engine::GameObject* root = scene.CreateGameObject("UI");
        root->AddComponent<engine::ui::RectTransform>();
        group = root->AddComponent<UIGroup>();
        screenA = MakeScreen<ScreenUI>("A", root);
        popup1 = MakePopup("P1", root);
        popup2 = MakePopup("P2", root);
        screenB = MakeScreen<ScreenUI>("B", root);
        // B alone turns the others off; A and the popups can be showing together.
        screenB->isHideAllOtherScreen = true;
    }
    // Boot puts a raw board pointer in the Pool. This body runs before the base class is torn
    // down, so the entry goes first.
    ~ScreenSystemTest() override { Pool::ClearAll(); }

    template <typename T>
    T* MakeScreen(const char* name, engine::GameObject* parent) {
        engine::GameObject* go = scene.CreateGameObject(name, parent->transform());
        auto* rect = go->AddComponent<engine::ui::RectTransform>();
        // The slide test depends on this width: it expects the screen to start at x = 1080 and to
        // leave at x = -1080.
        rect->set_sizeDelta({1080, 1920});
        T* screen = go->AddComponent<T>();
        // Screens start inactive, so a screen found active in a test was turned on by a show call.
        go->SetActive(false);
        return screen;
    }
    BasePopup* MakePopup(const char* name, engine::GameObject* parent) {
        BasePopup* popup = MakeScreen<BasePopup>(name, parent);
        engine::GameObject* body = scene.CreateGameObject("Body", popup->transform());
        body->AddComponent<engine::ui::RectTransform>();
        popup->mainPanel = body;
        return popup;
    }
    // Kept apart from the constructor so that a test can finish building its screens first, as the
    // button test does with its two buttons.
    void Boot() {
        Pool::Set<GamePlayGroup>(board);
        group->LocateGroup();
        Frames(1);  // the group's Start wires the focus tracking
    }
    // Forty frames have to outlast the longest effect used here. If an effect is made longer, the
    // checks after a Settle would read a state halfway through.
    void Settle() { Frames(40); }

    GamePlayGroup* board = nullptr;
    UIGroup* group = nullptr;
    ScreenUI* screenA = nullptr;
    ScreenUI* screenB = nullptr;
    BasePopup* popup1 = nullptr;
    BasePopup* popup2 = nullptr;
};

TEST_F(ScreenSystemTest, FocusReturnsToTheHighestShowingScreen) {
    Boot();
    // All four screens are listed although none is active yet.
    ASSERT_EQ(group->ListScreen().size(), 4u);
    group->ShowScreen(screenA);
    EXPECT_EQ(board->GameState, screenA);
    EXPECT_EQ(screenA->ShowOrder, 1);

    popup1->Show();
    EXPECT_EQ(board->GameState, popup1);
    EXPECT_FALSE(screenA->IsFocus);
    popup2->Show();
    EXPECT_EQ(board->GameState, popup2);
    // Orders count up with each show: A has 1, the first popup 2 and this one 3.
    EXPECT_EQ(popup2->ShowOrder, 3);
    EXPECT_FALSE(popup1->IsFocus);

    // The first popup goes: the second keeps the state, being the highest still showing.
    popup1->Hide();
    EXPECT_EQ(board->GameState, popup2) << "nothing changes before the hide animation ends";
    Settle();
    EXPECT_FALSE(popup1->gameObject()->activeSelf());
    EXPECT_EQ(board->GameState, popup2);
    EXPECT_TRUE(popup2->IsFocus);

    popup2->Hide();
    Settle();
    // Nobody shows A again here. It was showing under the popups all along and gets the focus back
    // once the last of them has gone.
    EXPECT_EQ(board->GameState, screenA);
    EXPECT_TRUE(screenA->IsFocus);
    EXPECT_EQ(group->CountScreenShowing(), 1);
}

TEST_F(ScreenSystemTest, AScreenThatHidesAllTurnsTheOthersOffAtOnce) {
    Boot();
    // A hide effect on A would take time; hide-all must skip it.
    auto* fade = screenA->gameObject()->AddComponent<EffectUI>();
    fade->action = EffectUI::ActionType::HIDE;
    fade->effect = EffectUI::EffectType::GROUP_CANVAS_FADE;
    group->ShowScreen(screenA);
    popup1->Show();
    Settle();
    int hideDone = 0;
    screenA->onHideDone.AddListener([&] { ++hideDone; });

    group->ShowScreen(screenB);
    // No frame has run since ShowScreen, so A can be inactive here only if its fade was skipped.
    EXPECT_FALSE(screenA->gameObject()->activeSelf());
    EXPECT_FALSE(popup1->gameObject()->activeSelf());
    // Skipping the effect must not skip the event: listeners still hear of the hide, and only
    // once.
    EXPECT_EQ(hideDone, 1);
    EXPECT_EQ(screenA->ShowOrder, 0);
    EXPECT_EQ(popup1->ShowOrder, 0);
    EXPECT_TRUE(screenB->IsShow);
    // A and the first popup held orders 1 and 2. Both went back to 0, so numbering starts over and
    // B gets 1 instead of 3.
    EXPECT_EQ(screenB->ShowOrder, 1);
    EXPECT_EQ(board->GameState, screenB);

    // Shown again through the group, B is turned off with the others and comes back.
    group->ShowScreen(screenB);
    EXPECT_TRUE(screenB->IsShow);
    EXPECT_TRUE(screenB->gameObject()->activeSelf());
}

TEST_F(ScreenSystemTest, HideOnClickButtonsVanishWhenPressedAndReturnOnShow) {
    engine::GameObject* go = scene.CreateGameObject("Retry", screenA->transform());
    go->AddComponent<engine::ui::RectTransform>();
    auto* button = go->AddComponent<engine::ui::Button>();
    auto* keep =
        scene.CreateGameObject("Keep", screenA->transform())->AddComponent<engine::ui::Button>();
    // Only this button is listed. The other one has the same kind of handler and serves as the
    // control.
    screenA->listButtonHideOnClick.emplace_back(button);
    int pressed = 0;
    screenA->SetEvent(button, [&] { ++pressed; });
    screenA->SetEvent(keep, [&] { ++pressed; });
    Boot();
    group->ShowScreen(screenA);
    Frames(1);

    button->onClick.Invoke();
    keep->onClick.Invoke();
    // Both handlers ran, so the listed button still does its work on the press that makes it
    // vanish.
    EXPECT_EQ(pressed, 2);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(keep->gameObject()->activeSelf());

    // No frame runs between this hide and the next show, so the button has to be back as soon as
    // ShowScreen returns.
    group->HideScreen(screenA, false);
    group->ShowScreen(screenA);
    EXPECT_TRUE(go->activeSelf());

    // SetEvent replaces what the button did before.
    screenA->SetEvent(keep, [&] { pressed += 10; });
    keep->onClick.Invoke();
    // 2 + 10 = 12. Had the old handler stayed attached, the press would have given 13.
    EXPECT_EQ(pressed, 12);
    screenA->SetEvent(nullptr, [&] { ++pressed; });  // a missing button is skipped
}

TEST_F(ScreenSystemTest, SlideAndFadeEffectsEndWhereTheyShould) {
    Boot();
    // One object carries two effects, told apart by their action: one plays on show, the other on
    // hide.
    auto* slideIn = screenA->gameObject()->AddComponent<EffectUI>();
    slideIn->action = EffectUI::ActionType::SHOW;
    slideIn->effect = EffectUI::EffectType::SLIDE_RIGHT_LEFT;
    auto* slideOut = screenA->gameObject()->AddComponent<EffectUI>();
    slideOut->action = EffectUI::ActionType::HIDE;
    slideOut->effect = EffectUI::EffectType::SLIDE_RIGHT_LEFT;
    auto* rect = screenA->GetComponent<engine::ui::RectTransform>();

    group->ShowScreen(screenA);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 1080.0f) << "starts one width to the right";
    Settle();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.5f, 0.5f));

    int done = 0;
    screenA->onHideDone.AddListener([&] { ++done; });
    group->HideScreen(screenA, true);
    EXPECT_TRUE(screenA->gameObject()->activeSelf()) << "still sliding out";
    Settle();
    // The slide keeps its direction: in from 1080 to 0, then out from 0 to -1080. The position is
    // not reset after the hide.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -1080.0f);
    EXPECT_FALSE(screenA->gameObject()->activeSelf());
    EXPECT_EQ(done, 1);

    // The action is left at its default here, and the alpha checks below expect that default to
    // play on show.
    auto* fadeIn = screenB->gameObject()->AddComponent<EffectUI>();
    fadeIn->effect = EffectUI::EffectType::GROUP_CANVAS_FADE;
    auto* fadeOut = screenB->gameObject()->AddComponent<EffectUI>();
    fadeOut->action = EffectUI::ActionType::HIDE;
    fadeOut->effect = EffectUI::EffectType::GROUP_CANVAS_FADE;
    group->ShowScreen(screenB);
    // The test adds no CanvasGroup itself, so one has to be there once the fade has begun.
    auto* canvasGroup = screenB->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(canvasGroup, nullptr);
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.0f);
    Settle();
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 1.0f);
    screenB->Hide();
    Settle();
    EXPECT_FLOAT_EQ(canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(screenB->gameObject()->activeSelf());
}

}  // namespace
