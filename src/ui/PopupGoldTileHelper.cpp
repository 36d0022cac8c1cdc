// Price and grant of the gold-tile helper.
#include "ui/PopupGoldTileHelper.h"

#include "board/GamePlayGroup.h"

namespace Kavro {

PopupGoldTileHelper::PopupGoldTileHelper() : PopupHelperBase(HelperKind::GoldTile, GRANT) {}

int32_t PopupGoldTileHelper::UsesThisLevel() {
    GamePlayGroup* board = GamePlay();
    return board ? board->numberGoldTileHelperUse : 0;
}

}  // namespace Kavro
