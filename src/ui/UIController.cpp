// Game-flow events to screens: a new game shows the in-game screen, a level end its screen.
#include "ui/UIController.h"

#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "data/Wallet.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"

namespace Kavro {

// Maps each game-flow event to a screen change or a gold grant. The UI group, the board and the
// player record are fetched anew for every event, and a step whose target is absent is skipped.
// Events not named here pass without effect.
void UIController::LocateController() {
    Controllers::Add<UIController>(this);
}

void UIController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    UIGroup* ui = UI();
    // Handled ahead of the check on ui, so gold is granted even when there is no UI group. A
    // parameter that As does not give back as int32_t grants nothing.
    if (gameEvent == EventList::GamePlay::ADD_GOLD) {
        if (const auto* amount = EventParam::As<int32_t>(param.p0))
            if (PlayerSecret* player = PlayerData()) Wallet::GrantGold(*player, *amount);
        return;
    }
    if (!ui) return;
    if (gameEvent == EventList::GamePlay::NEW_GAME) {
        if (auto* screen = ui->ScreenInGame()) {
            ui->ShowScreen(screen);
            if (PlayerSecret* player = PlayerData()) screen->SetLevel(player->level);
        }
    } else if (gameEvent == EventList::GamePlay::LEVEL_LOSE) {
        ui->ShowScreen(ui->ScreenLevelLose());
    } else if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        ui->ShowScreen(ui->ScreenLevelWin());
    } else if (gameEvent == EventList::GamePlay::SCREEN_HOME) {
        ui->ShowScreen(ui->ScreenHome());
    } else if (gameEvent == EventList::GamePlay::ADD_STREAK_BONUS) {
        auto* screen = ui->ScreenInGame();
        GamePlayGroup* board = GamePlay();
        if (!screen || !board) return;
        // Both the streak bar and the add-tile helper are brought up to date from the board, the
        // helper by whether the deck has run out.
        screen->SetupBonusStreakBar(board->currentStreakBonus);
        screen->SetStatusAddTileHelper(board->deckDomino.empty());
    }
}

}  // namespace Kavro
