// The undo stack of the running level: one step per change of the hand tile, undone last
// first, putting both tiles back where they were.
#pragma once

#include <vector>

#include "board/UndoData.h"
#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class UndoGroup : public _BaseBehaviour, public IGroup {
public:
    std::vector<UndoData> listDataUndo;

    bool canUndo() const { return !listDataUndo.empty(); }
    void LocateGroup() override;
    // Records a step before the hand changes; `goldTile` is accepted and not used.
    void AddDataUndo(Domino* tileHolding, Domino* tileMove, bool fromDeck, bool goldTile);
    void ActionUndo();
    void SetNewLevel(int level);
};

}  // namespace Kavro
