// The first-time hints: which one runs and when, each as a timed sequence that shows its panel
// and points a hand, then waits for the event raised by the action it teaches, and the flags
// that remember the hints a player has passed.
//
// A wait is kept per event name; a new wait under a name replaces the old one, whose sequence
// then never resumes (the level-1 and streak hints both wait for a take). Hiding every hint at a
// new level hides what shows but cancels no sequence: a waiting one finishes when its event
// comes, hiding what is already hidden.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/EventYieldWait.h"
#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/time/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Kavro {

class ScreenTutorial;
class TutorialHand;

class TutorialController : public _BaseBehaviour, public IController, public IEventListener {
public:
    // The objects the album hint points at, found by name when it runs: the home screen's album
    // button and the album's hold-to-print button.
    static constexpr std::string_view ALBUM_BUTTON_NAME = "collectionBtn";
    static constexpr std::string_view PRINT_BUTTON_NAME = "holdToPrintBtn";

    std::map<std::string, EventYieldWait, std::less<>> m_DictYieldWait;
    // The hands that point at tiles on the board.
    engine::GameObject* tutorialHandRight = nullptr;
    engine::GameObject* tutorialHandLeft = nullptr;

    bool IsActive() override;
    void LocateController() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    // A fresh wait stored under the event's name, replacing any wait already there.
    EventYieldWait WaitForEvent(std::string_view gameEvent);
    // The level's own hint, chosen when a level has opened.
    void CheckShowTutorial();
    // Every overlay child and both board hands off.
    void HideAllTutorial();
    // The overlay off, then every hint hidden.
    void ResetTutorial();

    // The overlay's hands that point at buttons.
    TutorialHand* leftHandUI() const;
    TutorialHand* rightHandUI() const;

private:
    engine::Routine TutorialLevel1();
    engine::Routine TutorialDeckHelper();
    engine::Routine TutorialStreakBonus();
    engine::Routine TutorialGoldTile();
    engine::Routine TutorialUndo();
    engine::Routine TutorialAlbum();
    engine::Routine TutorialSpecialTile(bool wooden);

    ScreenTutorial* Overlay() const;
    void ActivateOverlay();
    // Shows a panel with its hand on `point`'s target; false (and nothing shown, one log line)
    // when the target is not there.
    bool ShowHint(engine::GameObject* panel, engine::GameObject* handObject,
                  const std::function<bool(TutorialHand&)>& point, std::string_view hint);
    void HideHint(engine::GameObject* panel, engine::GameObject* handObject);
    static engine::ui::RectTransform* FindUiObject(std::string_view name);
};

}  // namespace Kavro
