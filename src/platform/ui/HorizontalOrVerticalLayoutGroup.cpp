// Row and column layout.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

// Measures and places children along one axis at a time, as a row or a column. ChildSizes gives
// each child's minimum, preferred and flexible size to both passes, so they agree. Along the
// group's direction the sizes add up; across it the largest child decides. SetLayout reads the
// totals reported by CalculateLayoutInput, so measuring an axis has to come before placing it.
void HorizontalOrVerticalLayoutGroup::ChildSizes(const LayoutContext& ctx, int i, int axis,
                                                 float& min, float& preferred,
                                                 float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        // A child whose size the group doesn't control keeps its own, so minimum and preferred are
        // equal and it can't shrink.
        const Vector2 sd = ctx.child(i)->sizeDelta();
        min = axis == 0 ? sd.x : sd.y;
        preferred = min;
        flexible = 0;
    } else {
        min = ctx.childMin(i, axis);
        preferred = ctx.childPreferred(i, axis);
        flexible = ctx.childFlexible(i, axis);
    }
    // Forced expansion gives a child a weight of at least 1, but keeps a larger weight of its own.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis, LayoutContext& ctx) {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // True when the axis is at right angles to the group's direction: the width of a column or the
    // height of a row.
    const bool across = m_Vertical != (axis == 1);
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    for (int i = 0; i < ctx.childCount(); ++i) {
        float mn, pr, fx;
        ChildSizes(ctx, i, axis, mn, pr, fx);
        if (across) {
            totalMin = std::max(mn + pad, totalMin);
            totalPref = std::max(pr + pad, totalPref);
            totalFlex = std::max(fx, totalFlex);
        } else {
            totalMin += mn + spacing;
            totalPref += pr + spacing;
            totalFlex += fx;
        }
    }
    if (!across && ctx.childCount() > 0) {
        // The loop added a gap after every child, one too many: children of 50, 50 and 50 with
        // spacing 10 and padding 20 come to 200, then 190.
        totalMin -= spacing;
        totalPref -= spacing;
    }
    ctx.SetInput(axis, totalMin, std::max(totalMin, totalPref), totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis, LayoutContext& ctx) {
    const float size = ctx.size(axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float align = AlignmentOnAxis(axis);
    const bool across = m_Vertical != (axis == 1);
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const int n = ctx.childCount();
    auto at = [&](int k) { return reverseArrangement ? n - 1 - k : k; };

    if (across) {
        const float inner = size - pad;
        for (int k = 0; k < n; ++k) {
            const int i = at(k);
            float mn, pr, fx;
            ChildSizes(ctx, i, axis, mn, pr, fx);
            // With no flexible weight a child stops at its preferred size: 100 inside the padding,
            // minimum 20 and preferred 60 give 60.
            const float required = std::clamp(inner, mn, fx > 0 ? size : std::max(mn, pr));
            const float start = StartOffset(ctx, axis, required);
            if (control) {
                SetChildAlongAxis(ctx.child(i), axis, start, required);
            } else {
                const Vector2 sd = ctx.child(i)->sizeDelta();
                SetChildAlongAxis(ctx.child(i), axis,
                                  start + (required - (axis == 0 ? sd.x : sd.y)) * align);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    const float surplus = size - ctx.totalPreferred(axis);
    if (surplus > 0) {
        if (ctx.totalFlexible(axis) == 0)
            pos = StartOffset(ctx, axis, ctx.totalPreferred(axis) - pad);
        else if (ctx.totalFlexible(axis) > 0)
            flexMultiplier = surplus / ctx.totalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Below the preferred total, children shrink together: size 150 between totals of 100 and 200
    // gives 0.5, so a child of 40 to 80 gets 60. Equal totals skip the division by zero.
    if (ctx.totalMin(axis) != ctx.totalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - ctx.totalMin(axis)) /
                                    (ctx.totalPreferred(axis) - ctx.totalMin(axis)));
    for (int k = 0; k < n; ++k) {
        const int i = at(k);
        float mn, pr, fx;
        ChildSizes(ctx, i, axis, mn, pr, fx);
        float childSize =
            Mathf::LerpUnclamped(mn, std::max(mn, pr), minMaxLerp) + fx * flexMultiplier;
        if (control) {
            SetChildAlongAxis(ctx.child(i), axis, pos, childSize);
        } else {
            const Vector2 sd = ctx.child(i)->sizeDelta();
            // The child keeps its size and is aligned inside its slot.
            SetChildAlongAxis(ctx.child(i), axis,
                              pos + (childSize - (axis == 0 ? sd.x : sd.y)) * align);
        }
        // Advances by the slot, not by the child's own size.
        pos += childSize + spacing;
    }
}

}  // namespace engine::ui
