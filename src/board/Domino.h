// A tile: its kind and two faces, which faces it exposes on the board and leaves open in the
// hand, the cover test that frees it, door and bread behaviour, the gold sparkle, and its
// three movements (the arc flight from the board, the glide from the deck, the slide away).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/DominoRules.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace engine {
class Camera;
class Animator;
class BoxCollider;
class SkeletonAnimation;
class Sequence;
class Tween;
}  // namespace engine

namespace Kavro {

class DominoSquare;
struct DominoSquareData;

class Domino : public _BaseBehaviour {
public:
    using Type = DominoType;
    using DoorFace = DominoDoorFace;
    using Status = DominoStatus;

    // "No move": the destination values of a tile that is not moving.
    static constexpr engine::Vector3 kNoRotation{11, 11, 11};
    static constexpr engine::Vector3 kNoPosition{999, 999, 999};
    // Where a door leaf's object rests in the tile's frame; the tile's model mounts the leaf so
    // that this lays it on the top.
    static constexpr engine::Vector3 kDoorLeafRest{0, 0.35f, 0};

    DoorFace doorFace = DoorFace::TypeA;
    DominoSquare* squareA = nullptr;
    DominoSquare* squareB = nullptr;
    engine::BoxCollider* boxCollider = nullptr;
    engine::Vector3 colliderSize;
    engine::Animator* anim = nullptr;
    engine::SkeletonAnimation* spineAnimation = nullptr;
    Type type = Type::Normal;
    const DominoSquareData* dataA = nullptr;
    const DominoSquareData* dataB = nullptr;
    Status status = Status::Locked;
    bool wasHolding = false;
    float moveCurveHeight = 10.0f;
    float moveUpAxis = 3.0f;
    engine::Vector3 targetRotation = kNoRotation;
    engine::Vector3 targetPosition = kNoPosition;
    std::shared_ptr<engine::Sequence> moveTileDownSequence;
    std::shared_ptr<engine::Tween> FlipTween;
    engine::Ref<engine::GameObject> doorPieceObj;
    engine::Ref<Domino> oppositeBread;
    engine::Animator* plateAnimator = nullptr;
    engine::Ref<engine::GameObject> mainBodyBread;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnAnimTitle();
    void CheckOpenDomino();
    bool CheckObjectOverLayer();
    void UnlockTile(bool unlock);
    void OnClickDomino();
    // Face ids: exposed faces of a board tile, or open faces of the hand tile.
    std::vector<std::string> GetIdCompareTile(bool isHoldingTile, bool holdingHorizontal) const;
    bool CheckSameType(const Domino& tileCheck, bool holdingHorizontal) const;
    // The shared rules' view of this tile.
    FaceList<std::string> ExposedFaces() const;
    FaceList<std::string> OpenFaces(bool holdingHorizontal) const;
    // The orientation the matching rules read: the move's destination when fast taps are on.
    engine::Vector3 LogicalRotation() const;
    const std::string* IdA() const;
    const std::string* IdB() const;

    void MoveByCurve(engine::Vector3 target, engine::Vector3 endRot,
                     std::function<void()> completeAction);
    void MoveFormDeck(engine::Vector3 target, engine::Vector3 endRot,
                      std::function<void()> completeAction);
    void TileHoldingMoveDown(engine::Vector3 target, float precentageTimeDown);
    void StopCurveMove();
    // Where the flight from the board to the hand is at progress `s` with arc height `k` (the
    // configuration's curve at s), seen through `camera` (straight up without one).
    engine::Vector3 FlightPoint(engine::Vector3 start, engine::Vector3 target, float s, float k,
                                const engine::Camera* camera) const;
    // At the top of its arc a flying tile has come this share of the way to the viewer.
    static constexpr float kMaxLiftShare = 0.2f;
    bool IsCurveMoving() const { return m_CurveMoving; }

    void TileSelectedToHolding();
    void UndoBreadTile();
    void ActiveDoor();
    void SetupDomino();
    void SetupFaceDomino();
    void RandomFaceDomino(bool forceRandom, bool canDupicate);
    void AnimShakeSuggestionUndo();
    void SetSpineAnimationGoldTile();
    void ResetSpineAnimationGoldTile();
    void FlipDoor();
    void StopAllTileTween() {}

    // Tween ids of this tile's moves.
    std::string TweenIdMoveD() const;
    std::string TweenIdRotD() const;
    std::string TweenIdMoveTileDown() const;

private:
    engine::Routine CurveFlight(engine::Vector3 start, engine::Vector3 target,
                                std::function<void()> completeAction);
    void PlaySound(std::string_view key);

    engine::RoutineHandle m_CurveRoutine{};
    bool m_CurveMoving = false;
    std::vector<engine::BoxCollider*> m_Scratch;
};

}  // namespace Kavro
