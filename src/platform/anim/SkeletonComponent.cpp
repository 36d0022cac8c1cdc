// Advancing and posing a skeleton component, and its shapes for drawing.
#include "platform/anim/SkeletonComponent.h"

#include "platform/time/Time.h"

namespace engine {

// Turns the animation state into drawable shapes: Update advances the state by scaled frame time,
// then Refresh applies it to the skeleton and rebuilds the list from the poses. Skeleton and state
// are created and dropped together, so without data both steps return early.
void SkeletonComponent::SetSkeletonData(SkeletonDataAsset asset) {
    m_Data = std::move(asset);
    m_State.reset();
    m_Skeleton.reset();
    m_Shapes.clear();
    if (!m_Data) return;
    m_Skeleton = std::make_unique<Skeleton>(m_Data);
    m_State = std::make_unique<engine::AnimationState>(m_Data);
    m_Shapes.reserve(m_Data->parts.size());
    Refresh();
}

void SkeletonComponent::Update() {
    if (!m_State) return;
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    m_State->Update(dt * timeScale);
    // A listener may have replaced the data during the update.
    if (m_State) Refresh();
}

void SkeletonComponent::Refresh() {
    if (!m_Skeleton || !m_State) return;
    m_State->Apply(*m_Skeleton);
    m_Shapes.clear();
    const auto& parts = m_Skeleton->data().parts;
    const auto& poses = m_Skeleton->poses();
    for (size_t i = 0; i < parts.size(); ++i) {
        const SkeletonPose& p = poses[i];
        // Skipped parts leave no gap, so a shape's index may differ from its part's index.
        if (!p.visible || p.color.a <= 0.0f) continue;
        // Only the size takes the part's scale; the offset is passed on unscaled.
        m_Shapes.push_back(
            {parts[i].shape, p.offset, parts[i].size * p.scale, p.rotation, p.color});
    }
}

}  // namespace engine
