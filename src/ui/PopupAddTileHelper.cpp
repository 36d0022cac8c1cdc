// Price and grant of the add-three-tiles helper.
#include "ui/PopupAddTileHelper.h"

#include "board/GamePlayGroup.h"

namespace Kavro {

PopupAddTileHelper::PopupAddTileHelper() : PopupHelperBase(HelperKind::AddTile, GRANT) {}

int32_t PopupAddTileHelper::UsesThisLevel() {
    GamePlayGroup* board = GamePlay();
    return board ? board->numberAddTileHelperUse : 0;
}

}  // namespace Kavro
