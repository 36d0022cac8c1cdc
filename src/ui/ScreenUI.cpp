// Showing, hiding and focus of a screen.
#include "ui/ScreenUI.h"

#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/EffectUI.h"
#include "ui/UIGroup.h"

namespace Kavro {

// Keeps a screen's shown and focused flags in step with its object and raises the matching events.
// Show and Hide ignore a call that changes nothing, and their done events come from the effect's
// callback. SetActive skips the effect and the check, so it raises its events on each call, the
// done event first. The focus events carry true from Show and Hide and false elsewhere.
void ScreenUI::SetActive(bool isActive) {
    IsShow = IsFocus = isActive;
    gameObject()->SetActive(isActive);
    if (isActive) {
        onShowDone.Invoke();
        onShow.Invoke();
        onHaveFocus.Invoke(false);
    } else {
        onHideDone.Invoke();
        onHide.Invoke();
        onLostFocus.Invoke(false);
    }
}

void ScreenUI::SetEvent(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    // Old listeners go first, so wiring a button again replaces its action instead of stacking a
    // second one.
    button->onClick.RemoveAllListeners();
    for (const auto& hidden : listButtonHideOnClick) {
        if (hidden.get() == button) {
            engine::Ref<engine::ui::Button> self(button);
            button->onClick.AddListener([self] {
                if (self) self->gameObject()->SetActive(false);
            });
            break;
        }
    }
    if (action) button->onClick.AddListener(std::move(action));
}

void ScreenUI::LocateScreen() {
    // typeid of *this gives the concrete class, so each derived screen is registered under its own
    // type.
    Pool::Set(&typeid(*this), this);
    IsShow = gameObject()->activeSelf();
}

void ScreenUI::Show() {
    if (IsShow) return;
    IsShow = IsFocus = true;
    for (const auto& button : listButtonHideOnClick)
        if (button) button->gameObject()->SetActive(true);
    engine::Ref<ScreenUI> self(this);
    EffectUI::DoShowHide(gameObject(), true, [self](bool) {
        if (self) self->onShowDone.Invoke();
    });
    onShow.Invoke();
    onHaveFocus.Invoke(true);
    if (UIGroup* group = UI()) group->ShowBottomBar(this);
}

void ScreenUI::Hide() {
    if (!IsShow) return;
    IsShow = IsFocus = false;
    engine::Ref<ScreenUI> self(this);
    EffectUI::DoShowHide(gameObject(), false, [self](bool) {
        if (self) self->onHideDone.Invoke();
    });
    onHide.Invoke();
    onLostFocus.Invoke(true);
}

void ScreenUI::LostFocus() {
    if (!IsFocus) return;
    IsFocus = false;
    onLostFocus.Invoke(false);
}

void ScreenUI::HaveFocus() {
    if (IsFocus) return;
    IsFocus = true;
    onHaveFocus.Invoke(false);
}

}  // namespace Kavro
