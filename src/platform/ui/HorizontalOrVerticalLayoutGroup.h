// Lays children out in a row or a column: spacing, whether the group sets the children's
// sizes, and whether children stretch to share the space left over.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    void CalculateLayoutInput(int axis, LayoutContext& ctx) override;
    void SetLayout(int axis, LayoutContext& ctx) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    void ChildSizes(const LayoutContext& ctx, int i, int axis, float& min, float& preferred,
                    float& flexible) const;
    bool m_Vertical;
};

}  // namespace engine::ui
