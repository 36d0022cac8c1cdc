// The toast's animation.
#include "ui/ToastNotify.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Kavro {

// Plays a short notice: Show resets the toast, then runs fade, rise and growth side by side and
// hides it when the longest is done. The text and canvas group are looked up at each call, and a
// missing canvas group is added. SetContent returns the toast so that Show can be chained to it.
engine::ui::Text* ToastNotify::text() {
    return GetComponentInChildren<engine::ui::Text>(true);
}

engine::ui::CanvasGroup* ToastNotify::canvasGroup() {
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    return group ? group : gameObject()->AddComponent<engine::ui::CanvasGroup>();
}

ToastNotify* ToastNotify::SetContent(const std::string& content) {
    if (engine::ui::Text* t = text()) t->text = content;
    return this;
}

void ToastNotify::ShowAdsNotReady() {
    // Dropped whole while a toast shows, so the notice on screen keeps its own words.
    if (IsShowing) return;
    SetContent(ADS_NOT_READY)->Show();
}

void ToastNotify::Show() {
    if (IsShowing) return;
    BaseToast::Show();
    engine::Transform* t = transform();
    // The last run ended raised by RISE and scaled to 1.1, so both are reset before the tweens
    // read their starting values.
    t->set_localPosition({0.0f, 0.0f, 0.0f});
    t->set_localScale({1.0f, 1.0f, 1.0f});
    engine::ui::CanvasGroup* group = canvasGroup();
    group->alpha = 0.0f;
    engine::Ref<engine::ui::CanvasGroup> g(group);
    engine::Ref<ToastNotify> self(this);
    auto fade = engine::Tweens::To<float>([g] { return g ? g->alpha : 0.0f; },
                                          [g](float a) {
                                              if (g) g->alpha = a;
                                          },
                                          1.0f, 0.5f);
    fade->SetEase(engine::Ease::InOutQuad);
    auto rise = engine::TransformTweens::LocalMoveY(t, RISE, 0.5f);
    rise->SetEase(engine::Ease::InOutQuad);
    auto grow = engine::TransformTweens::Scale(t, 1.1f, 1.2f);
    grow->SetEase(engine::Ease::OutQuad);
    auto sequence = engine::Tweens::Sequence();
    sequence->SetTarget(this);
    // Join starts rise and grow together with fade, so the sequence lasts as long as grow, 1.2 s:
    // the toast is opaque and at its height after 0.5 s and only grows for the remaining 0.7 s.
    sequence->Append(fade).Join(rise).Join(grow);
    // Goes through a Ref, as the toast may be destroyed before the sequence ends.
    sequence->OnComplete([self] {
        if (self) self->Hide();
    });
}

}  // namespace Kavro
