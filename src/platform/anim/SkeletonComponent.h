// A skeletal animation on a scene object: its data, the live skeleton and the animation state,
// advanced every frame, and the shapes a renderer draws. Until it has data it is not valid:
// skeleton() and AnimationState() are null then.
//
// What to draw (shapes()) is plain data in the object's local space, rebuilt each frame in the
// order parts are drawn; the object's transform places it in the world (or on the canvas).
#pragma once

#include <memory>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Instances.h"

namespace engine {

struct SkeletonShape {
    SkeletonShapeKind kind = SkeletonShapeKind::Rect;
    Vector3 center;         // local to the object
    Vector2 size;           // after the part's scale
    float rotation = 0.0f;  // degrees about z
    Color color;
};

class SkeletonComponent : public Behaviour, public Instances<SkeletonComponent> {
public:
    // Builds a fresh skeleton and state for `asset` (null clears them).
    void SetSkeletonData(SkeletonDataAsset asset);
    const SkeletonDataAsset& skeletonDataAsset() const { return m_Data; }
    bool valid() const { return m_Skeleton != nullptr; }

    Skeleton* skeleton() const { return m_Skeleton.get(); }
    engine::AnimationState* AnimationState() const { return m_State.get(); }

    // Plays on with real frame time when set; otherwise with game time.
    bool unscaledTime = false;
    float timeScale = 1.0f;

    const std::vector<SkeletonShape>& shapes() const { return m_Shapes; }
    // Poses the skeleton from the state and rebuilds the shapes now.
    void Refresh();

    void Update() override;

private:
    SkeletonDataAsset m_Data;
    std::unique_ptr<Skeleton> m_Skeleton;
    std::unique_ptr<engine::AnimationState> m_State;
    std::vector<SkeletonShape> m_Shapes;
};

}  // namespace engine
