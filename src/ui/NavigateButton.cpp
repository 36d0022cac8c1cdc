// Bottom-bar navigation between the collection, home and the shop.
#include "ui/NavigateButton.h"

#include "platform/core/GameObject.h"
#include "platform/time/Wait.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BasePopup.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace Kavro {

// The order is collection, home, shop. A missing button or one without this component is left out,
// so the result can hold fewer than three entries, and none without a UI group.
std::vector<NavigateButton*> NavigateButton::All() {
    std::vector<NavigateButton*> out;
    const UIGroup* ui = Pool::Get<UIGroup>();
    if (!ui) return out;
    for (const auto& b : {ui->themeButton, ui->homeButton, ui->shopButton})
        if (b)
            if (auto* nav = b->GetComponent<NavigateButton>()) out.push_back(nav);
    return out;
}

// Changes only the buttons' look and flags and the shared current screen; it neither shows nor
// hides a screen, and PreviousScreen keeps its value.
void NavigateButton::ResetToHome(ScreenUI* home) {
    for (NavigateButton* nav : All()) {
        if (nav->screen.get() == home)
            nav->SetOn();
        else
            nav->OnHideScreen();
    }
    CurrentScreen = home;
}

void NavigateButton::Awake() {
    engine::Ref<NavigateButton> self(this);
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->OnShowScreen();
        });
}

void NavigateButton::Start() {
    // Only the first button listens, so that one reset covers all three.
    UIGroup* ui = UI();
    // The component on the home button does the listening, recognised by comparing button
    // references.
    if (!ui || ui->homeButton.get() != button.get()) return;
    ui->onBottomBarShown.AddListener([](ScreenUI* home) { ResetToHome(home); });
    // The home screen may have come up before this start.
    if (ui->bottomBar && ui->bottomBar->activeSelf()) ResetToHome(ui->ScreenHome());
}

void NavigateButton::OnShowScreen(std::function<void()> onComplete) {
    ScreenUI* target = screen.get();
    // ButtonClicked stays true while a button is on, so pressing the button of the screen already
    // open does nothing.
    if (!target || ButtonClicked || target->IsTweening()) return;
    const std::vector<NavigateButton*> all = All();
    for (NavigateButton* other : all) {
        if (other == this) continue;
        // Another button whose screen is still moving also blocks the press, before any state has
        // changed.
        if (other->ButtonClicked && other->screen && other->screen->IsTweening()) return;
    }
    for (NavigateButton* other : all)
        if (other != this) other->OnHideScreen();
    ButtonClicked = true;
    UIGroup* ui = UI();
    auto* home = ui ? dynamic_cast<ScreenHome*>(ui->ScreenHome()) : nullptr;
    ScreenUI* current = CurrentScreen.get();
    // Home is not hidden here: when it is the screen being left, it slides aside further down.
    if (current && current != home && current != target) current->Hide();
    // Home is placed on the side that fits the screen being left before it is shown. Going from
    // home to the shop moves it left; going on to the collection and then home must bring it in
    // from the right, so its old position cannot be relied on.
    if (target == home && home && current) {
        if (ui->popupShop && current == ui->popupShop.get()) home->SetPosLeft();
        if (ui->popupTilebackCollection && current == ui->popupTilebackCollection.get())
            home->SetPosRight();
    }
    if (ui)
        ui->ShowScreen(target);
    else
        target->Show();
    SetOn();
    // A non-null home implies that ui is non-null, since home was obtained through it.
    if (home && current == home) {
        if (ui->popupShop && target == ui->popupShop.get()) home->MoveLeft();
        if (ui->popupTilebackCollection && target == ui->popupTilebackCollection.get())
            home->MoveRight();
    }
    // The shared screens change only now, because the steps above compare against the screen being
    // left.
    PreviousScreen = CurrentScreen;
    CurrentScreen = target;
    // A wait left over from an earlier press is stopped first, so its completion callback does not
    // fire for this one.
    if (m_Pending) StopRoutine(*m_Pending);
    m_Pending = StartRoutine(WaitOpened(std::move(onComplete)));
}

engine::Routine NavigateButton::WaitOpened(std::function<void()> onComplete) {
    engine::Ref<ScreenUI> target = screen;
    while (target && target->IsTweening()) co_await engine::Wait::NextFrame();
    // Cleared before the callback, so that a callback which opens another screen does not find
    // this routine still pending and stop it while it runs.
    m_Pending.reset();
    if (onComplete) onComplete();
}

// Turns the button off and clears ButtonClicked so it can be pressed again. Despite the name, the
// screen itself is not touched.
void NavigateButton::OnHideScreen() {
    if (bgSprite) bgSprite->sprite = offBgSprite;
    SetHideIcon();
    if (screenTxt) screenTxt->gameObject()->SetActive(false);
    ButtonClicked = false;
}

void NavigateButton::SetOn() {
    ButtonClicked = true;
    SetShowIcon();
    if (screenTxt) screenTxt->gameObject()->SetActive(true);
    if (bgSprite) bgSprite->sprite = onBgSprite;
}

void NavigateButton::SetShowIcon() {
    if (showImage) showImage->SetActive(true);
    if (hideImage) hideImage->SetActive(false);
}

void NavigateButton::SetHideIcon() {
    if (showImage) showImage->SetActive(false);
    if (hideImage) hideImage->SetActive(true);
}

}  // namespace Kavro
