// Recording and undoing changes of the hand tile.
#include "board/UndoGroup.h"

#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"
#include "ui/ScreenInGame.h"

namespace Kavro {

using engine::Vector3;

// AddDataUndo pushes a step holding the moved tile and the former hand tile, each with its kind
// and pose. ActionUndo takes the last step, returns the moved tile to the deck or the board, or
// destroys it if it is gold, and then makes the former hand tile the hand again. Both refresh the
// in-game screen's helpers. The stack lasts for one level.
void UndoGroup::LocateGroup() {
    Pool::Set<UndoGroup>(this);
}

// The steps refer to tiles of the level being left, so none may survive into the next one.
void UndoGroup::SetNewLevel(int /*level*/) {
    listDataUndo.clear();
}

// Either tile may be null; its half of the step then stays empty and ActionUndo skips it. The
// poses are read from the tiles as they are now, so this has to run before the move starts.
void UndoGroup::AddDataUndo(Domino* tileHolding, Domino* tileMove, bool fromDeck,
                            bool /*goldTile*/) {
    const Kavro::Game* game = Game();
    // Without a Game object the fast path is used.
    const bool fast = game ? game->fastTileClick : true;
    UndoDataInfo move, holding;
    if (tileMove) {
        move.tile = tileMove;
        move.typeDomino = tileMove->type;
        move.dominoPos = tileMove->transform()->position();
        move.dominoRot = tileMove->transform()->eulerAngles();
        move.backToDeck = fromDeck;
    }
    if (tileHolding) {
        holding.tile = tileHolding;
        holding.typeDomino = tileHolding->type;
        if (fast) {
            // With fast clicks the held tile may still be on its way, so its target is recorded
            // and not the point it has reached.
            holding.dominoPos = tileHolding->targetPosition;
            holding.dominoRot = tileHolding->targetRotation;
        } else {
            holding.dominoPos = tileHolding->transform()->position();
            holding.dominoRot = tileHolding->transform()->eulerAngles();
            // For a draw without fast clicks the board works out the resting pose of the hand,
            // which replaces the one just read from the transform.
            if (fromDeck) {
                if (const GamePlayGroup* board = GamePlay()) {
                    holding.dominoRot = board->GetRotationTileHolding(tileHolding, true);
                    holding.dominoPos = board->GetEndPosTileHolding(
                        holding.dominoRot, tileHolding->type == DominoType::Bread);
                }
            }
        }
    }
    listDataUndo.emplace_back(move, holding);
    if (auto* screen = Pool::Get<ScreenInGame>()) screen->UpdateHelper();
}

void UndoGroup::ActionUndo() {
    GamePlayGroup* board = GamePlay();
    if (!listDataUndo.empty() && board) {
        const UndoData step = listDataUndo.back();
        if (Domino* t = step.dominoMove.tile) {
            SetActive(t->gameObject(), true);
            t->wasHolding = false;
            if (t->boxCollider) t->boxCollider->set_enabled(true);
            t->transform()->set_eulerAngles(step.dominoMove.dominoRot);
            t->targetRotation = Domino::kNoRotation;
            // Movement still running on the tile is stopped before its position is set below; a
            // live tween would carry it off again.
            engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(t->transform())));
            t->StopCurveMove();
            engine::Tweens::Kill(t->TweenIdMoveD());
            engine::Tweens::Kill(t->TweenIdRotD());
            if (t->type == DominoType::Gold) {
                engine::Destroy(t->gameObject());
            } else if (step.dominoMove.backToDeck) {
                t->transform()->SetParent(nullptr);
                t->gameObject()->set_tag("Deck");
                t->transform()->set_position(step.dominoMove.dominoPos);
                t->UnlockTile(false);
                // The tile goes back in at index 0, ahead of the tiles still in the deck, and the
                // whole deck is then laid out again.
                board->deckDomino.insert(board->deckDomino.begin(), t);
                board->MoveAllTileDeck();
            } else {
                if (engine::GameObject* level = board->levelObject())
                    t->transform()->SetParent(level->transform());
                t->gameObject()->set_tag("Untagged");
                t->transform()->set_position(step.dominoMove.dominoPos);
                if (t->anim) t->anim->SetTrigger("Undo");
                board->listDomino.push_back(t);
                // Only a tile returning to the board lowers the count; deck and gold tiles leave
                // it alone.
                board->numberTileCollect -= 1;
                // Flips every door back; this tile is still a plain tile at this moment.
                board->FlipDominoDoor();
                // The recorded kind is tested, since the tile's own may have changed after the
                // step was made. Restoring the door before the flip above would turn it along with
                // the others.
                if (step.dominoMove.typeDomino == DominoType::DoorFlip) {
                    t->type = DominoType::DoorFlip;
                    t->ActiveDoor();
                } else if (step.dominoMove.typeDomino == DominoType::Bread) {
                    t->type = DominoType::Bread;
                    t->UndoBreadTile();
                }
            }
        }
        Domino* h = step.dominoHolding.tile;
        if (h) {
            // The same goes for the former hand tile: its tweens and its move-down sequence end
            // before the recorded pose is applied.
            engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(h->transform())));
            if (h->moveTileDownSequence) h->moveTileDownSequence->Kill();
            engine::Tweens::Kill(h->TweenIdMoveTileDown());
            SetActive(h->gameObject(), true);
            h->SpawnAnimTitle();
            h->UnlockTile(true);
            h->wasHolding = true;
            h->gameObject()->set_tag("TileHold");
            h->transform()->set_position(step.dominoHolding.dominoPos);
            h->transform()->set_eulerAngles(step.dominoHolding.dominoRot);
        }
        // With no former hand tile this clears the hand.
        board->titleHolding = h;
        listDataUndo.pop_back();
    }
    // This part runs even when the stack was empty: a streak of 4 drops to 0 either way.
    // CheckAllDomino comes last, once the lists and the hand are settled.
    if (board) {
        board->currentStreakBonus = 0;
        if (auto* screen = Pool::Get<ScreenInGame>()) {
            screen->SetupBonusStreakBar(0);
            screen->UpdateHelper();
        }
        board->CheckAllDomino();
    }
}

}  // namespace Kavro
