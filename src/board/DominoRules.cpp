// Orientation matching and the cover test over the physics world.
#include "board/DominoRules.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace Kavro {

using engine::Vector3;

namespace {
// How far above a tile's top another collider must reach to cover it: tiles of one layer
// differ in height only by rounding, layers by a whole tile thickness.
constexpr float kHeightTolerance = 1e-4f;
// The column reaches this far above the tile's top.
constexpr float kColumnHalfHeight = 500.0f;
}  // namespace

PoseMatch MatchPose(Vector3 euler, const TileOrientations& o) {
    PoseMatch m;
    m.zero = euler == Vector3::zero();
    m.horizontal = euler == o.horizontalTile;
    m.vertical = euler == o.verticalTile;
    m.verticalRevert = euler == o.verticalRevertTile;
    return m;
}

Vector3 PoseEuler(HoldingPose p, const TileOrientations& o, Vector3 handEuler) {
    switch (p) {
        case HoldingPose::Zero:
            return Vector3::zero();
        case HoldingPose::Horizontal:
            return o.horizontalTile;
        case HoldingPose::Vertical:
            return o.verticalTile;
        case HoldingPose::VerticalRevert:
            return o.verticalRevertTile;
        case HoldingPose::KeepHand:
            return handEuler;
    }
    return Vector3::zero();
}

PoseMatch PoseMatchOf(HoldingPose p, const TileOrientations& o, Vector3 handEuler) {
    return MatchPose(PoseEuler(p, o, handEuler), o);
}

CoverColumn ColumnAbove(const engine::Bounds& tile) {
    CoverColumn c;
    c.top = tile.center.y + tile.extents.y;
    c.center = {tile.center.x, c.top + kColumnHalfHeight, tile.center.z};
    c.halfExtents = {tile.extents.x, kColumnHalfHeight, tile.extents.z};
    return c;
}

bool ReachesAbove(float tileTop, const engine::Bounds& other) {
    return other.center.y + other.extents.y > tileTop + kHeightTolerance;
}

namespace {
// Calls `covering` for each collider that covers `self` until it returns false.
template <typename F>
void VisitCovering(const engine::BoxCollider& self, int tileLayerMask,
                   std::vector<engine::BoxCollider*>& scratch, F covering) {
    const CoverColumn column = ColumnAbove(self.bounds());
    engine::Physics::OverlapBox(scratch, column.center, column.halfExtents,
                                engine::Quaternion::identity(), tileLayerMask,
                                engine::QueryTriggerInteraction::Collide);
    for (engine::BoxCollider* c : scratch)
        if (c->gameObject() != self.gameObject() && ReachesAbove(column.top, c->bounds()) &&
            !covering(c))
            return;
}
}  // namespace

void CoveringColliders(const engine::BoxCollider& self, int tileLayerMask,
                       std::vector<engine::BoxCollider*>& scratch,
                       std::vector<engine::BoxCollider*>& out) {
    out.clear();
    VisitCovering(self, tileLayerMask, scratch, [&](engine::BoxCollider* c) {
        out.push_back(c);
        return true;
    });
}

bool IsCovered(const engine::BoxCollider& self, int tileLayerMask,
               std::vector<engine::BoxCollider*>& scratch) {
    bool covered = false;
    VisitCovering(self, tileLayerMask, scratch, [&](engine::BoxCollider*) {
        covered = true;
        return false;
    });
    return covered;
}

}  // namespace Kavro
