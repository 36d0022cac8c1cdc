// The game flow's event table and its level bookkeeping.
#include "framework/GameController.h"

#include <algorithm>
#include <string>

#include "board/GamePlayGroup.h"
#include "board/UndoGroup.h"
#include "data/PlayerSecret.h"
#include "data/Wallet.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "framework/Game.h"
#include "framework/GameConfig.h"
#include "platform/app/Log.h"
#include "platform/input/Input.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent.h"
#include "tutorial/ScreenTutorial.h"
#include "ui/ConfettiGroup.h"
#include "ui/PopupAddTileHelper.h"
#include "ui/PopupGoldTileHelper.h"
#include "ui/PopupUndoHelper.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/SoundController.h"
#include "ui/UIGroup.h"

namespace Kavro {

namespace {
// Turns game events into actions on the board, screens, sound, analytics and the player record.
// BehaviourStart copies the analytics level lists and raises either SCREEN_HOME or NEW_GAME;
// OnEventRaise then routes the events it knows and ignores the rest. A level begins in OnNewGame,
// which records the attempt, and ends in OnGameOver, which steps the level on a win and asks for a
// save. Board, player, services and screens are looked up when needed and may be missing, in which
// case their step is skipped.
bool Contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

void GameController::LocateController() {
    Controllers::Add<GameController>(this);
}

bool GameController::IsActive() {
    return gameObject()->activeSelf();
}

void GameController::BehaviourAwake() {
    engine::Input::set_multiTouchEnabled(false);
}

void GameController::BehaviourStart() {
    if (ServicesController* services = Services();
        services && services->config && services->config->adjustEventConfig) {
        const AdjustAnalyticEventConfig& table = *services->config->adjustEventConfig;
        // Filled before the raise below, because starting a level tests its number against these
        // lists. Without the table they are not filled here.
        m_ListLevelAdjust = table.GetListPlayLevel();
        m_ListLevelFirstTimeAdjust = table.GetListPlayLevelFirstTime();
        ListEventInterAdjust = table.GetListInter();
    }
    const PlayerSecret* player = PlayerData();
    const GameConfig* config = Config();
    // With the fallback of 5, level 4 goes straight into play, while level 5 opens the home screen
    // if the scene has one.
    const int levelBackHome = config ? config->levelBackHome : 5;
    const UIGroup* ui = UI();
    const bool home = ui && ui->ScreenHome();
    if (player && player->level >= levelBackHome && home) {
        EventController::RaiseEvent(EventList::GamePlay::SCREEN_HOME);
        return;
    }
    // A scene without a home screen still lets a returning player play.
    if (player && player->level >= levelBackHome)
        engine::Log::Warning("the scene has no home screen: level " +
                             std::to_string(player->level) + " starts at once");
    EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
}

void GameController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    GamePlayGroup* board = GamePlay();
    if (gameEvent == EventList::GamePlay::NEW_GAME) {
        if (board) board->SetGameState(Pool::Get<ScreenInGame>());
        OnNewGame();
        if (auto* confetti = Pool::Get<ConfettiGroup>()) confetti->StopConfetti();
    } else if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        // A second win of the same level (a repeated event) neither steps the level again
        // nor reports a second game over.
        const bool wonNow = !board || board->state() != BoardState::Won;
        // wonNow is read before this block, as SetBoardState would make the first win look like a
        // repeat.
        if (board) {
            board->SetGameState(Pool::Get<ScreenLevelWin>());
            board->SetBoardState(BoardState::Won);
        }
        // With no board wonNow is true, yet OnGameOver then counts no win and leaves the level as
        // it is.
        if (wonNow) OnGameOver();
        if (auto* confetti = Pool::Get<ConfettiGroup>()) confetti->ShowConfetti();
    } else if (gameEvent == EventList::GamePlay::LEVEL_LOSE) {
        if (board) {
            board->SetGameState(Pool::Get<ScreenLevelLose>());
            board->SetBoardState(BoardState::Lost);
        }
        OnGameOver();
    } else if (gameEvent == EventList::GamePlay::LEVEL_SKIP) {
        if (board) board->SetFinishPlay();
    } else if (gameEvent == EventList::GamePlay::SELECTED_TILE) {
        if (board) board->FlipDominoDoor();
    } else if (gameEvent == EventList::GamePlay::UNDO_HELPER) {
        UndoHelper();
    } else if (gameEvent == EventList::GamePlay::GOLD_TILE_HELPER) {
        GoldTileHelper();
    } else if (gameEvent == EventList::GamePlay::ADD_TILE_HELPER) {
        AddTileHelper();
    } else if (gameEvent == EventList::Service::PUSH_SHOW_INTER) {
        // A p0 that does not hold an int64_t gives null and ends here. With 3 in the list, a count
        // of 3 is pushed as inter_3.
        if (const int64_t* n = EventParam::As<int64_t>(param.p0))
            if (Contains(ListEventInterAdjust, static_cast<int>(*n)))
                PushNamed("inter_" + std::to_string(*n));
    }
}

