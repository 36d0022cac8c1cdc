// A scroll view: its content moves inside a viewport when dragged (and glides on after the
// finger lifts), with the mouse wheel, or to a normalised position; clamped content never
// leaves a gap at its ends. The content is expected to be a direct child of the viewport.
#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace engine::ui {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 60.0f;  // canvas units per wheel step
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return m_Velocity; }
    void set_velocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    // 0 at the bottom (left), 1 at the top (right).
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    // Shows the start of the content, now and again once the layout has settled this frame
    // (content filled just before has not been measured yet).
    void ScrollToTop();
    // Scrolls so that `target` (something in the content) stands clear of the view's edges,
    // with room for its neighbours to show: what keyboard focus moving down a list needs.
    void KeepInView(const RectTransform& target);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

    // Called by the canvas pass once sizes are known.
    void OnLayoutSettled();
    bool dragging() const { return m_Dragging; }

private:
    RectTransform* View() const;
    bool Bounds(Rect& view, Rect& content) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    Vector2 PointerInView(Vector2 screen) const;

    bool m_Dragging = false;
    Vector2 m_PointerStart;
    Vector2 m_ContentStart;
    Vector2 m_Velocity;
    Vector2 m_PrevPosition;
    bool m_HasPrev = false;
    std::optional<float> m_PendingVertical;
};

}  // namespace engine::ui
