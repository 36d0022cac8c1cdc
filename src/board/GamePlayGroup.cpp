// Level set-up and level end.
#include "board/GamePlayGroup.h"

#include <algorithm>
#include <cmath>

#include "board/Domino.h"
#include "board/DominoSettings.h"
#include "board/ListLevelConfig.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Camera.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/CameraFraming.h"
#include "platform/tween/Tweens.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelWin.h"
#include "ui/SoundController.h"
#include "ui/UIGroup.h"

namespace Kavro {

// Carries a board from set-up to its finish. SetNewLevel clears what the last level left,
// instantiates the new template, collects its tiles into listDomino and deals the deck;
// OpenBoardAfterSpawn then waits out the spawn, runs the cover checks, draws the first hand tile
// and lets play begin. The tile list is the shared state: set-up, spawn animation, cover checks
// and the search for special tiles walk it, and CheckWin finishes the level when it is empty.
int GamePlayGroup::DeckLayer() {
    // The name is looked up on the first call and the result kept for later ones.
    static const int layer = engine::LayerMask::NameToLayer("Deck");
    return layer;
}

void GamePlayGroup::LocateGroup() {
    Pool::Set<GamePlayGroup>(this);
}

void GamePlayGroup::Start() {
    SetActive(tileDeckBase ? tileDeckBase->gameObject() : nullptr, false);
    SetActive(tileHoldingBase ? tileHoldingBase->gameObject() : nullptr, false);
    SetBasePosLevel();
    maskBar = engine::LayerMask::GetMask({"Domino", "Deck"});
    ResetTileHolding();
    const GameConfig* config = Config();
    // Ten inactive copies are made up front and kept in m_ClickEffects; the empty check stops a
    // second Start from adding more.
    if (config && config->effectClickTile && m_ClickEffects.empty()) {
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* fx = engine::Instantiate(config->effectClickTile, transform());
            if (!fx) break;
            fx->SetActive(false);
            m_ClickEffects.push_back(fx);
        }
    }
}

// Reads the base tiles' positions anew on each call, so with both bases set the safe-area shift
// does not add up from level to level. An offset of 120 moves the hand and the deck 2 units
// forward.
void GamePlayGroup::SetBasePosLevel() {
    if (tileHoldingBase) basePosHolding = tileHoldingBase->transform()->position();
    if (tileDeckBase) basePosTileDeck = tileDeckBase->transform()->position();
    if (const UIGroup* ui = UI()) {
        // A notch pushes the board's hand and deck up the screen.
        const float y = ui->SafeAreaOffsetY();
        basePosHolding += engine::Vector3::forward() * (y / 60.0f);
        basePosTileDeck += engine::Vector3::forward() * (y / 60.0f);
    }
}

void GamePlayGroup::ResetInitParam() {
    numberTileCollect = 0;
    countDeckTileSame = 0;
    indexSoundPlay = 0;
    numberAddTileHelperUse = 0;
    numberGoldTileHelperUse = 0;
    numberUndoHelperUse = 0;
    indexTileDeckBase = 0;
    currentStreakBonus = 0;
}

void GamePlayGroup::ResetTileHolding() {
    if (titleHolding) SetActive(titleHolding->gameObject(), false);
    titleHolding = nullptr;
}

DominoSettings* GamePlayGroup::CurrentSettings() const {
    return currentLevelObj ? currentLevelObj->GetComponent<DominoSettings>() : nullptr;
}

// Walks depth first, each tile before its descendants; an object already marked for destruction is
// skipped with everything below it, so the list takes in no tile that is about to go.
void GamePlayGroup::CheckChildrenRecursive(engine::Transform* parent, std::vector<Domino*>& out) {
    for (const auto& child : parent->children()) {
        if (child->destroyPending()) continue;
        if (Domino* d = child->GetComponent<Domino>()) out.push_back(d);
        CheckChildrenRecursive(child->transform(), out);
    }
}

void GamePlayGroup::SetupDomino() {
    for (Domino* d : listDomino) {
        d->SetupDomino();
        d->RandomFaceDomino(false, true);
    }
}

