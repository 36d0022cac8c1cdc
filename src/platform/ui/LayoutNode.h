// One object of a canvas as the layout pass sees it: its place in the flattened tree and the
// sizes it asks of its parent on each axis.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Rect.h"

namespace engine::ui {

class RectTransform;

struct LayoutNode {
    RectTransform* rt = nullptr;
    int parent = -1;
    int end = 0;  // one past the last descendant, in pre-order
    std::array<float, 2> min{};
    std::array<float, 2> preferred{};
    std::array<float, 2> flexible{};
    Rect rect;  // in its own space, relative to the pivot
    bool ignoreLayout = false;
};

// What a layout group sees: its own rectangle and the children it arranges.
class LayoutContext {
public:
    LayoutContext(std::vector<LayoutNode>& nodes, int self, const std::vector<int>& children)
        : m_Nodes(nodes), m_Self(self), m_Children(children) {}

    int childCount() const { return static_cast<int>(m_Children.size()); }
    RectTransform* child(int i) const { return node(i).rt; }
    float childMin(int i, int axis) const { return node(i).min[axis]; }
    float childPreferred(int i, int axis) const {
        const LayoutNode& n = node(i);
        return n.preferred[axis] > n.min[axis] ? n.preferred[axis] : n.min[axis];
    }
    float childFlexible(int i, int axis) const { return node(i).flexible[axis]; }
    float size(int axis) const { return axis == 0 ? self().rect.width : self().rect.height; }
    float totalMin(int axis) const { return self().min[axis]; }
    float totalPreferred(int axis) const { return self().preferred[axis]; }
    float totalFlexible(int axis) const { return self().flexible[axis]; }
    void SetInput(int axis, float min, float preferred, float flexible) {
        LayoutNode& s = m_Nodes[static_cast<size_t>(m_Self)];
        s.min[axis] = min;
        s.preferred[axis] = preferred;
        s.flexible[axis] = flexible;
    }

private:
    const LayoutNode& node(int i) const {
        return m_Nodes[static_cast<size_t>(m_Children[static_cast<size_t>(i)])];
    }
    const LayoutNode& self() const { return m_Nodes[static_cast<size_t>(m_Self)]; }
    std::vector<LayoutNode>& m_Nodes;
    int m_Self;
    const std::vector<int>& m_Children;
};

}  // namespace engine::ui
