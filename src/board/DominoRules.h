// The tile rules in one place, shared by the board and the level tools: which faces a board
// tile exposes, which faces the hand tile leaves open, when they match, how a taken tile is
// turned in the hand, and when a tile is covered. Face ids are any comparable type (design ids
// in the game, design indices in the tools); a missing face is a null pointer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace engine {
class BoxCollider;
}

namespace Kavro {

enum class DominoType : int32_t { Normal = 0, Moves = 1, Gold = 2, DoorFlip = 3, Bread = 4 };
enum class DominoDoorFace : int32_t { TypeA = 0, TypeB = 1 };
enum class DominoStatus : int32_t { Locked = 0, Unlocked = 1 };

// The three configured hand orientations (Euler degrees).
struct TileOrientations {
    engine::Vector3 horizontalTile;
    engine::Vector3 verticalTile;
    engine::Vector3 verticalRevertTile;
};

// Which of the known orientations a rotation equals, by the engine's vector equality.
struct PoseMatch {
    bool zero = false;
    bool horizontal = false;
    bool vertical = false;
    bool verticalRevert = false;
};
PoseMatch MatchPose(engine::Vector3 euler, const TileOrientations& o);

// Where a tile taken into the hand is turned to. KeepHand: the hand tile's own orientation.
enum class HoldingPose { Zero, Horizontal, Vertical, VerticalRevert, KeepHand };
engine::Vector3 PoseEuler(HoldingPose p, const TileOrientations& o, engine::Vector3 handEuler);
// The match of a rotation given as a pose, for callers that track poses rather than angles.
PoseMatch PoseMatchOf(HoldingPose p, const TileOrientations& o, engine::Vector3 handEuler);

template <typename Id>
bool SameFace(const Id* a, const Id* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

// At most two face ids.
template <typename Id>
struct FaceList {
    const Id* ids[2] = {nullptr, nullptr};
    int count = 0;
    void Add(const Id* id) {
        if (id) ids[count++] = id;
    }
    bool Contains(const Id& id) const {
        for (int i = 0; i < count; ++i)
            if (*ids[i] == id) return true;
        return false;
    }
};

// The faces of a board tile that a hand tile can match.
template <typename Id>
FaceList<Id> ExposedFaces(DominoType type, DominoDoorFace door, const Id* a, const Id* b) {
    FaceList<Id> out;
    switch (type) {
        case DominoType::Normal:
            out.Add(a);
            out.Add(b);
            break;
        case DominoType::DoorFlip:
            out.Add(door == DominoDoorFace::TypeA ? b : a);  // the leaf hides the other half
            break;
        case DominoType::Bread:
            out.Add(a);
            break;
        case DominoType::Gold:
        case DominoType::Moves:
            break;
    }
    return out;
}

// The faces of the hand tile that are open, from its orientation.
template <typename Id>
FaceList<Id> OpenFaces(DominoType type, const PoseMatch& pose, bool holdingHorizontal, const Id* a,
                       const Id* b) {
    FaceList<Id> out;
    if (holdingHorizontal) {
        out.Add(a);
        out.Add(b);
    } else if (pose.horizontal) {
        out.Add(a);
        if (type == DominoType::Normal || type == DominoType::DoorFlip) out.Add(b);
    } else if (pose.vertical) {
        out.Add(a);
    } else if (pose.verticalRevert) {
        out.Add(type == DominoType::Bread ? a : b);
    }
    return out;
}

// A gold hand matches anything; otherwise one open face must equal one exposed face.
template <typename Id>
bool Matches(DominoType handType, const FaceList<Id>& open, const FaceList<Id>& exposed) {
    if (handType == DominoType::Gold) return true;
    for (int i = 0; i < open.count; ++i)
        if (exposed.Contains(*open.ids[i])) return true;
    return false;
}

// The hand tile as the turning rule sees it.
template <typename Id>
struct HandView {
    DominoType type = DominoType::Normal;
    const Id* a = nullptr;
    const Id* b = nullptr;
    PoseMatch logical;                 // its logical orientation (the destination of its move)
    bool currentIsHorizontal = false;  // its current angles equal the horizontal orientation
};

// The orientation of a tile taken into the hand: the face that connects to the hand tile is
// closed and the other stays open.
template <typename Id>
HoldingPose RotationForHolding(bool forceHorizontal, const Id* tileA, const Id* tileB,
                               const HandView<Id>* hand) {
    if (forceHorizontal || !hand || SameFace(tileA, tileB)) return HoldingPose::Zero;
    const HandView<Id>& h = *hand;
    if (h.type == DominoType::Gold) return HoldingPose::Horizontal;
    if (SameFace(h.a, tileA) && SameFace(h.b, tileB) && !h.currentIsHorizontal) {
        if (h.logical.vertical) return HoldingPose::VerticalRevert;
        if (h.logical.verticalRevert) return HoldingPose::Vertical;
    }
    if ((SameFace(h.a, tileA) && SameFace(h.b, tileB)) ||
        (SameFace(h.a, tileB) && SameFace(h.b, tileA)))
        return HoldingPose::KeepHand;
    const bool cA = SameFace(tileA, h.a) || SameFace(tileA, h.b);
    const bool cB = SameFace(tileB, h.a) || SameFace(tileB, h.b);
    HoldingPose r = HoldingPose::Zero;
    if (h.logical.zero) {
        if (cA)
            r = HoldingPose::VerticalRevert;
        else if (cB)
            r = HoldingPose::Vertical;
    } else if (h.logical.vertical || h.logical.verticalRevert) {
        const Id* open = h.logical.vertical ? h.a : h.b;
        if (SameFace(open, tileA))
            r = HoldingPose::VerticalRevert;
        else if (cB)
            r = HoldingPose::Vertical;
    }
    return r != HoldingPose::Zero ? r : HoldingPose::Vertical;
}

// The cover test: a tile is covered when a collider of another object on the tile layer shares
// volume with the column above the tile's footprint and reaches higher than the tile's top.
// Neighbours of equal height never cover each other.
struct CoverColumn {
    engine::Vector3 center;
    engine::Vector3 halfExtents;
    float top = 0.0f;
};
CoverColumn ColumnAbove(const engine::Bounds& tile);
bool ReachesAbove(float tileTop, const engine::Bounds& other);
// The colliders that cover `self` (into `out`, cleared first); `scratch` avoids allocation.
void CoveringColliders(const engine::BoxCollider& self, int tileLayerMask,
                       std::vector<engine::BoxCollider*>& scratch,
                       std::vector<engine::BoxCollider*>& out);
bool IsCovered(const engine::BoxCollider& self, int tileLayerMask,
               std::vector<engine::BoxCollider*>& scratch);

}  // namespace Kavro
