// The whole game booted headless for the tutorial's tests: levels started at will, what the
// overlay shows, and taps on buttons and hands through the engine's input, so that a test
// also proves the overlay lets them through.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"
#include "support/PlayLevelFixture.h"
#include "tutorial/ScreenTutorial.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHand.h"
#include "ui/ScreenInGame.h"

namespace testing_support {

class TutorialFixture : public PlayLevelFixture {
protected:
    void Boot() {
        scene.Load(scene::BuildGameScene);
        Frames(2);
        ASSERT_NE(Board(), nullptr);
        WaitUntilOpen();
        Frames(30);
    }
    // Starts `level` as the game does and lets the hint's show animation finish.
    void StartLevel(int level) {
        Player()->level = level;
        Kavro::EventController::RaiseEvent(Kavro::EventList::GamePlay::NEW_GAME);
        Frames(1);
        WaitUntilOpen();
        Frames(30);
    }
    static void Raise(std::string_view event) { Kavro::EventController::RaiseEvent(event); }

    Kavro::ScreenTutorial* Overlay() { return Kavro::Pool::Get<Kavro::ScreenTutorial>(); }
    Kavro::TutorialController* Tutorial() { return Kavro::Pool::Get<Kavro::TutorialController>(); }
    Kavro::ScreenInGame* InGame() { return Kavro::Pool::Get<Kavro::ScreenInGame>(); }
    static bool On(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    bool Waiting(std::string_view event) {
        return Tutorial()->m_DictYieldWait.count(std::string(event)) == 1;
    }

    static engine::Vector2 CentreOf(engine::ui::RectTransform* rect) {
        const engine::Vector2 c = rect->cachedRect.center();
        const engine::Vector3 p = rect->cachedWorld().MultiplyPoint3x4({c.x, c.y, 0});
        return {p.x, p.y};
    }
    template <typename W>
    static engine::Vector2 CentreOf(W* widget) {
        return CentreOf(widget->template GetComponent<engine::ui::RectTransform>());
    }
    // Where the hand's fingertip is drawn now (its anchor, as the last canvas pass placed it).
    static engine::Vector2 Fingertip(const Kavro::TutorialHand* hand) {
        auto* rect = hand->GetComponent<engine::ui::RectTransform>();
        const engine::Vector3 p = rect->cachedWorld().MultiplyPoint3x4({0, 0, 0});
        return {p.x, p.y};
    }
    void TapScreen(engine::Vector2 p) {
        engine::Input::FeedPointerButton(0, true, p);
        Frames(1);
        engine::Input::FeedPointerButton(0, false, p);
        Frames(1);
    }
};

}  // namespace testing_support
