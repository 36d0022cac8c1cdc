// Price and grant of the add-three-tiles helper.
#include "ui/PopupAddTileHelper.h"

#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"

namespace Kavro {

PopupAddTileHelper::PopupAddTileHelper() {
    sfaEventName = "add3TileHelper";
    actionBuyHelper = [this] {
        if (PlayerSecret* player = PlayerData()) player->addTileHelperCount += GRANT;
    };
}

int32_t PopupAddTileHelper::PriceBase() {
    GameConfig* config = Config();
    return config ? config->goldBaseAddTileHelper : 0;
}

int32_t PopupAddTileHelper::PriceStep() {
    GameConfig* config = Config();
    return config ? config->gNextAddTileHelper : 0;
}

int32_t PopupAddTileHelper::UsesThisLevel() {
    GamePlayGroup* board = GamePlay();
    return board ? board->numberAddTileHelperUse : 0;
}

}  // namespace Kavro
