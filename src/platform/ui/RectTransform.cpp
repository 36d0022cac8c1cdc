// Anchor and pivot arithmetic, and keeping the Transform in step with it.
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

namespace {
// Keeps anchors, pivot, anchored position and size delta as the source of the rectangle, and
// writes the spot where the pivot lands to the Transform's local position. m_Written remembers the
// last position written, so a difference from it means that someone moved the Transform directly.
// Setters that change the rectangle adopt such a move first, except set_anchoredPosition, which
// overrides it; they then call WritePosition, which does nothing while s_DeferWrites is on. In
// that case ApplyPlacement has to be called later for the Transform to catch up.
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
// Returns a reference, so code that works on either axis can assign through it.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

// A parent from x = -200, 400 wide, with anchors 0 and 1, pivot 0.5, position 0 and size delta -20
// gives local x 0 and width 380. When both anchors coincide, the size is the size delta alone.
RectTransform::Placement RectTransform::PlaceIn(const Rect& parent) const {
    const Vector2 pmin = parent.min();
    const Vector2 psize{parent.width, parent.height};
    const Vector2 lo = pmin + Vector2::Scale(psize, m_AnchorMin);
    const Vector2 hi = pmin + Vector2::Scale(psize, m_AnchorMax);
    return {Lerp(lo, hi, m_Pivot) + m_AnchoredPosition, hi - lo + m_SizeDelta};
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Without a parent rectangle this is empty at the origin, so anchors add nothing.
Rect RectTransform::ParentRectNow() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

// Worked out from the fields up through all parents on each call, so it is current even before a
// canvas pass, but costs more the deeper the object lies.
Rect RectTransform::rect() const {
    return LocalRect(PlaceIn(ParentRectNow()).size, m_Pivot);
}

void RectTransform::AdoptTransformMove() {
    // Before the first write there is nothing to compare with, so the Transform's position isn't
    // taken for a move.
    if (!m_HasWritten) return;
    const Vector3 cur = transform()->localPosition();
    if (cur.x != m_Written.x || cur.y != m_Written.y) {
        // Written at x = 10 and since moved to 25: the anchored position gains 15. Updating
        // m_Written then keeps the same move from being added twice.
        m_AnchoredPosition += Vector2{cur.x - m_Written.x, cur.y - m_Written.y};
        m_Written.x = cur.x;
        m_Written.y = cur.y;
    }
}

void RectTransform::WritePosition() {
    if (!s_DeferWrites) ApplyPlacement(ParentRectNow());
}

// Adopting must come before PlaceIn, or the write below would wipe out a move made through the
// Transform.
void RectTransform::ApplyPlacement(const Rect& parentRect) {
    AdoptTransformMove();
    const Placement p = PlaceIn(parentRect);
    const Vector3 cur = transform()->localPosition();
    // z belongs to the Transform and is carried over unchanged.
    m_Written = {p.localPosition.x, p.localPosition.y, cur.z};
    m_HasWritten = true;
    // An unchanged position isn't set again, but m_HasWritten is on either way, so later moves can
    // be told.
    if (!(cur.x == m_Written.x && cur.y == m_Written.y)) transform()->set_localPosition(m_Written);
}

// Includes a move not yet adopted, without storing it.
Vector2 RectTransform::anchoredPosition() const {
    if (!m_HasWritten) return m_AnchoredPosition;
    const Vector3 cur = transform()->localPosition();
    return m_AnchoredPosition + Vector2{cur.x - m_Written.x, cur.y - m_Written.y};
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    m_AnchoredPosition = v;
    m_HasWritten = false;  // this value wins over any move made through the Transform
    WritePosition();
}

void RectTransform::set_anchorMin(Vector2 v) {
    Edit([&] { m_AnchorMin = v; });
}
void RectTransform::set_anchorMax(Vector2 v) {
    Edit([&] { m_AnchorMax = v; });
}
// Sets both anchors in one edit, so no position is written with only one of them changed.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Edit([&] {
        m_AnchorMin = min;
        m_AnchorMax = max;
    });
}
// The anchored position stays, so the rectangle itself shifts: 100 wide with its anchors together,
// going from pivot 0 to 1 moves it 100 to the left.
void RectTransform::set_pivot(Vector2 v) {
    Edit([&] { m_Pivot = v; });
}
void RectTransform::set_sizeDelta(Vector2 v) {
    Edit([&] { m_SizeDelta = v; });
}