void GameController::RefreshHelpers() {
    if (auto* screen = Pool::Get<ScreenInGame>()) screen->UpdateHelper();
}

// Called after Wallet::TakeHelper succeeds; a helper given free during a tutorial hint is not
// reported through here.
void GameController::PushUsedHelper(HelperKind kind) {
    if (ServicesController* services = Services())
        services->PushEvent(TrackingEvent::UsedHelper(std::string(HelperOf(kind).usedName)));
}

void GameController::PushNamed(const std::string& name) {
    if (ServicesController* services = Services()) services->PushEvent(name, 1.0f, nullptr);
}

// Tries three ways in order: free while the undo hint is on screen, then from the stock, then the
// popup. TakeHelper stands in the second condition, so the stock is not asked while the hint
// shows. A missing player record also leads to the popup.
void GameController::UndoHelper() {
    GamePlayGroup* board = GamePlay();
    PlayerSecret* player = PlayerData();
    const ScreenTutorial* tutorial = Pool::Get<ScreenTutorial>();
    if (tutorial && tutorial->IsUndoHintOnScreen()) {
        if (board) board->numberUndoHelperUse += 1;
        if (UndoGroup* undo = UndoGroups()) undo->ActionUndo();
        RefreshHelpers();
        EventController::RaiseEvent(EventList::Tutorial::COMPLETE_TUTORIAL_UNDO);
    } else if (player && Wallet::TakeHelper(*player, HelperKind::Undo)) {
        PushUsedHelper(HelperKind::Undo);
        if (board) board->numberUndoHelperUse += 1;
        if (UndoGroup* undo = UndoGroups()) undo->ActionUndo();
        RefreshHelpers();
        EventController::RaiseEvent(EventList::Tutorial::COMPLETE_TUTORIAL_UNDO);
    } else if (UIGroup* ui = UI()) {
        ui->ShowScreen(Pool::Get<PopupUndoHelper>());
    }
}

// Follows the same order as UndoHelper, but announces the finished tutorial step only on the hint
// path.
void GameController::GoldTileHelper() {
    GamePlayGroup* board = GamePlay();
    PlayerSecret* player = PlayerData();
    const ScreenTutorial* tutorial = Pool::Get<ScreenTutorial>();
    if (tutorial && tutorial->IsGoldTileHintOnScreen()) {
        if (board) board->ReplaceGoldTile();
        RefreshHelpers();
        EventController::RaiseEvent(EventList::Tutorial::COMPLETE_TUTORIAL_GOLD_TILE);
    } else if (player && Wallet::TakeHelper(*player, HelperKind::GoldTile)) {
        PushUsedHelper(HelperKind::GoldTile);
        if (board) board->ReplaceGoldTile();
        RefreshHelpers();
    } else if (UIGroup* ui = UI()) {
        ui->ShowScreen(Pool::Get<PopupGoldTileHelper>());
    }
}

