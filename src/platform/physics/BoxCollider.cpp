// Box colliders: their world box, and their membership in the physics world's list.
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Matrix4x4.h"
#include "platform/physics/Physics.h"

namespace engine {

namespace {
// Turns a collider's transform, centre and size into an oriented world box and the axis-aligned
// box around it. WorldBox reads the axes and scale out of the world matrix, Aabb encloses the
// result, and bounds() may return a cached copy instead. IsWorldAxis expects unit vectors: there,
// one component near 1 leaves the other two near 0.
bool IsWorldAxis(Vector3 a) {
    const float ax = std::fabs(a.x), ay = std::fabs(a.y), az = std::fabs(a.z);
    constexpr float kOne = 1.0f - 1e-6f;
    return ax > kOne || ay > kOne || az > kOne;
}
}  // namespace

OrientedBox OrientedBox::FromRotation(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    OrientedBox box;
    box.center = center;
    box.axis[0] = rotation * Vector3::right();
    box.axis[1] = rotation * Vector3::up();
    box.axis[2] = rotation * Vector3::forward();
    box.halfExtents = halfExtents;
    box.axisAligned =
        IsWorldAxis(box.axis[0]) && IsWorldAxis(box.axis[1]) && IsWorldAxis(box.axis[2]);
    return box;
}

Bounds OrientedBox::Aabb() const {
    const Vector3& ax = axis[0];
    const Vector3& ay = axis[1];
    const Vector3& az = axis[2];
    const Vector3 h = halfExtents;
    Bounds b;
    b.center = center;
    // Each world extent sums how far the three half-axes reach along it: a cube of half size 1
    // turned 45 degrees about y gets 1.414 on x and z, and 1 on y.
    b.extents = {std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
                 std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
                 std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z};
    return b;
}

BoxCollider::BoxCollider() {
    // Registration spans the object's lifetime, enabled or not; IsQueryable tests the current
    // state.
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
    // The cached box counts only inside a batch and when its stamp matches; otherwise the box is
    // computed from the current transform.
    if (Physics::s_BatchDepth > 0 && m_CacheStamp == Physics::s_BatchStamp) return m_CachedBounds;
    return WorldBox().Aabb();
}

OrientedBox BoxCollider::WorldBox() const {
    return WorldBox(transform()->localToWorldMatrix());
}

OrientedBox BoxCollider::WorldBox(const Matrix4x4& m) const {
    // The world matrix's columns are the scaled axes.
    OrientedBox box;
    box.center = m.MultiplyPoint3x4(m_Center);
    const Vector3 units[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    const float size[3] = {m_Size.x, m_Size.y, m_Size.z};
    float half[3];
    for (int i = 0; i < 3; ++i) {
        const Vector3 col = m.MultiplyVector(units[i]);
        const float len = col.magnitude();
        // An axis scaled to zero has no direction, so the plain unit axis is used while the half
        // size comes out near zero.
        box.axis[i] = len > 1e-12f ? col / len : units[i];
        // len carries the scale: size 2 under scale 3 gives 3. fabs keeps a negative size from
        // giving a negative half.
        half[i] = std::fabs(size[i]) * 0.5f * len;
    }
    box.halfExtents = {half[0], half[1], half[2]};
    box.axisAligned =
        IsWorldAxis(box.axis[0]) && IsWorldAxis(box.axis[1]) && IsWorldAxis(box.axis[2]);
    return box;
}

}  // namespace engine
