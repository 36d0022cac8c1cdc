// Tile rules through the shared rules module, and the tile's animations and moves.
#include "board/Domino.h"

#include "platform/physics/Camera.h"

#include "board/DominoSquare.h"
#include "board/DominoSquareData.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "generation/SquareDataConfig.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/SoundController.h"

namespace Kavro {

using engine::Vector3;

namespace {
// One duration in seconds for the board flight, the deck glide and the slide away; 0.6 applies
// when there is no configuration.
float MoveTime(const GameConfig* config) {
    return config ? config->timeEffectMove : 0.6f;
}
}  // namespace

void Domino::PlaySound(std::string_view key) {
    if (auto* sound = SoundController()) sound->PlaySound(std::string(key));
}

void Domino::Awake() {
    ResetSpineAnimationGoldTile();
}

void Domino::Start() {
    if (type == Type::Moves) type = Type::Normal;  // never played as such
    // Zero rotation of the leaf stands for TypeA, the same pairing FlipDoor uses, so the face and
    // the leaf have to be reset together.
    if (doorPieceObj) {
        doorFace = DoorFace::TypeA;
        doorPieceObj->transform()->set_localPosition(kDoorLeafRest);
        doorPieceObj->transform()->set_localEulerAngles({0, 0, 0});
    }
}

void Domino::OnDestroy() {
    // A flip still running would otherwise go on turning the leaf after the tile is gone.
    if (FlipTween) FlipTween->Kill();
}

// The instance id keeps the tween ids of different tiles apart: an object with id 42 gets
// "42_moveD", so that id picks out this tile's move alone.
std::string Domino::TweenIdMoveD() const {
    return std::to_string(gameObject()->GetInstanceID()) + "_moveD";
}
std::string Domino::TweenIdRotD() const {
    return std::to_string(gameObject()->GetInstanceID()) + "_rotD";
}
std::string Domino::TweenIdMoveTileDown() const {
    return std::to_string(gameObject()->GetInstanceID()) + "_moveTileDown";
}

void Domino::SpawnAnimTitle() {
    if (anim) {
        anim->SetTrigger("Spawn");
        // Bread is shown as Available from the start, whatever covers it. Only the animator is set
        // here; status changes in UnlockTile.
        if (type == Type::Bread) {
            anim->Play("IdleUP");
            anim->SetBool("Available", true);
        }
    }
    if (plateAnimator) plateAnimator->SetTrigger("Spawn");
}

void Domino::CheckOpenDomino() {
    if (boxCollider) colliderSize = boxCollider->size();
    const bool covered = CheckObjectOverLayer();
    // Only the cover state is refreshed: replaying the entrance here would make every tile
    // on the board shrink and grow back after each take.
    UnlockTile(!covered);
}

bool Domino::CheckObjectOverLayer() {
    // With no collider there is no column to test, so the tile counts as uncovered and
    // CheckOpenDomino unlocks it.
    if (!boxCollider) return false;
    // The mask is looked up on the first call and then shared by all tiles.
    static const int tileLayer = engine::LayerMask::GetMask({"Domino"});
    return IsCovered(*boxCollider, tileLayer, m_Scratch);
}

void Domino::UnlockTile(bool unlock) {
    if (unlock) {
        status = Status::Unlocked;
        // Available must be read before the code below sets it: the reveal sound then plays only
        // when a covered tile becomes free, not at each refresh of a tile that is already free.
        if (anim && !anim->GetBool("Available")) PlaySound(EventList::Audio::DOMINO_REVEAL);
        if (plateAnimator) plateAnimator->SetBool("Available", true);
    }
    // The bread's own animator stays Available even while it is covered; its plate is what follows
    // the cover state.
    if (type == Type::Bread) {
        if (anim) {
            anim->Play("IdleUP");
            anim->SetBool("Available", true);
        }
        if (plateAnimator) plateAnimator->SetBool("Available", unlock);
    } else if (anim) {
        anim->SetBool("Available", unlock);
    }
}

void Domino::OnClickDomino() {
    // With its collider off, the tile drops out of the overlap query behind CheckObjectOverLayer,
    // so the tiles under it can test as free while it is still flying away.
    if (boxCollider) boxCollider->set_enabled(false);
}

const std::string* Domino::IdA() const {
    return dataA ? &dataA->id : nullptr;
}
const std::string* Domino::IdB() const {
    return dataB ? &dataB->id : nullptr;
}

Vector3 Domino::LogicalRotation() const {
    const Kavro::Game* game = Game();
    const bool fast = game ? game->fastTileClick : true;
    // With fast taps the destination counts at once, so the next match need not wait for the spin
    // to end. Before any move it is kNoRotation, which equals none of the default poses. Without a
    // Game, fast taps are assumed.
    return fast ? targetRotation : transform()->eulerAngles();
}

FaceList<std::string> Domino::ExposedFaces() const {
    return Kavro::ExposedFaces<std::string>(type, doorFace, IdA(), IdB());
}

FaceList<std::string> Domino::OpenFaces(bool holdingHorizontal) const {
    const GameConfig* config = Config();
    const TileOrientations o = config
                                   ? TileOrientations{config->horizontalTile, config->verticalTile,
                                                      config->verticalRevertTile}
                                   : TileOrientations{{0, 0, 0}, {0, 90, 0}, {0, 270, 0}};
    // MatchPose compares angles exactly, so a tile read halfway through a turn matches no pose.
    // With the fallback orientations, a rotation of zero sets both the zero and the horizontal
    // flag.
    return Kavro::OpenFaces<std::string>(type, MatchPose(LogicalRotation(), o), holdingHorizontal,
                                         IdA(), IdB());
}

std::vector<std::string> Domino::GetIdCompareTile(bool isHoldingTile,
                                                  bool holdingHorizontal) const {
    const FaceList<std::string> f = isHoldingTile ? OpenFaces(holdingHorizontal) : ExposedFaces();
    std::vector<std::string> out;
    // The face list holds pointers into the tile's face data; the strings are copied here so that
    // the result stays valid if the faces change.
    for (int i = 0; i < f.count; ++i) out.push_back(*f.ids[i]);
    return out;
}

// This tile is the one in the hand and tileCheck the one on the board: open faces are compared
// with exposed ones. A gold tile in the hand matches before any face is read.
bool Domino::CheckSameType(const Domino& tileCheck, bool holdingHorizontal) const {
    if (type == Type::Gold) return true;
    return Matches<std::string>(type, OpenFaces(holdingHorizontal), tileCheck.ExposedFaces());
}

void Domino::TileSelectedToHolding() {
    wasHolding = true;
    if (doorPieceObj) {
        doorPieceObj->SetActive(false);
        // From here on the matching rules see an ordinary tile, and FlipDoor returns early because
        // the type is no longer DoorFlip.
        type = Type::Normal;
    } else if (type == Type::Bread && oppositeBread && oppositeBread->wasHolding) {
        // The two halves share one body. The first half taken finds the other's wasHolding still
        // false and leaves the body visible; the second finds it true and hides it.
        if (mainBodyBread) mainBodyBread->SetActive(false);
    }
}

void Domino::UndoBreadTile() {
    if (mainBodyBread) mainBodyBread->SetActive(true);
}

void Domino::ActiveDoor() {
    // Only the leaf is shown again; type and doorFace stay as they are.
    if (doorPieceObj) doorPieceObj->SetActive(true);
}

void Domino::SetupDomino() {
    status = Status::Locked;
}

void Domino::SetupFaceDomino() {
    if (squareA) squareA->Setup(dataA);
    if (squareB && type != Type::Bread) squareB->Setup(dataB);  // a loaf shows face A only
}

void Domino::RandomFaceDomino(bool forceRandom, bool canDupicate) {
    const GameConfig* config = Config();
    const SquareDataConfig* theme = config ? config->defaultTheme.get() : nullptr;
    if (theme) {
        // Without forceRandom only a missing face is drawn, so authored faces survive. A must be
        // settled before B, because B is redrawn against it.
        if (!dataA || forceRandom) dataA = theme->GetRandomFace();
        if (!dataB || forceRandom) {
            dataB = theme->GetRandomFace();
            // A theme of one design cannot avoid a double.
            for (int guard = 0;
                 !canDupicate && dataB == dataA && theme->count() > 1 && guard < 1000; ++guard)
                dataB = theme->GetRandomFace();
        }
    }
    SetupFaceDomino();
}

void Domino::AnimShakeSuggestionUndo() {
    if (anim) anim->SetTrigger("UndoHint");
    PlaySound(EventList::Audio::CLICK_WRONG_TILE);
}

void Domino::SetSpineAnimationGoldTile() {
    if (!spineAnimation) return;
    engine::AnimationState* state = spineAnimation->AnimationState();
    if (state) {
        // Tracks left from an earlier flight are cleared first, so that Appear starts from the
        // beginning.
        state->ClearTracks();
        state->ClearTrack(0);
        state->ClearTrack(1);
    }
    spineAnimation->gameObject()->SetActive(true);
    if (type == Type::Gold && state) {
        state->SetAnimation(0, "Appear", false);
        // Idle is queued behind Appear on the same track, so it takes over when Appear ends and
        // then loops.
        state->AddAnimation(0, "Idle", true, 0.0f);
    }
}

void Domino::ResetSpineAnimationGoldTile() {
    if (!spineAnimation) return;
    if (engine::AnimationState* state = spineAnimation->AnimationState()) state->ClearTracks();
    spineAnimation->gameObject()->SetActive(false);
}

void Domino::FlipDoor() {
    if (type != Type::DoorFlip || !doorPieceObj) return;
    // The logical face changes at once, so matching uses the new face while the leaf is still
    // turning.
    doorFace = doorFace == DoorFace::TypeA ? DoorFace::TypeB : DoorFace::TypeA;
    if (FlipTween) FlipTween->Kill();
    engine::Ref<Domino> self(this);
    // The sound falls halfway through the 0.4 s turn. The Ref is checked because the tile may be
    // destroyed during the delay.
    engine::Tweens::DelayedCall(0.2f, [self] {
        if (self) self->PlaySound(EventList::Audio::DOMINO_FLIP);
    });
    // The target angle is absolute, so a flip that interrupts another still ends flat at 0 or 180.
    const float z = doorFace == DoorFace::TypeB ? 180.0f : 0.0f;
    auto t = engine::TransformTweens::LocalRotate(doorPieceObj->transform(), {0, 0, z}, 0.4f);
    t->SetEase(engine::Ease::OutBounce);
    FlipTween = t;
}

// Can be called with no flight running. A stopped flight never calls its completeAction, and the
// rotation tweens, which run apart from the routine, are not touched.
void Domino::StopCurveMove() {
    if (m_CurveRoutine) StopRoutine(m_CurveRoutine);
    m_CurveRoutine = {};
    m_CurveMoving = false;
}

engine::Routine Domino::CurveFlight(Vector3 start, Vector3 target,
                                    std::function<void()> completeAction) {
    SetSpineAnimationGoldTile();
    const GameConfig* config = Config();
    const float d = MoveTime(config);
    const engine::AnimationCurve* curve = config ? config->tileCurve.get() : nullptr;
    float elapsed = 0.0f;
    while (true) {
        // Tested before the step, so the target position is shown for a frame before completion.
        // With d = 0.6 and frames of 0.25 s, s runs 0.42, 0.83, 1, and the fourth pass calls
        // completeAction.
        if (elapsed >= d) {
            m_CurveMoving = false;
            // Flag and handle are cleared before the callback, so the callback sees the tile at
            // rest and can start another move without stopping this routine.
            m_CurveRoutine = {};
            if (completeAction) completeAction();
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        const float s = engine::Mathf::Clamp01(d > 0 ? elapsed / d : 1.0f);
        // Without a curve k stays 0 and the flight is a straight line.
        const float k = engine::Mathf::Clamp01(curve ? curve->Evaluate(s) : 0.0f);
        transform()->set_position(FlightPoint(start, target, s, k, engine::Camera::main()));
        co_await engine::Wait::NextFrame();
    }
}

Vector3 Domino::FlightPoint(Vector3 start, Vector3 target, float s, float k,
                            const engine::Camera* camera) const {
    const Vector3 p = start + (target - start) * s;
    if (!camera) return p + Vector3::up() * (k * moveUpAxis);
    // The arc rises toward the viewer along the line of sight: the tile lifts off the table
    // and grows a little, while on screen it keeps to the straight way from the board to the
    // hand, below the bars and inside the screen whatever the camera.
    const Vector3 toEye = camera->transform()->position() - p;
    const float distance = toEye.magnitude();
    if (distance <= 1e-4f) return p;
    // With the default 3 + 10 = 13 the share limits the lift below a distance of 65: at 50 it is
    // min(13, 10) = 10, and k = 0.5 brings the tile 5 units toward the camera.
    const float lift = std::min(moveUpAxis + moveCurveHeight, kMaxLiftShare * distance);
    return p + toEye * (k * lift / distance);
}

void Domino::MoveByCurve(Vector3 target, Vector3 endRot, std::function<void()> completeAction) {
    StopCurveMove();
    m_CurveMoving = true;
    PlaySound(EventList::Audio::DOMINO_FLY_BOARD_HAND);
    // The destination is stored before anything moves, because LogicalRotation may be asked for it
    // from the first frame.
    targetPosition = target;
    targetRotation = endRot;
    const float d = MoveTime(Config());
    engine::Transform* t = transform();
    engine::Ref<Domino> self(this);
    auto spin = engine::TransformTweens::Rotate(t, {0, 360, 0}, 0.75f * d,
                                                engine::RotateMode::FastBeyond360);
    spin->SetId(TweenIdRotD());
    spin->OnComplete([self, endRot] {
        if (!self) return;
        // The spin ends a full turn on. Starting the settle from zero makes it turn straight to
        // endRot instead of unwinding that turn. With d = 0.6 the spin takes 0.45 s and the settle
        // 0.1 s, so the tile is in its pose just before it lands.
        self->transform()->set_eulerAngles({0, 0, 0});
        auto settle = engine::TransformTweens::Rotate(self->transform(), endRot, 0.1f,
                                                      engine::RotateMode::FastBeyond360);
        settle->SetId(self->TweenIdRotD());
        self->PlaySound(self->type == Type::Bread ? EventList::Audio::BREAD_CONTACT_HAND
                                                  : EventList::Audio::DOMINO_CONTACT_HAND);
    });
    auto seq = engine::Tweens::Sequence();
    seq->Append(spin);
    seq->SetEase(engine::Ease::Linear);
    // completeAction belongs to the flight alone; the spin's callback only settles the pose and
    // plays the contact sound.
    m_CurveRoutine = StartRoutine(CurveFlight(t->position(), target, std::move(completeAction)));
}

void Domino::MoveFormDeck(Vector3 target, Vector3 endRot, std::function<void()> completeAction) {
    const float d = MoveTime(Config());
    engine::Ref<Domino> self(this);
    engine::Tweens::DelayedCall(0.5f * d, [self] {
        if (self) self->PlaySound(EventList::Audio::DOMINO_DECK_TO_HAND);
    });
    targetPosition = target;
    targetRotation = endRot;
    engine::TransformTweens::Move(transform(), target, d)->SetId(TweenIdMoveD());
    auto rot = engine::TransformTweens::Rotate(transform(), endRot, d);
    rot->SetId(TweenIdRotD());
    // Move and rotation both last d, so the end of the rotation also marks the arrival.
    rot->OnComplete([completeAction = std::move(completeAction)] {
        if (completeAction) completeAction();
    });
}

void Domino::TileHoldingMoveDown(Vector3 target, float precentageTimeDown) {
    if (moveTileDownSequence) moveTileDownSequence->Kill();
    const float d = MoveTime(Config());
    const float p = precentageTimeDown;
    engine::Ref<Domino> self(this);
    auto hide = [self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->ResetSpineAnimationGoldTile();
    };
    auto move = engine::TransformTweens::Move(transform(), target, p * d);
    move->SetId(TweenIdMoveTileDown());
    // Hiding is tied to both completion and kill, so a slide cut short still leaves the tile
    // inactive; running it twice changes nothing.
    move->OnComplete(hide);
    move->OnKill(hide);
    auto seq = engine::Tweens::Sequence();
    // Wait and slide add up to d: with p = 0.25 and d = 0.6 the tile rests 0.45 s and then slides
    // for 0.15 s.
    seq->AppendInterval((1.0f - p) * d);
    seq->Append(move);
    moveTileDownSequence = seq;
}

}  // namespace Kavro
