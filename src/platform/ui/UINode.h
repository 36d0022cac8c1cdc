// A handle on one UI object while a screen is built: chained setters for its rectangle and
// looks, its components, and its children by name. It converts to the object's Transform, so
// a node is the parent argument of the next builder call.
#pragma once

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

// Where a rectangle hangs in its parent. The point presets also put the pivot there; the
// stretch presets span the parent along one axis (Stretch: both) at the named row or column.
enum class AnchorPreset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopStretch,
    MiddleStretch,
    BottomStretch,  // across the width
    LeftStretch,
    CenterStretch,
    RightStretch,  // across the height
    Stretch
};

class UINode {
public:
    UINode() = default;
    explicit UINode(GameObject* go)
        : m_Go(go), m_Rect(go ? go->GetComponent<RectTransform>() : nullptr) {}

    GameObject* gameObject() const { return m_Go; }
    RectTransform* rect() const { return m_Rect; }
    Transform* transform() const { return m_Go ? m_Go->transform() : nullptr; }
    operator Transform*() const { return transform(); }  // NOLINT: a node is a parent
    explicit operator bool() const { return m_Go != nullptr; }

    template <typename T>
    T* Get() const {
        return m_Go ? m_Go->GetComponent<T>() : nullptr;
    }
    template <typename T, typename... Args>
    T* Add(Args&&... args) const {
        return m_Go->AddComponent<T>(std::forward<Args>(args)...);
    }
    // Adds a T and lets `init` set its fields: .With<VerticalLayoutGroup>([](auto& g) {...}).
    template <typename T, typename F>
    UINode& With(F&& init) {
        init(*Add<T>());
        return *this;
    }
    // The component T of this object, handed to `edit`.
    template <typename T, typename F>
    UINode& Edit(F&& edit) {
        if (T* t = Get<T>()) edit(*t);
        return *this;
    }
    // A child (or "a/b" path) by name; an empty node when there is none.
    UINode Child(const std::string& path) const;

    UINode& Anchor(AnchorPreset preset);
    UINode& Anchors(Vector2 min, Vector2 max);
    UINode& Pivot(Vector2 pivot);
    UINode& Pos(float x, float y);
    UINode& Size(float width, float height);
    // Spans the parent, inset by the given margins.
    UINode& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    UINode& Scale(float s);
    UINode& Rotate(float degreesZ);
    UINode& Active(bool on);
    // The colour of this object's graphic, if it has one.
    UINode& Tint(Color c);

private:
    GameObject* m_Go = nullptr;
    RectTransform* m_Rect = nullptr;
};

}  // namespace engine::ui
