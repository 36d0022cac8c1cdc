// Ray and overlap queries over box colliders: slab tests for rays, separating axes for boxes.
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/core/GameObject.h"

namespace engine {

namespace {

// Boxes closer than this to merely touching count as touching, so that neighbours laid edge
// to edge do not overlap through rounding.
constexpr float kTouchTolerance = 1e-4f;

// Separating axis test: two boxes are apart exactly when some axis among their 3 + 3 face normals
// and 9 edge cross products shows a gap between their projections. One such axis settles it, hence
// the early returns.
bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
    const Vector3* A = a.axis;
    const Vector3* B = b.axis;
    const float ha[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float hb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    const Vector3 t = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        const float len2 = axis.sqrMagnitude();
        // The projections on a near-zero axis all vanish, and 0 >= 0 would wrongly report a gap.
        // The face normals already cover this case.
        if (len2 < 1e-8f) return false;  // parallel edges give no axis of their own
        const float len = std::sqrt(len2);
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += ha[i] * std::fabs(Vector3::Dot(A[i], axis));
            rb += hb[i] * std::fabs(Vector3::Dot(B[i], axis));
        }
        // The axis is not normalized, so both sides carry a factor len, and the tolerance is
        // multiplied by it to stay in world units. Two aligned boxes of half size 0.5 with centres
        // 0.99995 apart count as separate, since 0.99995 >= 1 - 0.0001.
        return std::fabs(Vector3::Dot(t, axis)) >= ra + rb - kTouchTolerance * len;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(A[i]) || separated(B[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(A[i], B[j]))) return false;
    return true;
}

// Entry distance of the ray into the box, or a negative number when it misses or starts inside.
float RayEnter(const Ray& ray, const OrientedBox& box, Vector3& normalLocal) {
    const Vector3 rel = ray.origin - box.center;
    // Origin and direction are expressed in the box's own axes. These are unit length, so t
    // remains a world distance.
    const Vector3 o{Vector3::Dot(rel, box.axis[0]), Vector3::Dot(rel, box.axis[1]),
                    Vector3::Dot(rel, box.axis[2])};
    const Vector3 d{Vector3::Dot(ray.direction, box.axis[0]),
                    Vector3::Dot(ray.direction, box.axis[1]),
                    Vector3::Dot(ray.direction, box.axis[2])};
    const float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float tEnter = -Physics::kInfinity, tExit = Physics::kInfinity;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float oi = o[i], di = d[i];
        // A ray parallel to this pair of faces either lies outside them for its whole length or is
        // not limited by them; dividing by di would be meaningless.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -h[i] || oi > h[i]) return -1.0f;
            continue;
        }
        float t0 = (-h[i] - oi) / di, t1 = (h[i] - oi) / di;
        // Outward normal sign of the face being entered: the low face by default, the high face
        // once the swap shows the ray travels towards negative.
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The latest entry over the three slabs is the real one. With half sizes 1, origin (-3, 0,
        // 0) and direction +x, the x slab gives t0 = 2 and t1 = 4, so the result is 2 with normal
        // (-1, 0, 0).
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return -1.0f;
    }
    // A negative entry means the origin is inside the box or the box lies behind it. No entry axis
    // at all happens when the direction has no usable component.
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
    // Forces a rebuild at the next query even inside an open batch, because the stored entries no
    // longer match the list.
    s_SnapshotValid = false;
}

void Physics::Unregister(BoxCollider* c) {
    auto& list = Colliders();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
    // Entries hold raw pointers, so a snapshot taken before this removal must not be reused.
    s_SnapshotValid = false;
}

// Evaluated per query on the live collider, not stored in the snapshot: a change of enabled state,
// layer or trigger flag takes effect inside an open batch, while a move does not.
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

std::vector<Physics::Range>& Physics::Ranges() {
    static std::vector<Range> ranges;
    return ranges;
}

const std::vector<Physics::Entry>& Physics::Snapshot() {
    static std::vector<Entry> store;
    // Outside a batch this never holds, so each query rebuilds and sees current transforms. The
    // returned reference shows new contents after the next rebuild.
    if (s_BatchDepth > 0 && s_SnapshotValid) return store;
    store.clear();
    auto& ranges = Ranges();
    ranges.clear();
    ++s_BatchStamp;
    // Tiles share parents: each parent's world matrix is worked out once per snapshot.
    std::unordered_map<const Transform*, Matrix4x4> parents;
    // Recurses up to the root, where a null parent gives identity, and stores each ancestor on the
    // way. It is a std::function because the lambda has to call itself.
    std::function<Matrix4x4(const Transform*)> world = [&](const Transform* t) -> Matrix4x4 {
        if (!t) return Matrix4x4::identity();
        const auto it = parents.find(t);
        if (it != parents.end()) return it->second;
        const Matrix4x4 m = world(t->parent()) *
                            Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        parents.emplace(t, m);
        return m;
    };
    for (BoxCollider* c : Colliders()) {
        // Skipped colliders leave no gap: store and ranges are filled in step, so one index names
        // the same box in both, and in the grid as well.
        if (!c->gameObject()) continue;
        const Transform* t = c->transform();
        const OrientedBox box =
            c->WorldBox(world(t->parent()) *
                        Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()));
        store.push_back({c, box, box.Aabb()});
        const Bounds& b = store.back().aabb;
        ranges.push_back({b.center.x - b.extents.x, b.center.x + b.extents.x,
                          b.center.y - b.extents.y, b.center.y + b.extents.y,
                          b.center.z - b.extents.z, b.center.z + b.extents.z});
        c->m_CachedBounds = b;
        c->m_CacheStamp = s_BatchStamp;
    }
    // Reads the finished ranges, so it has to come after the loop.
    BuildGrid();
    s_SnapshotValid = s_BatchDepth > 0;
    return store;
}

