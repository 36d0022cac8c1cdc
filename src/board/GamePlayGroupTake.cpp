// Taps, takes into the hand, the hand's orientation and position, and matching look-ups.
#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"

namespace Kavro {

using engine::Vector3;

namespace {
// Turns a press into a take. Update finds the press, a ray picks the collider under it, and a free
// board tile that suits the tile in hand leaves listDomino and becomes titleHolding; a tap on the
// deck layer goes to ActionClickDeck instead. The steps share titleHolding, which still names the
// previous tile while the match, the undo entry and the landing pose are worked out, and is
// replaced only then. The match look-ups test the same list and hand. Without a config the
// built-in angles serve: 0, 90 and 270 degrees about y.
TileOrientations OrientationsOf(const GameConfig* config) {
    if (!config) return {{0, 0, 0}, {0, 90, 0}, {0, 270, 0}};
    return {config->horizontalTile, config->verticalTile, config->verticalRevertTile};
}
}  // namespace

void GamePlayGroup::Update() {
    // A window given another shape, or a bottom bar lifted or lowered, frames the board again,
    // hand and deck where they lie.
    if (frameCameraToLevel && !m_FramePoints.empty() && PlayArea() != m_FramedArea)
        FitCameraToFrame();
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) {
        engine::Physics::BatchScope batch;
        for (Domino* d : listDomino) d->CheckOpenDomino();
    }
    // The count is tested first, so GetTouch(0) runs only when a touch exists. A press reported
    // both as a touch and as a mouse click is handled once, at the touch's position.
    const bool touchBegan = engine::Input::touchCount() > 0 &&
                            engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    if (engine::Input::GetMouseButtonDown(0) || touchBegan) {
        const engine::Vector2 p =
            touchBegan ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
        MouseDownHandle(p);
    }
}

bool GamePlayGroup::TakesTaps() const {
    return IsInGame() && m_State == BoardState::Playing && levelInit;
}

void GamePlayGroup::MouseDownHandle(engine::Vector2 position) {
    if (!TakesTaps()) return;
    // A tap on a button or panel over the board belongs to the UI.
    if (const auto* ui = engine::ui::EventSystem::current(); ui && ui->IsPointerOverGameObject())
        return;
    engine::Camera* cam = BoardCamera();
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay({position.x, position.y, 0});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, 200.0f, maskBar,
                                 engine::QueryTriggerInteraction::Collide))
        CheckClickDominoTile(hit);
}

void GamePlayGroup::CheckClickDominoTile(const engine::RaycastHit& hit) {
    engine::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    Domino* tile = go ? go->GetComponent<Domino>() : nullptr;
    // SelectedTitleHolding tags the hand's tile TileHold, so a tap on it ends here instead of
    // taking it a second time.
    if (!tile || go->CompareTag("TileHold")) return;
    engine::Log::Info("Click " + go->name());
    if (go->layer() == DeckLayer())
        ActionClickDeck(true);
    else
        TapTile(tile);
}

void GamePlayGroup::TapTile(Domino* tile) {
    if (tile && tile->status == DominoStatus::Unlocked) ActionClickTilePlay(tile, true);
}

// With an empty hand the loop is skipped and the tile is taken as it is. Otherwise the loop body
// runs at most twice: when a tapped bread half does not match, its other half is tried with
// checkBread off, and if that fails too, the other half shakes and nothing is taken.
void GamePlayGroup::ActionClickTilePlay(Domino* domino, bool checkBread) {
    while (titleHolding && !titleHolding->CheckSameType(*domino, false)) {
        Domino* other = domino->oppositeBread;
        if (!checkBread || domino->type != DominoType::Bread || !other) {
            domino->AnimShakeSuggestionUndo();
            return;
        }
        checkBread = false;
        // The other half is taken only when it is free itself: a covered tile never leaves
        // the board, whichever half of its loaf was tapped.
        if (other->wasHolding || other->status != DominoStatus::Unlocked) {
            domino->AnimShakeSuggestionUndo();
            return;
        }
        domino = other;
    }
    EventController::RaiseEvent(EventList::Tutorial::COMPLETE_TUTORIAL_1);
    PlayEffectClickTile(domino);
    // Off the list before SelectedTitleHolding runs CheckAllDomino and CheckWin, and before the
    // look-ups can offer it again.
    listDomino.erase(std::remove(listDomino.begin(), listDomino.end(), domino), listDomino.end());
    domino->OnClickDomino();
    // The undo entry needs the tile that was in hand before this take, so it is added before
    // SelectedTitleHolding overwrites titleHolding.
    if (UndoGroup* undo = UndoGroups()) undo->AddDataUndo(titleHolding, domino, false, false);
    numberTileCollect += 1;
    SelectedTitleHolding(domino, false, false, false);
    currentStreakBonus += 1;
    indexSoundPlay += 1;
    CheckAddTileBonus();
    EventController::RaiseEvent(EventList::GamePlay::SELECTED_TILE);
}

