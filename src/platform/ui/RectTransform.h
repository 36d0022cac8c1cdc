// The rectangle of a UI object, placed relative to its parent's rectangle by anchors, a pivot,
// an anchored position and a size delta.
//
// It lives beside the object's Transform (which stays the first component) and drives it: the
// Transform's local position is where the pivot lands in the parent's rectangle, while local
// rotation and scale are the Transform's own. A move made through the Transform (a tween of
// localPosition, say) is folded back into the anchored position, so both views agree.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class AspectRatioFitter;
class SafeArea;
class ScrollRect;
class Selectable;
class InputField;
class UIBehaviour;

// The UI components found on one object, looked up once and again whenever the object's
// component list changes.
struct UIRoles {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    ContentSizeFitter* sizeFitter = nullptr;
    AspectRatioFitter* aspectFitter = nullptr;
    SafeArea* safeArea = nullptr;
    ScrollRect* scrollRect = nullptr;
    UIBehaviour* mask = nullptr;  // a Mask or a RectMask2D
    std::vector<Selectable*> selectables;
};

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    Vector2 anchorMin() const { return m_AnchorMin; }
    void set_anchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_AnchorMax; }
    void set_anchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_Pivot; }
    void set_pivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void set_sizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one parent edge, `inset` away from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in this object's own space, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 localScale() const;
    void set_localScale(Vector3 s);
    Quaternion localRotation() const;
    void set_localRotation(Quaternion q);
    Vector3 localEulerAngles() const;
    void set_localEulerAngles(Vector3 e);

    // A world (screen) point in this rectangle's space, x and y.
    Vector2 WorldToLocal(Vector3 world) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The parent's RectTransform, or null at the top of a UI tree.
    RectTransform* parentRect() const;

    // Where the pivot lands and how big the rectangle is, inside a parent rectangle.
    struct Placement {
        Vector2 localPosition;
        Vector2 size;
    };
    Placement PlaceIn(const Rect& parentRect) const;
    static Rect LocalRect(Vector2 size, Vector2 pivot) {
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }

    // Used by the canvas pass.
    const UIRoles& roles();
    void InvalidateRoles() { m_RolesCount = static_cast<size_t>(-1); }
    // Writes the local position for a placement in `parentRect`, first adopting any move made
    // through the Transform since the last write.
    void ApplyPlacement(const Rect& parentRect);
    // While the canvas pass runs, setters leave the Transform alone: the pass places every
    // object once its layout is settled.
    static inline bool s_DeferWrites = false;
    // Matrices and rectangle of the last canvas pass.
    const Matrix4x4& cachedWorld() const { return m_World; }
    // Worked out on first use: most rectangles are never hit-tested.
    const Matrix4x4& cachedWorldInverse() {
        if (!m_InverseValid) {
            m_Inverse = m_World.inverse();
            m_InverseValid = true;
        }
        return m_Inverse;
    }
    void SetCachedWorld(const Matrix4x4& m) {
        m_World = m;
        m_InverseValid = false;
    }
    Rect cachedRect;

private:
    Rect ParentRectNow() const;
    void AdoptTransformMove();
    void WritePosition();
    // A change of anchors, pivot or size, after any move made through the Transform.
    template <typename F>
    void Edit(F&& change) {
        AdoptTransformMove();
        change();
        WritePosition();
    }

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100, 100};
    Vector3 m_Written;
    bool m_HasWritten = false;
    Matrix4x4 m_World;
    Matrix4x4 m_Inverse;
    bool m_InverseValid = false;
    UIRoles m_Roles;
    size_t m_RolesCount = static_cast<size_t>(-1);
};

}  // namespace engine::ui
