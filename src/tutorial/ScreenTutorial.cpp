// The overlay's buttons, and how its elements grow in and shrink away.
#include "tutorial/ScreenTutorial.h"

#include <algorithm>

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "platform/input/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialHand.h"
#include "ui/SoundController.h"

namespace Kavro {

namespace {

// Show, hide and switch-off each pick the transform here, so a Kill in one reaches the tween
// another started. A hand without children is scaled as a whole.
engine::Transform* ScaledPart(engine::GameObject* element, bool isHand) {
    engine::Transform* t = element->transform();
    if (isHand && !t->children().empty()) return t->children().front()->transform();
    return t;
}

}  // namespace

void ScreenTutorial::Awake() {
    engine::Ref<ScreenTutorial> self(this);
    auto press = [self](std::string_view event) {
        // The handler holds a Ref and tests it on each press, because the press comes long after
        // Awake has returned.
        if (!self) return;
        if (auto* sound = self->SoundController()) sound->PlaySound("Audio.CLICK_BUTTON");
        // TutorialSpecialTile waits for this event, so the controller closes the popup and the
        // button itself hides nothing.
        EventController::RaiseEvent(event, EventParam());
    };
    SetEvent(continueWoodenTileBtn.get(),
             [press] { press(EventList::Tutorial::COMPLETE_TUTORIAL_WOODEN_TILE); });
    SetEvent(continueBreadTile.get(),
             [press] { press(EventList::Tutorial::COMPLETE_TUTORIAL_BREAD_TILE); });
}

bool ScreenTutorial::IsPanelOnScreen(const engine::GameObject* panel) const {
    // A hidden panel stays active for the 0.4 seconds it takes to shrink, so being active alone
    // does not count as on screen.
    return panel && panel->activeInHierarchy() && !IsLeaving(panel);
}

bool ScreenTutorial::IsLeaving(const engine::GameObject* element) const {
    return std::any_of(m_Leaving.begin(), m_Leaving.end(),
                       [element](const auto& e) { return e.get() == element; });
}

void ScreenTutorial::SetLeaving(engine::GameObject* element, bool leaving) {
    // Removing the element before adding it keeps at most one entry per element; entries whose
    // object is gone are dropped in the same pass.
    std::erase_if(m_Leaving, [element](const auto& e) { return !e || e.get() == element; });
    if (leaving) m_Leaving.emplace_back(element);
}

void ScreenTutorial::PlacePanel(engine::GameObject* panel, engine::Vector2 target) {
    auto* rect = panel ? panel->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // A point in the lower half sends the panel to the top; a point exactly at half height sends
    // it to the bottom.
    const bool atTop = target.y < 0.5f * engine::Screen::kReferenceHeight;
    const float edge = atTop ? 1.0f : 0.0f;
    rect->SetAnchors({0.5f, edge}, {0.5f, edge});
    // With the pivot on the anchored edge, the offset is measured from the panel's own edge: at
    // the top, its upper edge lies 370 below the screen's.
    rect->set_pivot({0.5f, edge});
    rect->set_anchoredPosition({0.0f, atTop ? -kPanelBelowTop : kPanelAboveBottom});
    engine::GameObject* tail = nullptr;
    for (const auto& child : panel->transform()->children())
        if (child->name() == "Tail") tail = &*child;
    auto* tailRect = tail ? tail->GetComponent<engine::ui::RectTransform>() : nullptr;
    // A panel without a tail is still placed; only the steps below are skipped.
    if (!tailRect) return;
    // The tail sticks out of the edge that faces the point, under it where the panel reaches.
    engine::Vector2 local;
    engine::Rect area;
    float x = 0.0f;
    if (TutorialHand::ScreenToCanvas(rect, target, local, area)) x = local.x - area.center().x;
    // Keeps the tail's centre one tail width inside each side: a panel 600 wide with a tail 60
    // wide gives a range of -240 to 240. The panel must be at least twice as wide as its tail,
    // since std::clamp needs its bounds in order.
    const float half = rect->sizeDelta().x * 0.5f - tailRect->sizeDelta().x;
    x = std::clamp(x, -half, half);
    const float overlap = 6.0f;
    // A tail 40 high gets its centre 14 outside the edge, so 6 of its height still overlaps the
    // panel and no gap shows.
    const float out = tailRect->sizeDelta().y * 0.5f - overlap;
    tailRect->SetAnchors({0.5f, 1.0f - edge}, {0.5f, 1.0f - edge});
    tailRect->set_pivot({0.5f, 0.5f});
    tailRect->set_anchoredPosition({x, atTop ? -out : out});
    tailRect->set_localEulerAngles({0.0f, 0.0f, atTop ? 180.0f : 0.0f});
}

void ScreenTutorial::ShowElement(engine::GameObject* element, bool isHand) {
    if (!element) return;
    SetLeaving(element, false);
    element->SetActive(true);
    engine::Transform* t = ScaledPart(element, isHand);
    // An unfinished hide must not run on to its end, where it would switch off the element being
    // shown.
    engine::Tweens::Kill(t);
    t->set_localScale(engine::Vector3::zero());
    engine::TransformTweens::Scale(t, engine::Vector3::one(), kShowSeconds)
        ->SetEase(engine::Ease::OutBack);
    if (isHand)
        if (auto* hand = element->GetComponent<TutorialHand>()) hand->StartBob();
}

void ScreenTutorial::HideElement(engine::GameObject* element, bool isHand) {
    // A second hide during the shrink returns here, so it neither restarts the tween nor adds
    // another completion.
    if (!element || !element->activeSelf() || IsLeaving(element)) return;
    SetLeaving(element, true);
    engine::Transform* t = ScaledPart(element, isHand);
    engine::Tweens::Kill(t);
    t->set_localScale(engine::Vector3::one());
    engine::Ref<ScreenTutorial> self(this);
    engine::Ref<engine::GameObject> ref(element);
    engine::TransformTweens::Scale(t, engine::Vector3::zero(), kShowSeconds)
        ->SetEase(engine::Ease::InBack)
        .OnComplete([self, ref, isHand] {
            // The tween is ending by itself here, so TurnOff is told not to kill it.
            if (self && ref) self->TurnOff(ref.get(), isHand, false);
        });
}

void ScreenTutorial::SwitchOff(engine::GameObject* element, bool isHand) {
    TurnOff(element, isHand, true);
}

void ScreenTutorial::TurnOff(engine::GameObject* element, bool isHand, bool stopTweens) {
    if (!element) return;
    SetLeaving(element, false);
    engine::Transform* t = ScaledPart(element, isHand);
    if (stopTweens) engine::Tweens::Kill(t);
    // A tween cut short leaves any scale behind, so the element is put back to full size before it
    // goes off.
    t->set_localScale(engine::Vector3::one());
    if (isHand)
        if (auto* hand = element->GetComponent<TutorialHand>()) {
            hand->StopBob();
            // The target is dropped along with the bob, so the hand has to be pointed again before
            // its next show.
            hand->Forget();
        }
    element->SetActive(false);
}

}  // namespace Kavro
