// Show and hide effects of screens.
#include "ui/EffectUI.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Kavro {

// Plays the show or hide animation attached to a screen object. DoShowHide picks the component for
// the wanted direction, stores the callback on it and calls Run, which switches at once or builds
// a fade or slide sequence. Every path in Run ends in the same finish step, which deactivates a
// hidden object and then reports the direction.
void EffectUI::DoShowHide(engine::GameObject* object, bool isShow,
                          std::function<void(bool)> onDone) {
    if (!object) return;
    const ActionType wanted = isShow ? ActionType::SHOW : ActionType::HIDE;
    EffectUI* chosen = nullptr;
    for (EffectUI* effect : object->GetComponents<EffectUI>())
        if (effect->action == wanted) chosen = effect;
    if (!chosen) {
        object->SetActive(isShow);
        if (onDone) onDone(isShow);
        return;
    }
    // Replaces the callback of an earlier run on this component, so it must be set before Run,
    // whose instant path calls it straight away.
    chosen->onDone = std::move(onDone);
    chosen->Run();
}

// The direction is part of the id, so showing and hiding the same object are separate animations
// to Tweens::Kill.
std::string EffectUI::AnimId() const {
    return std::string("EffectUI_") + (action == ActionType::SHOW ? "SHOW" : "HIDE") +
           std::to_string(gameObject()->GetInstanceID());
}

void EffectUI::Run() {
    const bool isShow = action == ActionType::SHOW;
    engine::GameObject* object = gameObject();
    // Holds a Ref, since the component may be gone when the sequence ends. Hiding deactivates the
    // object before the callback, so the callback already sees it inactive.
    auto finish = [self = engine::Ref<EffectUI>(this), isShow] {
        if (!self) return;
        if (!isShow) self->gameObject()->SetActive(false);
        if (self->onDone) self->onDone(isShow);
    };
    if (effect == EffectType::INSTANTLY) {
        object->SetActive(isShow);
        finish();
        return;
    }
    const std::string id = AnimId();
    engine::Tweens::Kill(id);
    // Needed for hiding as well as showing: the object has to be active while it animates, and
    // finish switches it off afterwards.
    object->SetActive(true);
    auto sequence = engine::Tweens::Sequence();
    sequence->SetId(id);
    sequence->SetTarget(this);
    if (effect == EffectType::GROUP_CANVAS_FADE) {
        auto* group = GetComponent<engine::ui::CanvasGroup>();
        if (!group) group = object->AddComponent<engine::ui::CanvasGroup>();
        // The fade runs from this value to 1 - from: 0 to 1 when showing, 1 to 0 when hiding.
        const float from = isShow ? 0.0f : 1.0f;
        group->alpha = from;
        engine::Ref<engine::ui::CanvasGroup> g(group);
        auto fade = engine::Tweens::To<float>([g] { return g ? g->alpha : 0.0f; },
                                              [g](float a) {
                                                  if (g) g->alpha = a;
                                              },
                                              1.0f - from, time);
        fade->SetEase(ease);
        sequence->Append(fade);
    } else if (effect == EffectType::SLIDE_RIGHT_LEFT) {
        auto* rect = GetComponent<engine::ui::RectTransform>();
        if (rect) {
            // Centred on the parent with the size it has now, so x is measured from the middle.
            const engine::Rect area = rect->rect();
            // Taken before the anchors change: with stretched anchors sizeDelta is relative to the
            // parent, and once both anchors meet at the centre it is the size itself.
            const engine::Vector2 size{area.width, area.height};
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->set_sizeDelta(size);
            const float width = size.x;
            engine::Vector2 pos = rect->anchoredPosition();
            // With a width of 1080, showing slides x from 1080 to 0 and hiding from 0 to -1080; y
            // is kept.
            pos.x = isShow ? width : 0.0f;
            rect->set_anchoredPosition(pos);
            engine::Ref<engine::ui::RectTransform> r(rect);
            auto slide =
                engine::Tweens::To<float>([r] { return r ? r->anchoredPosition().x : 0.0f; },
                                          [r](float x) {
                                              if (!r) return;
                                              engine::Vector2 p = r->anchoredPosition();
                                              p.x = x;
                                              r->set_anchoredPosition(p);
                                          },
                                          isShow ? 0.0f : -width, time);
            slide->SetEase(ease);
            sequence->Append(slide);
        }
    }
    sequence->OnComplete(finish);
}

}  // namespace Kavro
