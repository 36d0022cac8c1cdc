// A pointing hand of the tutorial overlay: it keeps its fingertip on a UI button or on a board
// tile's drawn point, every frame, so that it follows a camera that moves between levels and a
// layout that changes size. Near the bottom of the screen it turns over and points down from
// above, and near a side it reaches in from the other side, so that it never hangs off the
// screen. While it points it bobs gently.
//
// Its object is the hand's anchor (the fingertip) and spans nothing; the first child is the part
// that the show and hide animations scale; the picture under that child flips and bobs. The
// anchor's parents must span the whole canvas, as the overlay does.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace Kavro {

class TutorialHand : public engine::Behaviour {
public:
    // How far, in reference points, the hand bobs away from what it points at, and how long
    // one way takes.
    static constexpr float kBobDistance = 22.0f;
    static constexpr float kBobSeconds = 0.55f;
    // Targets whose point is below this share of the screen height get a hand from above.
    static constexpr float kTurnOverBelow = 0.3f;
    // Targets within this share of the screen width from a side get a hand from the other
    // side, so that it stays on the screen; between them each hand keeps its own side.
    static constexpr float kSideShare = 0.3f;

    // The picture that flips and bobs; mirrored for a left hand.
    engine::Ref<engine::ui::RectTransform> art;
    bool mirrored = false;

    // Points at the middle of a UI rectangle.
    void PointAt(engine::ui::RectTransform* target);
    // Points at a board object's drawn point (the middle of its collider's top, else its
    // position) seen through `camera`.
    void PointAt(engine::GameObject* target, engine::Camera* camera);
    void Forget();
    // True while it has a target that is there and active.
    bool HasTarget() const;
    // The fingertip's place in reference-screen points (origin at the bottom left), worked out
    // from the target now; false when there is no target to point at.
    bool TargetPoint(engine::Vector2& screen) const;

    void StartBob();
    void StopBob();

    // A reference-screen point in the space of the canvas that `anyRect` is on, with that
    // canvas's rectangle; false when the rectangle is on no canvas.
    static bool ScreenToCanvas(engine::ui::RectTransform* anyRect, engine::Vector2 screen,
                               engine::Vector2& local, engine::Rect& area);

    void LateUpdate() override;

private:
    void Follow();
    engine::Ref<engine::ui::RectTransform> m_UiTarget;
    engine::Ref<engine::GameObject> m_WorldTarget;
    engine::Ref<engine::Camera> m_Camera;
    bool m_TurnedOver = false;
    bool m_Bobbing = false;
};

}  // namespace Kavro
