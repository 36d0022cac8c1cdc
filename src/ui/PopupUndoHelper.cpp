// Price and grant of the undo helper.
#include "ui/PopupUndoHelper.h"

#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"

namespace Kavro {

PopupUndoHelper::PopupUndoHelper() {
    sfaEventName = "undoHelper";
    actionBuyHelper = [this] {
        if (PlayerSecret* player = PlayerData()) player->undoHelperCount += GRANT;
    };
}

int32_t PopupUndoHelper::PriceBase() {
    GameConfig* config = Config();
    return config ? config->goldBaseUndoHelper : 0;
}

int32_t PopupUndoHelper::PriceStep() {
    GameConfig* config = Config();
    return config ? config->gNextUndoHelper : 0;
}

int32_t PopupUndoHelper::UsesThisLevel() {
    GamePlayGroup* board = GamePlay();
    return board ? board->numberUndoHelperUse : 0;
}

}  // namespace Kavro
