// One tile's part of an undo step: the tile, its kind then, and where it was.
#pragma once

#include "board/DominoRules.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace Kavro {

class Domino;

struct UndoDataInfo {
    engine::Ref<Domino> tile;
    DominoType typeDomino = DominoType::Normal;
    engine::Vector3 dominoPos;
    engine::Vector3 dominoRot;
    bool backToDeck = false;
};

}  // namespace Kavro
