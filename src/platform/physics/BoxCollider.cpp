// Box colliders: their world box, and their membership in the physics world's list.
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace engine {

Bounds OrientedBox::Aabb() const {
    const Vector3 ax = rotation * Vector3::right();
    const Vector3 ay = rotation * Vector3::up();
    const Vector3 az = rotation * Vector3::forward();
    const Vector3 h = halfExtents;
    Bounds b;
    b.center = center;
    b.extents = {std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
                 std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
                 std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z};
    return b;
}

BoxCollider::BoxCollider() {
    Physics::Register(this);
}
BoxCollider::~BoxCollider() {
    Physics::Unregister(this);
}

bool BoxCollider::IsQueryable() const {
    const GameObject* go = gameObject();
    return m_Enabled && !destroyPending() && go && go->activeInHierarchy() && !go->destroyPending();
}

Bounds BoxCollider::bounds() const {
    if (Physics::s_BatchDepth > 0 && m_CacheStamp == Physics::s_BatchStamp) return m_CachedBounds;
    return WorldBox().Aabb();
}

OrientedBox BoxCollider::WorldBox() const {
    const Transform* t = transform();
    const Vector3 s = t->lossyScale();
    OrientedBox box;
    box.center = t->TransformPoint(m_Center);
    box.rotation = t->rotation();
    box.halfExtents = {std::fabs(m_Size.x * s.x) * 0.5f, std::fabs(m_Size.y * s.y) * 0.5f,
                       std::fabs(m_Size.z * s.z) * 0.5f};
    return box;
}

}  // namespace engine
