// Price and grant of the gold-tile helper.
#include "ui/PopupGoldTileHelper.h"

#include "board/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"

namespace Kavro {

PopupGoldTileHelper::PopupGoldTileHelper() {
    sfaEventName = "addGoldenTileHelper";
    actionBuyHelper = [this] {
        if (PlayerSecret* player = PlayerData()) player->goldTileHelperCount += GRANT;
    };
}

int32_t PopupGoldTileHelper::PriceBase() {
    GameConfig* config = Config();
    return config ? config->goldBaseGoldTileHelper : 0;
}

int32_t PopupGoldTileHelper::PriceStep() {
    GameConfig* config = Config();
    return config ? config->gNextGoldTileHelper : 0;
}

int32_t PopupGoldTileHelper::UsesThisLevel() {
    GamePlayGroup* board = GamePlay();
    return board ? board->numberGoldTileHelperUse : 0;
}

}  // namespace Kavro
