// Scrolling: bounds, clamping, dragging, inertia, wheel and normalised positions.
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace engine::ui {

namespace {
// Moves the content rectangle under the viewport and keeps it within its limits. Bounds measures
// both rectangles in the viewport's space, and CalculateOffset and the normalised positions are
// worked out from that. Drags, the wheel, KeepInView and the glide propose an anchored position
// and hand it to SetContentPosition, which respects locked axes and notifies listeners. LateUpdate
// measures speed while a drag lasts and spends it afterwards. A scroll to the top is kept pending
// until OnLayoutSettled, because sizes may still change before then.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Get(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    RectTransform* v = viewport.get();
    return v ? v : rectTransform();
}

bool ScrollRect::Bounds(Rect& view, Rect& c) const {
    RectTransform* vt = View();
    RectTransform* ct = content.get();
    if (!vt || !ct) return false;
    view = vt->rect();
    const Vector2 pivot = ct->pivot();
    const Vector3 scale = ct->localScale();
    // For a direct child the rectangle is computed from its placement in the current view; other
    // content goes through world corners, which takes in the transforms in between.
    if (ct->parentRect() == vt) {
        const RectTransform::Placement p = ct->PlaceIn(view);
        c = {p.localPosition.x - pivot.x * p.size.x * scale.x,
             p.localPosition.y - pivot.y * p.size.y * scale.y, p.size.x * scale.x,
             p.size.y * scale.y};
    } else {
        const auto corners = ct->GetWorldCorners();
        const Vector2 lo = vt->WorldToLocal(corners[0]), hi = vt->WorldToLocal(corners[2]);
        c = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // Content smaller than the view fills it from its pivot side.
    for (int a = 0; a < 2; ++a) {
        // A 300 high content in a 500 high view with pivot y 1 has an excess of 200: its bottom
        // drops by 200 and its top stays put.
        const float excess = (a == 0 ? view.width - c.width : view.height - c.height);
        if (excess <= 0) continue;
        const float pv = Get(pivot, a);
        if (a == 0) {
            c.x -= excess * pv;
            c.width = view.width;
        } else {
            c.y -= excess * pv;
            c.height = view.height;
        }
    }
    return true;
}

// Returns the correction to add once the content has moved by delta, so that no gap opens. With
// the view and the content both starting at 0, a delta of 50 leaves a gap of 50 and gives -50.
// Bounds has already widened the content to at least the view, so only one end can gap per axis.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, c;
    if (!Bounds(view, c)) return offset;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        const float mn = Get(c.min(), a) + Get(delta, a), mx = Get(c.max(), a) + Get(delta, a);
        if (Get(view.max(), a) > mx)
            At(offset, a) = Get(view.max(), a) - mx;
        else if (Get(view.min(), a) < mn)
            At(offset, a) = Get(view.min(), a) - mn;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* ct = content.get();
    if (!ct) return;
    const Vector2 cur = ct->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Listeners hear only of real changes; a drag pushing against a clamped end stops here.
    if (p == cur) return;
    ct->set_anchoredPosition(p);
    onValueChanged.Invoke(Vector2{horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

// The share of the hidden length lying before the view's lower edge: content 800 long in a view of
// 500 hides 300, and a content start 150 below the view's gives 0.5.
float ScrollRect::NormalizedPosition(int axis) const {
    Rect view, c;
    if (!Bounds(view, c)) return 0;
    const float hidden = (axis == 0 ? c.width - view.width : c.height - view.height);
    const float viewMin = Get(view.min(), axis), contentMin = Get(c.min(), axis);
    // Nothing is hidden when the content fits, so this also avoids dividing by zero.
    if (hidden <= 0.001f) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

// The inverse of NormalizedPosition: with 300 hidden, a value of 1 puts the content's start 300
// before the view's, which lines up their far ends. The value is used as given, without clamping,
// and locked axes are not consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Rect view, c;
    RectTransform* ct = content.get();
    if (!ct || !Bounds(view, c)) return;
    const float hidden = (axis == 0 ? c.width - view.width : c.height - view.height);
    const float target = Get(view.min(), axis) - value * hidden;
    const float delta = target - Get(c.min(), axis);
    if (std::fabs(delta) <= 0.001f) return;
    Vector2 p = ct->anchoredPosition();
    At(p, axis) += delta;
    ct->set_anchoredPosition(p);
    onValueChanged.Invoke(Vector2{horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::ScrollToTop() {
    // Leftover speed would carry the content away from the top in the next LateUpdate.
    StopMovement();
    set_verticalNormalizedPosition(1);
    m_PendingVertical = 1.0f;
}

void ScrollRect::KeepInView(const RectTransform& target) {
    RectTransform* vt = View();
    if (!vt || !content) return;
    const Rect view = vt->rect();
    const auto corners = target.GetWorldCorners();
    const Vector2 lo = vt->WorldToLocal(corners[0]), hi = vt->WorldToLocal(corners[2]);
    Vector2 shift;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        // The target's centre keeps a quarter of the view from either edge, so that the next
        // item along is at least half in sight and can take the focus in turn.
        const float size = a == 0 ? view.width : view.height;
        // In a view from 0 to 400 the centre must lie between 100 and 300; a target centred at 50
        // shifts the content by 50.
        const float centre = (Get(lo, a) + Get(hi, a)) * 0.5f;
        const float low = Get(view.min(), a) + size * 0.25f,
                    high = Get(view.max(), a) - size * 0.25f;
        if (centre < low)
            At(shift, a) = low - centre;
        else if (centre > high)
            At(shift, a) = high - centre;
    }
    if (shift.sqrMagnitude() <= 0) return;
    StopMovement();
    Vector2 p = content->anchoredPosition() + shift;
    // Near the ends of the content the full shift would open a gap, so the clamp trims it and the
    // target may stay nearer the edge.
    if (movementType != MovementType::Unrestricted)
        p += CalculateOffset(p - content->anchoredPosition());
    SetContentPosition(p);
}

void ScrollRect::OnLayoutSettled() {
    // Applied once and then dropped, so later layouts leave the player's position alone.
    if (m_PendingVertical) {
        set_verticalNormalizedPosition(*m_PendingVertical);
        m_PendingVertical.reset();
    }
    if (movementType == MovementType::Clamped && content) {
        // The content or the view may have changed size, leaving a gap even though nobody
        // scrolled.
        const Vector2 offset = CalculateOffset({});
        if (offset.sqrMagnitude() > 0) SetContentPosition(content->anchoredPosition() + offset);
    }
}

Vector2 ScrollRect::PointerInView(Vector2 screen) const {
    RectTransform* vt = View();
    return Vector2(vt->cachedWorldInverse().MultiplyPoint3x4(Vector3(screen)));
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content || !View()) return;
    // A pending scroll to the top would otherwise pull the content away from the finger.
    m_PendingVertical.reset();
    // From where the finger went down: the content follows it without losing the threshold.
    m_PointerStart = PointerInView(e.pressPosition);
    m_ContentStart = content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_Dragging || !content) return;
    // Measured from the start of the drag rather than added up per event, so movement lost to
    // clamping does not build up and the content stays tied to the finger.
    Vector2 p = m_ContentStart + (PointerInView(e.position) - m_PointerStart);
    if (movementType == MovementType::Clamped)
        p += CalculateOffset(p - content->anchoredPosition());
    SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The speed is left as it is: LateUpdate turns it into the glide.
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    m_PendingVertical.reset();
    Vector2 d = e.scrollDelta;
    if (vertical && !horizontal) {
        // A view with one axis takes the stronger wheel component, so a vertical view turns (3, 1)
        // into (0, 3).
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    // A wheel turned up (positive) reveals what lies above: the content moves down.
    Vector2 p = content->anchoredPosition() - d * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        p += CalculateOffset(p - content->anchoredPosition());
    StopMovement();
    SetContentPosition(p);
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {};
    // Without this the first drag frame after enabling again would measure speed from an outdated
    // position.
    m_HasPrev = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* ct = content.get();
    if (!ct) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 pos = ct->anchoredPosition();
    if (dt > 0) {
        if (m_Dragging && inertia) {
            if (m_HasPrev) {
                const Vector2 v = (pos - m_PrevPosition) / dt;
                // Blends towards the latest speed to even out jitter: a frame of 0.02 s moves a
                // fifth of the way, and one of 0.1 s or more replaces the old speed.
                m_Velocity = Vector2::LerpUnclamped(m_Velocity, v, Mathf::Clamp01(dt * 10));
            }
        } else if (!m_Dragging && m_Velocity.sqrMagnitude() > 0) {
            Vector2 p = pos;
            for (int a = 0; a < 2; ++a) {
                float& v = At(m_Velocity, a);
                if (!inertia) v = 0;
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // two half steps multiply to the same factor as one whole step.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(p, a) += v * dt;
            }
            if (movementType == MovementType::Clamped) {
                const Vector2 offset = CalculateOffset(p - pos);
                // An axis that reached its end loses its speed, while the other can go on gliding.
                if (offset.x != 0) m_Velocity.x = 0;
                if (offset.y != 0) m_Velocity.y = 0;
                p += offset;
            }
            SetContentPosition(p);
        }
    }
    // Read back after the move, because clamping, locked axes or a listener may have changed the
    // result.
    m_PrevPosition = ct->anchoredPosition();
    m_HasPrev = true;
}

}  // namespace engine::ui
