// An undo step: the tile that moved into the hand and the tile that was in the hand before.
#pragma once

#include "board/UndoDataInfo.h"

namespace Kavro {

struct UndoData {
    UndoDataInfo dominoMove;
    UndoDataInfo dominoHolding;

    UndoData() = default;
    UndoData(UndoDataInfo move, UndoDataInfo holding) : dominoMove(move), dominoHolding(holding) {}
};

}  // namespace Kavro
