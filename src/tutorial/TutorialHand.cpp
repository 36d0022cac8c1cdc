// Keeping a hand's fingertip on its target, turning it over near the bottom, and its bob.
#include "tutorial/TutorialHand.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Kavro {

namespace {

// Turns a target into a place for the hand in two steps: TargetPoint gives a point on the
// reference screen, and ScreenToCanvas carries it into the canvas's own space. Follow chains the
// two and, when either fails, leaves the hand where it was. It runs at once from both PointAt
// overloads and again in LateUpdate. The flip and the bob are written to art and not to this
// object, so they never disturb the tracked fingertip.
engine::ui::RectTransform* CanvasRoot(engine::ui::RectTransform* rect) {
    while (rect && rect->parentRect()) rect = rect->parentRect();
    return rect;
}

}  // namespace

void TutorialHand::PointAt(engine::ui::RectTransform* target) {
    m_UiTarget = target;
    m_WorldTarget = nullptr;
    m_Camera = nullptr;
    Follow();
}

// Each overload clears the other kind of target, because HasTarget and TargetPoint look at
// m_UiTarget first and a leftover one would win.
void TutorialHand::PointAt(engine::GameObject* target, engine::Camera* camera) {
    m_UiTarget = nullptr;
    m_WorldTarget = target;
    m_Camera = camera;
    Follow();
}

// Drops the targets only: the hand keeps its last place and a running bob goes on until StopBob.
void TutorialHand::Forget() {
    m_UiTarget = nullptr;
    m_WorldTarget = nullptr;
    m_Camera = nullptr;
}

bool TutorialHand::HasTarget() const {
    if (m_UiTarget) return m_UiTarget->gameObject()->activeInHierarchy();
    return m_WorldTarget && m_Camera && m_WorldTarget->activeInHierarchy();
}

bool TutorialHand::TargetPoint(engine::Vector2& screen) const {
    if (!HasTarget()) return false;
    if (m_UiTarget) {
        // The rectangle's centre is used because its local origin is the pivot, which need not be
        // the middle.
        const engine::Vector2 c = m_UiTarget->cachedRect.center();
        const engine::Vector3 p = m_UiTarget->cachedWorld().MultiplyPoint3x4({c.x, c.y, 0});
        screen = {p.x, p.y};
        return true;
    }
    engine::Vector3 world = m_WorldTarget->transform()->position();
    if (const auto* box = m_WorldTarget->GetComponent<engine::BoxCollider>()) {
        const engine::Bounds b = box->bounds();
        world = {b.center.x, b.center.y + b.extents.y, b.center.z};
    }
    const engine::Vector3 p = m_Camera->WorldToScreenPoint(world);
    // A depth of zero or less is not in front of the camera, so its x and y would be meaningless.
    if (p.z <= 0) return false;
    screen = {p.x, p.y};
    return true;
}

void TutorialHand::LateUpdate() {
    Follow();
}

bool TutorialHand::ScreenToCanvas(engine::ui::RectTransform* anyRect, engine::Vector2 screen,
                                  engine::Vector2& local, engine::Rect& area) {
    engine::ui::RectTransform* root = CanvasRoot(anyRect);
    // A rectangle that is its own root has no parent, hence no canvas to measure against.
    if (!root || root == anyRect) return false;
    const engine::Vector3 p = root->cachedWorldInverse().MultiplyPoint3x4({screen.x, screen.y, 0});
    local = {p.x, p.y};
    area = root->cachedRect;
    return true;
}

void TutorialHand::Follow() {
    auto* self = GetComponent<engine::ui::RectTransform>();
    engine::Vector2 screen, local;
    engine::Rect area;
    if (!self || !TargetPoint(screen) || !ScreenToCanvas(self, screen, local, area)) return;
    // To this anchor's place in a parent that spans the canvas.
    const engine::Vector2 anchor{area.x + self->anchorMin().x * area.width,
                                 area.y + self->anchorMin().y * area.height};
    // For a canvas from x = -500 with width 1000 and anchorMin.x 0.5, the anchor is at 0, so local
    // x 120 is wanted as 120; with anchorMin.x 0 it is wanted as 620.
    const engine::Vector2 wanted{local.x - anchor.x, local.y - anchor.y};
    const engine::Vector2 now = self->anchoredPosition();
    // Written only when it moved, so that a still hand asks for no redraw.
    if (std::fabs(now.x - wanted.x) > 0.01f || std::fabs(now.y - wanted.y) > 0.01f)
        self->set_anchoredPosition(wanted);
    const bool turnOver = screen.y < kTurnOverBelow * engine::Screen::kReferenceHeight;
    // Near a side the hand reaches in from the other side, whichever hand it is.
    const float width = engine::Screen::kReferenceWidth;
    const bool mirror = screen.x < kSideShare * width            ? false
                        : screen.x > (1.0f - kSideShare) * width ? true
                                                                 : mirrored;
    // The scale is rewritten only when a flip changes, since a rewrite also restarts the bob,
    // which would then never leave its start.
    if (art && (turnOver != m_TurnedOver || art->localScale().x != (mirror ? -1.0f : 1.0f))) {
        m_TurnedOver = turnOver;
        art->set_localScale({mirror ? -1.0f : 1.0f, turnOver ? -1.0f : 1.0f, 1.0f});
        if (m_Bobbing) StartBob();
    }
}

void TutorialHand::StartBob() {
    if (!art) return;
    // Must come before the flag is set, as StopBob clears it; it also returns the picture to zero,
    // where the swing begins.
    StopBob();
    m_Bobbing = true;
    engine::ui::RectTransform* rect = art.get();
    // Away from what it points at: down for a hand from below, up for one from above.
    const float away = m_TurnedOver ? kBobDistance : -kBobDistance;
    // Endless loops there and back, one full swing taking twice kBobSeconds. The target set here
    // is what StopBob kills by.
    engine::Tweens::To<engine::Vector2>(
        [rect] { return rect->anchoredPosition(); },
        [rect](engine::Vector2 v) { rect->set_anchoredPosition(v); }, {0.0f, away}, kBobSeconds)
        ->SetTarget(rect->transform())
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialHand::StopBob() {
    m_Bobbing = false;
    if (!art) return;
    engine::Tweens::Kill(art->transform());
    art->set_anchoredPosition({0.0f, 0.0f});
}

}  // namespace Kavro
