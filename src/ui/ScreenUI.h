// A full screen or a popup: shown and hidden through its show and hide effects, tracked by
// the screen group for the focus, with events at every step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/ScreenBehaviour.h"

namespace Kavro {

class ScreenUI : public ScreenBehaviour {
public:
    // Showing this screen through the group first hides every other screen at once.
    bool isHideAllOtherScreen = false;
    // Screens hidden with their hide effect when this one is shown.
    std::vector<engine::Ref<ScreenUI>> listHideHaveEffect;
    // Screens hidden at once when this one is shown.
    std::vector<engine::Ref<ScreenUI>> listHideNoEffect;
    bool IsShow = false;
    // Position in the stack of showing screens, 1 for the first; 0 when hidden.
    int32_t ShowOrder = 0;
    bool IsFocus = false;
    engine::Event<> onShow, onHide, onShowDone, onHideDone;
    engine::Event<bool> onHaveFocus, onLostFocus;
    // Buttons that hide themselves when pressed and come back each time the screen is shown.
    std::vector<engine::Ref<engine::ui::Button>> listButtonHideOnClick;

    using ScreenBehaviour::SetActive;
    // Turns the screen on or off at once, without effects.
    virtual void SetActive(bool isActive);
    // As ScreenBehaviour's, and a button of listButtonHideOnClick also hides itself.
    void SetEvent(engine::ui::Button* button, std::function<void()> action) override;
    // True for screens that stop the game while they show.
    virtual bool IS_PAUSE_GAME() { return true; }
    virtual void LocateScreen();
    virtual void Show();
    virtual void Hide();
    virtual void LostFocus();
    virtual void HaveFocus();
    virtual bool IsTweening() { return false; }

    bool IsHide() const { return !IsShow; }
    void SetShowOrder(int32_t n) { ShowOrder = n; }
};

}  // namespace Kavro
