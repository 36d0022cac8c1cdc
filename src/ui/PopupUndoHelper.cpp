// Price and grant of the undo helper.
#include "ui/PopupUndoHelper.h"

#include "board/GamePlayGroup.h"

namespace Kavro {

PopupUndoHelper::PopupUndoHelper() : PopupHelperBase(HelperKind::Undo, GRANT) {}

int32_t PopupUndoHelper::UsesThisLevel() {
    GamePlayGroup* board = GamePlay();
    return board ? board->numberUndoHelperUse : 0;
}

}  // namespace Kavro