// Puts a tile in hand. Normally the old one slides 3 units back from the holding base and the new
// one is animated in; a gold tile only hides the old one and gets no move animation here.
void GamePlayGroup::SelectedTitleHolding(Domino* title, bool fromDeck, bool forceHorizontal,
                                         bool goldTile) {
    Domino* old = titleHolding;
    if (old && !goldTile)
        old->TileHoldingMoveDown(basePosHolding + Vector3::back() * 3.0f, fromDeck ? 0.8f : 0.2f);
    if (goldTile) {
        if (old) SetActive(old->gameObject(), false);
    } else {
        // Must come before titleHolding changes: the landing pose is worked out against the
        // previous tile, and afterwards the new tile would be compared with itself.
        AnimationMoveTile(title, fromDeck, forceHorizontal);
    }
    _previousTile = old;
    title->transform()->SetParent(goldTile && currentLevelObj ? currentLevelObj->transform()
                                                              : nullptr);
    title->TileSelectedToHolding();
    titleHolding = title;
    title->gameObject()->set_tag("TileHold");
    m_TakenTiles.push_back(title);
    CheckAllDomino();
    CheckWin();
}

void GamePlayGroup::AnimationMoveTile(Domino* title, bool fromDeck, bool forceHorizontal) {
    const Vector3 rot = GetRotationTileHolding(title, forceHorizontal);
    const Vector3 pos = GetEndPosTileHolding(rot, title->type == DominoType::Bread);
    engine::Ref<GamePlayGroup> self(this);
    // The animation may outlast this group, so the callback holds a Ref and tests it before use.
    auto done = [self] {
        if (self) self->CheckRealTimeTutorial();
    };
    if (fromDeck)
        title->MoveFormDeck(pos, rot, done);
    else
        title->MoveByCurve(pos, rot, done);
}

Vector3 GamePlayGroup::GetRotationTileHolding(Domino* tile, bool forceHorizontal) const {
    const TileOrientations o = OrientationsOf(Config());
    if (!titleHolding)
        return PoseEuler(
            RotationForHolding<std::string>(forceHorizontal, tile->IdA(), tile->IdB(), nullptr), o,
            Vector3::zero());
    const Domino& h = *titleHolding;
    HandView<std::string> view;
    view.type = h.type;
    view.a = h.IdA();
    view.b = h.IdB();
    view.logical = MatchPose(h.LogicalRotation(), o);
    view.currentIsHorizontal = h.transform()->eulerAngles() == o.horizontalTile;
    const HoldingPose pose =
        RotationForHolding<std::string>(forceHorizontal, tile->IdA(), tile->IdB(), &view);
    return PoseEuler(pose, o, h.LogicalRotation());
}

// A horizontal tile, and bread in any pose, lies 0.6 forward of the base: base z -5 gives -4.4.
// FrameCameraToLevel frames the hand with the same 0.6 in kHorizontalHandOffset, so change both
// together.
Vector3 GamePlayGroup::GetEndPosTileHolding(Vector3 endRot, bool isBread) const {
    const TileOrientations o = OrientationsOf(Config());
    if (endRot == o.horizontalTile || isBread) return basePosHolding + Vector3::forward() * 0.6f;
    return basePosHolding;
}

// An empty hand with no tile given counts as a match, even on a board with no free tile left.
bool GamePlayGroup::CanMatchAnyTile(bool forceCheck, Domino* tile) const {
    const Domino* tested = tile ? tile : titleHolding.get();
    if (!tested) return true;
    for (const Domino* d : listDomino)
        if (d->status == DominoStatus::Unlocked && tested->CheckSameType(*d, forceCheck))
            return true;
    return false;
}

// Returns the first fit in list order, or null. With an empty hand that is the first unlocked
// tile.
Domino* GamePlayGroup::GetDominoCanMatch() const {
    for (Domino* d : listDomino) {
        if (d->status != DominoStatus::Unlocked) continue;
        if (!titleHolding || titleHolding->CheckSameType(*d, true)) return d;
    }
    return nullptr;
}

void GamePlayGroup::ReminderTitlePreviousMatch(Domino* tilePrevious) {
    if (!tilePrevious || !CanMatchAnyTile(false, tilePrevious)) return;
    for (Domino* d : listDomino)
        if (d->status == DominoStatus::Unlocked && tilePrevious->CheckSameType(*d, false))
            d->AnimShakeSuggestionUndo();
}

void GamePlayGroup::PlayEffectClickTile(Domino* domino) {
    if (m_ClickEffects.empty()) return;
    // Effects are reused in turn: with three of them, the fourth click takes the first again.
    engine::GameObject* fx = m_ClickEffects[m_NextClickEffect++ % m_ClickEffects.size()];
    fx->transform()->set_position(domino->transform()->position() + Vector3::up() * 0.5f);
    fx->SetActive(true);
    StartRoutine(HideEffectLater(fx));
}

engine::Routine GamePlayGroup::HideEffectLater(engine::GameObject* effect) {
    engine::Ref<engine::GameObject> fx(effect);
    co_await engine::Wait::Seconds(1.5);
    if (fx) fx->SetActive(false);
}

void GamePlayGroup::CheckRealTimeTutorial() {
    const GameConfig* config = Config();
    const PlayerSecret* player = PlayerData();
    if (!config || !player) return;
    // Needs a tile in hand that fits no free board tile; an empty hand makes CanMatchAnyTile
    // return true and so raises nothing.
    if (player->level == config->levelShowTutorialGoldTile && !player->passTutorialGoldTile &&
        !CanMatchAnyTile(false, nullptr) && !IsWin())
        EventController::RaiseEvent(EventList::Tutorial::TUTORIAL_GOLD_TILE);
}

void GamePlayGroup::FlipDominoDoor() {
    for (Domino* d : listDomino) d->FlipDoor();
}

}  // namespace Kavro
