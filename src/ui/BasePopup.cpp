// Popup opening and closing.
#include "ui/BasePopup.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"

namespace Kavro {

// Show and Hide each drop the animation in progress, change the flags and start a new one, with
// AnimId tying all of them to this popup. The flags change when the animation starts, while
// onShowDone and onHideDone wait for its end. Without an animation the done event fires at once,
// before onShow or onHide.
void BasePopup::Awake() {
    engine::Ref<BasePopup> self(this);
    SetEvent(btnClose.get(), [self] {
        if (self) self->OnHideClick();
    });
}

void BasePopup::OnDestroy() {
    engine::Tweens::Kill(AnimId());
}

std::string BasePopup::AnimId() const {
    return "Anim" + std::to_string(gameObject()->GetInstanceID());
}

void BasePopup::OnHideClick() {
    Hide();
}

bool BasePopup::IsTweening() {
    return engine::Tweens::IsTweening(AnimId());
}

void BasePopup::Show() {
    // An unfinished close would otherwise end by deactivating the popup that has just been shown.
    engine::Tweens::Kill(AnimId());
    IsShow = IsFocus = true;
    gameObject()->SetActive(true);
    if (blackPanel) blackPanel->SetActive(isShowBlackPanel);
    engine::Ref<BasePopup> self(this);
    if (mainPanel) {
        // A finished close leaves the panel at scale 0, so full size is restored before the fitter
        // runs and for popups that open without animation.
        mainPanel->transform()->set_localScale({1.0f, 1.0f, 1.0f});
        if (auto* fitter = mainPanel->GetComponent<engine::ui::AspectRatioFitter>())
            fitter->Apply();
    }
    if (engine::TweenPtr open = OpenAnimation()) {
        open->SetId(AnimId());
        open->OnComplete([self] {
            if (self) self->onShowDone.Invoke();
        });
    } else {
        onShowDone.Invoke();
    }
    onShow.Invoke();
    onHaveFocus.Invoke(true);
}

engine::TweenPtr BasePopup::OpenAnimation() {
    if (!isHaveAnim || !mainPanel) return nullptr;
    mainPanel->transform()->set_localScale({0.0f, 0.0f, 0.0f});
    auto open = engine::TransformTweens::Scale(mainPanel->transform(), 1.0f, TWEEN_TIME);
    open->SetEase(engine::Ease::OutBack);
    return open;
}

engine::TweenPtr BasePopup::CloseAnimation() {
    if (!isHaveAnim || !mainPanel) return nullptr;
    auto shut = engine::TransformTweens::Scale(mainPanel->transform(), 0.0f, TWEEN_TIME);
    shut->SetEase(engine::Ease::InBack);
    return shut;
}

void BasePopup::Hide() {
    // Makes a second Hide during the closing animation do nothing, so the events fire once.
    if (!IsShow) return;
    engine::Tweens::Kill(AnimId());
    IsShow = IsFocus = false;
    engine::Ref<BasePopup> self(this);
    auto close = [self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->onHideDone.Invoke();
    };
    if (engine::TweenPtr shut = CloseAnimation()) {
        shut->SetId(AnimId());
        shut->OnComplete(close);
    } else {
        close();
    }
    onHide.Invoke();
    onLostFocus.Invoke(true);
}

}  // namespace Kavro
