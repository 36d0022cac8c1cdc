// Ray and overlap queries over box colliders: slab tests for rays, separating axes for boxes.
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

namespace {

// Boxes closer than this to merely touching count as touching, so that neighbours laid edge
// to edge do not overlap through rounding.
constexpr float kTouchTolerance = 1e-4f;

bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
    const Vector3 A[3] = {a.rotation * Vector3::right(), a.rotation * Vector3::up(),
                          a.rotation * Vector3::forward()};
    const Vector3 B[3] = {b.rotation * Vector3::right(), b.rotation * Vector3::up(),
                          b.rotation * Vector3::forward()};
    const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    const Vector3 t = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        const float len2 = axis.sqrMagnitude();
        if (len2 < 1e-8f) return false;  // parallel edges give no axis of their own
        const float len = std::sqrt(len2);
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ha[i] * std::fabs(Vector3::Dot(A[i], axis));
            rb += hb[i] * std::fabs(Vector3::Dot(B[i], axis));
        }
        return std::fabs(Vector3::Dot(t, axis)) >= ra + rb - kTouchTolerance * len;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(A[i]) || separated(B[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(A[i], B[j]))) return false;
    return true;
}

bool AabbOverlapsStrict(const Bounds& a, const Bounds& b) {
    const Vector3 d = b.center - a.center;
    const Vector3 r = a.extents + b.extents;
    return std::fabs(d.x) < r.x - kTouchTolerance && std::fabs(d.y) < r.y - kTouchTolerance &&
           std::fabs(d.z) < r.z - kTouchTolerance;
}

// Entry distance of the ray into the box, or a negative number when it misses or starts inside.
float RayEnter(const Ray& ray, const OrientedBox& box, Vector3& normalLocal) {
    const Quaternion inv = Quaternion::Inverse(box.rotation);
    const Vector3 o = inv * (ray.origin - box.center);
    const Vector3 d = inv * ray.direction;
    const float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float tEnter = -Physics::kInfinity, tExit = Physics::kInfinity;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float oi = o[i], di = d[i];
        if (std::fabs(di) < 1e-12f) {
            if (oi < -h[i] || oi > h[i]) return -1.0f;
            continue;
        }
        float t0 = (-h[i] - oi) / di, t1 = (h[i] - oi) / di;
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return -1.0f;
    }
    if (tEnter < 0.0f || enterAxis < 0) return -1.0f;
    normalLocal = Vector3::zero();
    if (enterAxis == 0) normalLocal.x = enterSign;
    if (enterAxis == 1) normalLocal.y = enterSign;
    if (enterAxis == 2) normalLocal.z = enterSign;
    return tEnter;
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

std::vector<BoxCollider*>& Physics::Colliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

void Physics::Register(BoxCollider* c) {
    Colliders().push_back(c);
    s_SnapshotValid = false;
}

void Physics::Unregister(BoxCollider* c) {
    auto& list = Colliders();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    s_SnapshotValid = false;
}

bool Physics::Passes(const BoxCollider* c, int layerMask, QueryTriggerInteraction q) {
    if (!c->IsQueryable()) return false;
    if (!LayerMask(layerMask).Contains(c->gameObject()->layer())) return false;
    if (c->isTrigger()) {
        const bool hitTriggers = q == QueryTriggerInteraction::Collide ||
                                 (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
        if (!hitTriggers) return false;
    }
    return true;
}

const std::vector<Physics::Entry>& Physics::Snapshot() {
    static std::vector<Entry> store;
    if (s_BatchDepth > 0 && s_SnapshotValid) return store;
    store.clear();
    ++s_BatchStamp;
    for (BoxCollider* c : Colliders()) {
        if (!c->gameObject()) continue;
        const OrientedBox box = c->WorldBox();
        store.push_back({c, box, box.Aabb()});
        c->m_CachedBounds = store.back().aabb;
        c->m_CacheStamp = s_BatchStamp;
    }
    s_SnapshotValid = s_BatchDepth > 0;
    return store;
}

Physics::BatchScope::BatchScope() {
    if (s_BatchDepth++ == 0) {
        s_SnapshotValid = false;
        ++s_BatchStamp;  // boxes cached by an earlier batch are stale
    }
}
Physics::BatchScope::~BatchScope() {
    if (--s_BatchDepth == 0) s_SnapshotValid = false;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    bool found = false;
    float best = maxDistance;
    for (const Entry& e : Snapshot()) {
        if (!Passes(e.collider, layerMask, q)) continue;
        Vector3 n;
        const float t = RayEnter(ray, e.box, n);
        if (t < 0.0f || t > best) continue;
        if (found && t == best) continue;  // the first registered of equal hits wins
        best = t;
        found = true;
        hit.collider = e.collider;
        hit.distance = t;
        hit.point = ray.GetPoint(t);
        hit.normal = e.box.rotation * n;
    }
    return found;
}

std::vector<BoxCollider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                              Quaternion orientation, int layerMask,
                                              QueryTriggerInteraction q) {
    std::vector<BoxCollider*> out;
    OverlapBox(out, center, halfExtents, orientation, layerMask, q);
    return out;
}

void Physics::OverlapBox(std::vector<BoxCollider*>& results, Vector3 center, Vector3 halfExtents,
                         Quaternion orientation, int layerMask, QueryTriggerInteraction q) {
    results.clear();
    const OrientedBox query{
        center,
        orientation,
        {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)}};
    const Bounds queryAabb = query.Aabb();
    for (const Entry& e : Snapshot()) {
        if (!AabbOverlapsStrict(queryAabb, e.aabb)) continue;
        if (!Passes(e.collider, layerMask, q)) continue;
        if (Overlaps(query, e.box)) results.push_back(e.collider);
    }
}

}  // namespace engine