void GameController::AddTileHelper() {
    GamePlayGroup* board = GamePlay();
    PlayerSecret* player = PlayerData();
    if (player && Wallet::TakeHelper(*player, HelperKind::AddTile)) {
        PushUsedHelper(HelperKind::AddTile);
        if (auto* sound = SoundController()) sound->PlaySound(EventList::Audio::HELPER_ADD_3TILE);
        if (board) {
            board->AddTileToDeck(3);
            board->numberAddTileHelperUse += 1;
        }
        RefreshHelpers();
        // Comes after RefreshHelpers, so the update there can't overwrite this status.
        if (auto* screen = Pool::Get<ScreenInGame>()) screen->SetStatusAddTileHelper(false);
    } else if (UIGroup* ui = UI()) {
        ui->ShowScreen(Pool::Get<PopupAddTileHelper>());
    }
}

// Reads the level once and gives the same number to the board and the undo group. Without a player
// record both get level 1 and the attempt is not recorded.
void GameController::OnNewGame() {
    if (Kavro::Game* game = Game()) game->SetTimeStartLevel();
    PushPlayLevelEvent();
    const PlayerSecret* player = PlayerData();
    const int level = player ? player->level : 1;
    if (GamePlayGroup* board = GamePlay()) board->SetNewLevel(level);
    if (UndoGroup* undo = UndoGroups()) undo->SetNewLevel(level);
}

// True for one digit followed by zeros, not just for powers of ten. p becomes the largest power of
// ten not above level: 30 gives p 10 and remainder 0, true; 35 leaves 5, false; 120 gives p 100
// and leaves 20, false. Levels 1 to 9 keep p at 1 and are true.
bool GameController::IsPowerOfTenLevel(int level) {
    if (level <= 0) return false;
    int p = 1;
    for (int v = level; v >= 10; v /= 10) p *= 10;
    return level % p == 0;
}

void GameController::PushPlayLevelEvent() {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    ServicesController* services = Services();
    const int level = player->level;
    // Counts attempts at one level. Three starts of level 7 bring it to 3; the first start of
    // level 8 makes it 4 for a moment, then the branch below sets 1.
    player->countPlayLevel = SaturatingAdd(player->countPlayLevel, 1);
    // Keeps the number of the level being played, since OnGameOver calls AddLevel before it pushes
    // the GameOver event.
    player->levelTracking = level;
    // Compares with the last level recorded, not with a history, so going back to an earlier level
    // counts as a first time again.
    if (level != player->levelFirstTime) {
        player->levelFirstTime = level;
        player->countPlayLevel = 1;
        player->sessionStartLevel = player->session;
        if (services) services->PushEvent(TrackingEvent::PlayLevelFirstTime());
        if (Contains(m_ListLevelFirstTimeAdjust, level))
            PushNamed("play_level_first_time_" + std::to_string(level));
        if (services) services->SetUserProperty("Level", std::to_string(level));
    }
    if (services) services->PushEvent(TrackingEvent::PlayLevel());
    // One push even if both tests hold: level 20 gives a single play_level_20.
    if (IsPowerOfTenLevel(level) || Contains(m_ListLevelAdjust, level))
        PushNamed("play_level_" + std::to_string(level));
    EventController::RaiseEvent(EventList::SAVE_DATA);
}

// The end time is stamped first, and the level is stepped before the save is requested, so the
// stored record holds the new one.
void GameController::OnGameOver() {
    if (Kavro::Game* game = Game()) game->SetTimeEndLevel();
    const GamePlayGroup* board = GamePlay();
    const bool win = board && board->IsWin();
    if (PlayerSecret* player = PlayerData(); player && win) player->AddLevel();
    EventController::RaiseEvent(EventList::SAVE_DATA);
    if (ServicesController* services = Services()) services->PushEvent(TrackingEvent::GameOver());
}

}  // namespace Kavro
