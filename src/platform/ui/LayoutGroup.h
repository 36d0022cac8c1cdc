// The base of the layout groups: padding and child alignment, and the two steps the layout
// pass calls on each axis (sizes asked of the parent, then the children placed).
#pragma once

#include "platform/ui/LayoutNode.h"
#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public UIBehaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Axis 0 is horizontal, 1 vertical; the horizontal steps run before the vertical ones.
    virtual void CalculateLayoutInput(int axis, LayoutContext& ctx) = 0;
    virtual void SetLayout(int axis, LayoutContext& ctx) = 0;

protected:
    // 0 for left or top, 0.5 for centre, 1 for right or bottom.
    float AlignmentOnAxis(int axis) const;
    float StartOffset(const LayoutContext& ctx, int axis, float requiredWithoutPadding) const;
    // Places a child `pos` from the left or top edge; with a size, sizes it too.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
};

}  // namespace engine::ui