void GamePlayGroup::AnimSpawnDomino() {
    for (Domino* d : listDomino) d->SpawnAnimTitle();
}

bool GamePlayGroup::LevelHaveTileSpecial(DominoType type) const {
    for (const Domino* d : listDomino)
        if (d->type == type) return true;
    return false;
}

void GamePlayGroup::SetNewLevel(int level) {
    SetBasePosLevel();
    levelInit = false;
    m_State = BoardState::Opening;
    ResetInitParam();
    m_Level = level;
    // An opening still waiting from the last level would otherwise draw a tile and start play on
    // the new board.
    if (m_OpenRoutine) StopRoutine(m_OpenRoutine);
    m_OpenRoutine = {};

    const GameConfig* config = Config();
    const ListLevelConfig* list = config ? config->listLevelConfig.get() : nullptr;
    const engine::Template* tmpl = list ? list->GetLevelData(level) : nullptr;
    if (currentLevelObj) engine::Destroy(currentLevelObj);
    currentLevelObj = nullptr;
    // Tiles taken in the last level sit outside its object, kept for undo; the undo list is
    // emptied with the new level, so they go now instead of piling up level after level.
    for (const engine::Ref<Domino>& t : m_TakenTiles)
        if (t && t->gameObject()->transform()->parent() == nullptr)
            engine::Destroy(t->gameObject());
    m_TakenTiles.clear();
    titleHolding = nullptr;
    // Cleared before the template check, so the early return leaves no raw pointers into the
    // destroyed level.
    listDomino.clear();
    _previousTile = nullptr;
    if (!tmpl) {
        engine::Log::Error("GamePlayGroup: no level template for level " + std::to_string(level));
        return;
    }
    currentLevelObj = engine::Instantiate(*tmpl, transform());
    // The set-up and the spawn animation below walk listDomino, so it must be filled first.
    CheckChildrenRecursive(currentLevelObj->transform(), listDomino);
    if (frameCameraToLevel) FrameCameraToLevel();
    SetupDomino();
    ResetTileHolding();
    CreateTitleDeck();
    AnimSpawnDomino();
    if (auto* sound = SoundController()) sound->PlaySound(EventList::Audio::DOMINO_SHUFFLE);
    m_OpenRoutine = StartRoutine(OpenBoardAfterSpawn(level));
}

engine::Camera* GamePlayGroup::BoardCamera() const {
    return mainCamera ? mainCamera.get() : engine::Camera::main();
}

engine::Routine GamePlayGroup::OpenBoardAfterSpawn(int level) {
    co_await engine::Wait::Seconds(0.5);
    CheckAllDomino();
    // Passing false draws the first hand tile without an undo entry or a reminder on the previous
    // tile.
    ActionClickDeck(false);
    const GameConfig* config = Config();
    if (config && config->LevelDelayTutorial(level)) co_await engine::Wait::Seconds(1.0);
    levelInit = true;
    // A level ended while it opened (a skip, a debug win) stays ended.
    if (m_State == BoardState::Opening) m_State = BoardState::Playing;
    m_OpenRoutine = {};
    // Raised last, so that listeners find levelInit set and the opening handle already cleared.
    EventController::RaiseEvent(EventList::GamePlay::TUTORIAL_CHECK);
}

void GamePlayGroup::CheckAllDomino() {
    // The board does not move during the pass: every tile's cover test reads one snapshot.
    engine::Physics::BatchScope batch;
    for (Domino* d : listDomino) d->CheckOpenDomino();
}

void GamePlayGroup::CheckWin() {
    if (listDomino.empty()) SetFinishPlay();
}

void GamePlayGroup::SetFinishPlay() {
    // The collected tiles join the album total before LEVEL_WIN is raised, so listeners see the
    // new total; the addition is capped rather than left to overflow.
    if (PlayerSecret* player = PlayerData())
        player->tileDrawAlbum = SaturatingAdd(player->tileDrawAlbum, numberTileCollect);
    EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
}

bool GamePlayGroup::IsInGame() const {
    return GameState && dynamic_cast<ScreenInGame*>(GameState.get()) != nullptr;
}

}  // namespace Kavro
