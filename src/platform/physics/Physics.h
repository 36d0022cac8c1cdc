// The physics world's queries: rays from a point and boxes that overlap, filtered by layer and
// trigger flag, against every queryable box collider of the process.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Ray.h"

namespace engine {

class Transform;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Whether queries that say UseGlobal see trigger colliders.
    static inline bool queriesHitTriggers = true;

    // The nearest collider the ray enters within `maxDistance`; a ray that starts inside a box
    // does not hit that box.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Colliders whose box shares volume with the given box; boxes that only touch do not
    // overlap. Results are in registration order.
    static std::vector<BoxCollider*> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
        int layerMask = LayerMask::kAllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // The same, into a caller's buffer (cleared first) so that a hot loop allocates nothing.
    static void OverlapBox(std::vector<BoxCollider*>& results, Vector3 center, Vector3 halfExtents,
                           Quaternion orientation, int layerMask,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // While a batch is open the world boxes of the colliders are computed once and reused by
    // every query: open one around many queries over a world that does not move meanwhile.
    class BatchScope {
    public:
        BatchScope();
        ~BatchScope();
        BatchScope(const BatchScope&) = delete;
        BatchScope& operator=(const BatchScope&) = delete;
    };

    static size_t colliderCount() { return Colliders().size(); }

private:
    friend class BoxCollider;
    struct Entry {
        BoxCollider* collider;
        OrientedBox box;
        Bounds aabb;
    };
    // The boxes' bounds as ranges, packed for the first, broad test of every query.
    struct Range {
        float minX, maxX, minY, maxY, minZ, maxZ;
    };
    static void Register(BoxCollider* c);
    static void Unregister(BoxCollider* c);
    static std::vector<BoxCollider*>& Colliders();
    static bool Passes(const BoxCollider* c, int layerMask, QueryTriggerInteraction q);
    // The queryable colliders with their world boxes (cached while a batch is open).
    static const std::vector<Entry>& Snapshot();
    static std::vector<Range>& Ranges();
    // The entries by x: cells of equal width along x, each listing the entries whose bounds
    // reach into it, so that a query looks only at the cells its box spans.
    struct Grid {
        float minX = 0, cellWidth = 1;
        int cells = 0;
        std::vector<int> start;  // cells + 1 offsets into `items`
        std::vector<int> items;  // entry indices
        std::vector<int> first;  // each entry's first cell
        int Cell(float x) const;
    };
    static Grid& EntryGrid();
    static void BuildGrid();

    static inline int s_BatchDepth = 0;
    static inline uint64_t s_BatchStamp = 0;  // names the snapshot colliders cached from
    static inline bool s_SnapshotValid = false;
};

}  // namespace engine