// The anchor span cancels out of the corner's distance from its anchor, so no parent rectangle is
// needed.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(m_SizeDelta, m_Pivot);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(m_SizeDelta, Vector2::one() - m_Pivot);
}
// The upper-right corner stays put. With pivot x 0.25, raising the left offset by 10 takes 10 off
// the width and moves the pivot by 7.5.
void RectTransform::set_offsetMin(Vector2 v) {
    AdoptTransformMove();
    const Vector2 d = v - offsetMin();
    m_SizeDelta -= d;
    m_AnchoredPosition += Vector2::Scale(d, Vector2::one() - m_Pivot);
    WritePosition();
}
// The lower-left corner stays put, so the pivot moves by only its own share of the change.
void RectTransform::set_offsetMax(Vector2 v) {
    AdoptTransformMove();
    const Vector2 d = v - offsetMax();
    m_SizeDelta += d;
    m_AnchoredPosition += Vector2::Scale(d, m_Pivot);
    WritePosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptTransformMove();
    const int a = static_cast<int>(axis);
    const Rect pr = ParentRectNow();
    const float psize = a == 0 ? pr.width : pr.height;
    Vector2 span = m_AnchorMax - m_AnchorMin;
    // The anchors already span part of the parent: for size 300 in a parent of 400 with anchors
    // 0.25 and 0.75, the delta is 100.
    At(m_SizeDelta, a) = size - psize * At(span, a);
    WritePosition();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    AdoptTransformMove();
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    At(m_AnchorMin, a) = anchor;
    At(m_AnchorMax, a) = anchor;
    At(m_SizeDelta, a) = size;
    const float pv = At(m_Pivot, a);
    // The position is that of the pivot, not the edge. Inset 10, size 100 and pivot 0.5 give 60
    // from the left edge and -60 from the right.
    At(m_AnchoredPosition, a) = end ? -inset - size * (1.0f - pv) : inset + size * pv;
    WritePosition();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y + r.height, 0}, Vector3{r.x + r.width, r.y, 0}};
}

// Uses the Transform's present matrix, not the one cached by the last canvas pass.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (auto& p : c) p = m.MultiplyPoint3x4(p);
    return c;
}

Vector3 RectTransform::localScale() const {
    return transform()->localScale();
}
void RectTransform::set_localScale(Vector3 s) {
    transform()->set_localScale(s);
}
Quaternion RectTransform::localRotation() const {
    return transform()->localRotation();
}
void RectTransform::set_localRotation(Quaternion q) {
    transform()->set_localRotation(q);
}
Vector3 RectTransform::localEulerAngles() const {
    return transform()->localEulerAngles();
}
void RectTransform::set_localEulerAngles(Vector3 e) {
    transform()->set_localEulerAngles(e);
}

Vector2 RectTransform::WorldToLocal(Vector3 world) const {
    return Vector2(transform()->InverseTransformPoint(world));
}

// Tested in the rectangle's own space, so a rotated one is hit by its true shape, not its screen
// bounds.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return rect().Contains(WorldToLocal(Vector3(screen)));
}

const UIRoles& RectTransform::roles() {
    const auto& comps = gameObject()->components();
    // The component count tells whether the cache still holds; InvalidateRoles sets it to a value
    // no list reaches, which forces a new search.
    if (comps.size() == m_RolesCount) return m_Roles;
    m_Roles = UIRoles{};
    for (const auto& c : comps) {
        Component* p = c.get();
        if (p->destroyPending()) continue;
        // In each single role the first match in component order wins. The tests aren't exclusive,
        // so one component can fill several roles.
        if (auto* x = dynamic_cast<Canvas*>(p); x && !m_Roles.canvas) m_Roles.canvas = x;
        if (auto* x = dynamic_cast<CanvasGroup*>(p); x && !m_Roles.group) m_Roles.group = x;
        if (auto* x = dynamic_cast<Graphic*>(p); x && !m_Roles.graphic) m_Roles.graphic = x;
        if (auto* x = dynamic_cast<LayoutGroup*>(p); x && !m_Roles.layoutGroup)
            m_Roles.layoutGroup = x;
        if (auto* x = dynamic_cast<LayoutElement*>(p); x && !m_Roles.layoutElement)
            m_Roles.layoutElement = x;
        if (auto* x = dynamic_cast<ContentSizeFitter*>(p); x && !m_Roles.sizeFitter)
            m_Roles.sizeFitter = x;
        if (auto* x = dynamic_cast<AspectRatioFitter*>(p); x && !m_Roles.aspectFitter)
            m_Roles.aspectFitter = x;
        if (auto* x = dynamic_cast<SafeArea*>(p); x && !m_Roles.safeArea) m_Roles.safeArea = x;
        if (auto* x = dynamic_cast<ScrollRect*>(p); x && !m_Roles.scrollRect)
            m_Roles.scrollRect = x;
        if (auto* x = dynamic_cast<Mask*>(p); x && !m_Roles.mask) m_Roles.mask = x;
        // Shares the slot with Mask: whichever of the two comes first on the object takes it.
        if (auto* x = dynamic_cast<RectMask2D*>(p); x && !m_Roles.mask) m_Roles.mask = x;
        if (auto* x = dynamic_cast<Selectable*>(p)) m_Roles.selectables.push_back(x);
    }
    m_RolesCount = comps.size();
    return m_Roles;
}

}  // namespace engine::ui