Physics::Grid& Physics::EntryGrid() {
    static Grid grid;
    return grid;
}

int Physics::Grid::Cell(float x) const {
    const float f = (x - minX) / cellWidth;
    // Clamping happens before the cast, since converting NaN or an out-of-range float to int is
    // undefined. Positions beyond either end fall into the edge cells.
    if (!(f > 0)) return 0;  // also NaN
    return f >= static_cast<float>(cells - 1) ? cells - 1 : static_cast<int>(f);
}

void Physics::BuildGrid() {
    Grid& g = EntryGrid();
    const std::vector<Range>& ranges = Ranges();
    g.start.clear();
    g.items.clear();
    g.first.clear();
    if (ranges.empty()) {
        g.cells = 0;
        return;
    }
    float lo = ranges[0].minX, hi = ranges[0].maxX, widths = 0;
    for (const Range& r : ranges) {
        lo = std::min(lo, r.minX);
        hi = std::max(hi, r.maxX);
        widths += r.maxX - r.minX;
    }
    constexpr int kMaxCells = 256;
    // Cells are about as wide as an average box, so a box tends to reach into few of them; the
    // floor keeps flat boxes from giving zero width. Forty boxes of width 1 spread over x 0 to 20
    // give width 1 and 21 cells.
    const float typical = std::max(widths / static_cast<float>(ranges.size()), 1e-3f);
    g.minX = lo;
    g.cellWidth = std::max(typical, (hi - lo) / kMaxCells);
    if (!std::isfinite(g.cellWidth) || !std::isfinite(lo)) {
        g.cellWidth = 1;
        g.cells = 1;
    } else {
        g.cells = std::min(kMaxCells, static_cast<int>((hi - lo) / g.cellWidth) + 1);
    }
    // Counting sort: each cell's count is kept one slot higher, so the running sum turns counts[c]
    // into the offset where cell c begins.
    std::vector<int> counts(g.cells + 1, 0);
    g.first.resize(ranges.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
        const int c0 = g.Cell(ranges[i].minX), c1 = g.Cell(ranges[i].maxX);
        g.first[i] = c0;
        for (int c = c0; c <= c1; ++c) ++counts[c + 1];
    }
    for (int c = 0; c < g.cells; ++c) counts[c + 1] += counts[c];
    // Copied before the fill below, which advances counts as write cursors.
    g.start = counts;
    g.items.resize(counts[g.cells]);
    for (size_t i = 0; i < ranges.size(); ++i) {
        const int c0 = g.Cell(ranges[i].minX), c1 = g.Cell(ranges[i].maxX);
        for (int c = c0; c <= c1; ++c) g.items[counts[c]++] = static_cast<int>(i);
    }
}

Physics::BatchScope::BatchScope() {
    // Only the outermost scope drops the old snapshot; nested ones share it.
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
        // A hit exactly at maxDistance still counts. On a miss the caller's hit is left untouched.
        if (t < 0.0f || t > best) continue;
        if (found && t == best) continue;  // the first registered of equal hits wins
        best = t;
        found = true;
        hit.collider = e.collider;
        hit.distance = t;
        hit.point = ray.GetPoint(t);
        hit.normal = e.box.axis[0] * n.x + e.box.axis[1] * n.y + e.box.axis[2] * n.z;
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
    const OrientedBox query = OrientedBox::FromRotation(
        center, orientation,
        {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)});
    const Bounds qb = query.Aabb();
    const float t = kTouchTolerance;
    // The query shrinks by the tolerance on each side. One spanning x 0 to 1 ends at 0.9999, so a
    // neighbour starting at 1 is rejected.
    const float minX = qb.center.x - qb.extents.x + t, maxX = qb.center.x + qb.extents.x - t;
    const float minY = qb.center.y - qb.extents.y + t, maxY = qb.center.y + qb.extents.y - t;
    const float minZ = qb.center.z - qb.extents.z + t, maxZ = qb.center.z + qb.extents.z - t;
    // Must run before the ranges and grid are read, as it refills both.
    const std::vector<Entry>& entries = Snapshot();
    const std::vector<Range>& ranges = Ranges();
    const Grid& g = EntryGrid();
    if (g.cells == 0) return;
    // Static so that its capacity survives between calls.
    static std::vector<int> found;
    found.clear();
    const int c0 = g.Cell(minX), c1 = g.Cell(maxX);
    for (int c = c0; c <= c1; ++c) {
        for (int k = g.start[c]; k < g.start[c + 1]; ++k) {
            const int i = g.items[k];
            // A box reaching into several cells is handled just once, in the first cell it shares
            // with the query: for a box in cells 2 to 5 and a query over 3 to 6, that is cell 3.
            if (std::max(g.first[i], c0) != c) continue;  // met in an earlier cell
            const Range& r = ranges[i];
            // Bounds that only touch (within the tolerance) share no volume.
            if (r.maxX <= minX || r.minX >= maxX || r.maxY <= minY || r.minY >= maxY ||
                r.maxZ <= minZ || r.minZ >= maxZ)
                continue;
            const Entry& e = entries[i];
            if (!Passes(e.collider, layerMask, q)) continue;
            // Two boxes along the world's axes overlap exactly when their bounds do.
            if ((query.axisAligned && e.box.axisAligned) || Overlaps(query, e.box))
                found.push_back(i);
        }
    }
    // Cells were walked along x, so the indices arrive out of order.
    std::sort(found.begin(), found.end());  // registration order
    for (int i : found) results.push_back(entries[i].collider);
}

}  // namespace engine
