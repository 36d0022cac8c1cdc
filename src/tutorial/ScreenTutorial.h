// The tutorial overlay: the hint panels, the two hands that point at buttons and the two
// popups that explain special tiles. The tutorial controller switches it on and off by its
// object alone, never through the screen group, so it never takes the focus and the board
// keeps taking taps under it; its panels and hands let taps through.
#pragma once

#include <vector>

#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "ui/ScreenUI.h"

namespace engine::ui {
class Button;
}

namespace Kavro {

class TutorialHand;

class ScreenTutorial : public ScreenUI {
public:
    // The hint panels.
    engine::Ref<engine::GameObject> tutLevel_1;
    engine::Ref<engine::GameObject> tutDeckHelper;
    engine::Ref<engine::GameObject> tutStrekBonus;
    engine::Ref<engine::GameObject> tutGoldTileBonus;
    engine::Ref<engine::GameObject> tutUndo;
    // The hands that point at buttons.
    engine::Ref<TutorialHand> rightHandTutorial;
    engine::Ref<TutorialHand> leftHandTutorial;
    // The special-tile popups and their continue buttons.
    engine::Ref<engine::GameObject> popupWoodenDoorTile;
    engine::Ref<engine::ui::Button> continueWoodenTileBtn;
    engine::Ref<engine::GameObject> popupBreadTile;
    engine::Ref<engine::ui::Button> continueBreadTile;

    void Awake() override;
    void LocateScreen() override { Pool::Set<ScreenTutorial>(this); }
    bool IS_PAUSE_GAME() override { return false; }

    // Whether that panel is on screen and not on its way out: while it is, pressing its helper
    // costs nothing.
    bool IsUndoHintOnScreen() const { return IsPanelOnScreen(tutUndo); }
    bool IsGoldTileHintOnScreen() const { return IsPanelOnScreen(tutGoldTileBonus); }

    // An element shows by growing from nothing (OutBack) and hides by shrinking (InBack), then
    // switches off; a hand does this with its first child, so that its anchor stays put.
    static constexpr float kShowSeconds = 0.4f;
    void ShowElement(engine::GameObject* element, bool isHand);
    void HideElement(engine::GameObject* element, bool isHand);
    // Off at once, with any show or hide on its way stopped.
    void SwitchOff(engine::GameObject* element, bool isHand);
    bool IsLeaving(const engine::GameObject* element) const;

    // Puts a hint panel on the other half of the screen from the point its hand shows (in
    // reference-screen points), so that it never covers what it talks about, with its tail
    // turned towards that point. Panels sit below the streak bar or above the helpers.
    static constexpr float kPanelBelowTop = 370.0f;
    static constexpr float kPanelAboveBottom = 250.0f;
    void PlacePanel(engine::GameObject* panel, engine::Vector2 target);

private:
    bool IsPanelOnScreen(const engine::GameObject* panel) const;
    void SetLeaving(engine::GameObject* element, bool leaving);
    // The end of a hide, or a switch-off that stops what is on its way.
    void TurnOff(engine::GameObject* element, bool isHand, bool stopTweens);
    std::vector<engine::Ref<engine::GameObject>> m_Leaving;
};

}  // namespace Kavro
