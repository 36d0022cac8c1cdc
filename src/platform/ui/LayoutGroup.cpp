// Alignment and child placement shared by the layout groups.
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// Turns padding and alignment into the offset where a group's content starts, and pins children at
// offsets from the parent's left or top edge.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on TextAnchor's order, three per row: MiddleRight is 5, giving 1 across and 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(const LayoutContext& ctx, int axis,
                               float requiredWithoutPadding) const {
    const float required =
        requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    // Size 200, padding 10 and 10, content 100: 80 is spare, so centred content starts at 50.
    const float surplus = ctx.size(axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    const Vector2 sd = child->sizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? sd.x : sd.y);
}

}  // namespace engine::ui
