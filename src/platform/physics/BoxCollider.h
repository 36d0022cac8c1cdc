// A box-shaped hit and overlap volume on an object, in its local space (centre and size scaled,
// turned and moved by the object's transform). Queries see it while it is enabled and its
// object is active.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Bounds.h"

namespace engine {

// A collider's box in world space: its centre, its three unit axes and its half sizes along
// them.
struct OrientedBox {
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 halfExtents;
    bool axisAligned = true;  // its axes are the world's (in some order): its bounds are exact

    static OrientedBox FromRotation(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    Bounds Aabb() const;
};

class BoxCollider : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vector3 center() const { return m_Center; }
    void set_center(Vector3 c) { m_Center = c; }
    Vector3 size() const { return m_Size; }
    void set_size(Vector3 s) { m_Size = s; }
    bool isTrigger() const { return m_IsTrigger; }
    void set_isTrigger(bool t) { m_IsTrigger = t; }
    bool enabled() const { return m_Enabled; }
    void set_enabled(bool e) { m_Enabled = e; }

    // Enabled, on an active object that is not being destroyed.
    bool IsQueryable() const;
    OrientedBox WorldBox() const;
    // The same from the world matrix of the collider's object.
    OrientedBox WorldBox(const Matrix4x4& localToWorld) const;
    // The world axis-aligned box around the collider (from the open batch's snapshot when one
    // is open, see Physics::BatchScope).
    Bounds bounds() const;

private:
    friend class Physics;
    mutable Bounds m_CachedBounds;
    mutable uint64_t m_CacheStamp = 0;
    Vector3 m_Center;
    Vector3 m_Size = Vector3::one();
    bool m_IsTrigger = false;
    bool m_Enabled = true;
};

}  // namespace engine
