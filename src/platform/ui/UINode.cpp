// The chained setters of a node.
#include "platform/ui/UINode.h"

#include "platform/ui/Graphic.h"

namespace engine::ui {

UINode UINode::Child(const std::string& path) const {
    // A missing object or an unmatched path ends in an empty node, whose setters must not be
    // called: they use the pointers unchecked. Test the node first.
    Transform* t = m_Go ? m_Go->transform()->Find(path) : nullptr;
    return UINode(t ? t->gameObject() : nullptr);
}

UINode& UINode::Anchor(AnchorPreset p) {
    // Indexed by the enum's value, so the order must match AnchorPreset: Right is 5 and gives {1,
    // 0.5}. Here y = 1 is the top.
    static constexpr Vector2 kPoint[9] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                          {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    const int i = static_cast<int>(p);
    if (i < 9) {
        m_Rect->SetAnchors(kPoint[i], kPoint[i]);
        m_Rect->set_pivot(kPoint[i]);
    } else if (i < 12) {
        const float y = i == 9 ? 1.0f : (i == 10 ? 0.5f : 0.0f);
        m_Rect->SetAnchors({0, y}, {1, y});
        m_Rect->set_pivot({0.5f, y});
        // With anchors at both sides, sizeDelta.x is the difference from the parent's width: 0
        // fills it exactly. The height is kept, but a width set earlier is lost, so call Size
        // after Anchor.
        m_Rect->set_sizeDelta({0, m_Rect->sizeDelta().y});
    } else if (i < 15) {
        const float x = i == 12 ? 0.0f : (i == 13 ? 0.5f : 1.0f);
        m_Rect->SetAnchors({x, 0}, {x, 1});
        m_Rect->set_pivot({x, 0.5f});
        m_Rect->set_sizeDelta({m_Rect->sizeDelta().x, 0});
    } else {
        Stretch();
    }
    return *this;
}

UINode& UINode::Anchors(Vector2 min, Vector2 max) {
    m_Rect->SetAnchors(min, max);
    return *this;
}

UINode& UINode::Pivot(Vector2 pivot) {
    m_Rect->set_pivot(pivot);
    return *this;
}

UINode& UINode::Pos(float x, float y) {
    m_Rect->set_anchoredPosition({x, y});
    return *this;
}

UINode& UINode::Size(float width, float height) {
    m_Rect->set_sizeDelta({width, height});
    return *this;
}

UINode& UINode::Stretch(float left, float bottom, float right, float top) {
    m_Rect->SetAnchors({0, 0}, {1, 1});
    m_Rect->set_offsetMin({left, bottom});
    // Offsets point right and up from the top right corner, so margins there are negated:
    // Stretch(20, 10, 20, 10) in a 700 by 120 parent leaves 660 by 100.
    m_Rect->set_offsetMax({-right, -top});
    return *this;
}

UINode& UINode::Scale(float s) {
    m_Rect->set_localScale({s, s, 1});
    return *this;
}

UINode& UINode::Rotate(float degreesZ) {
    m_Rect->set_localEulerAngles({0, 0, degreesZ});
    return *this;
}

UINode& UINode::Active(bool on) {
    m_Go->SetActive(on);
    return *this;
}

UINode& UINode::Tint(Color c) {
    if (auto* g = Get<Graphic>()) g->color = c;
    return *this;
}

}  // namespace engine::ui
