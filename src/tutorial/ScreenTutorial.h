// The tutorial overlay as the board and the game flow use it: hidden at each level build, and
// whether its undo or gold-tile hint is on screen. The hints themselves come with the
// tutorial work.
#pragma once

#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "ui/ScreenUI.h"

namespace Kavro {

class ScreenTutorial : public ScreenUI {
public:
    engine::Ref<engine::GameObject> tutUndo;
    engine::Ref<engine::GameObject> tutGoldTileBonus;

    void LocateScreen() override { Pool::Set<ScreenTutorial>(this); }
    bool IsUndoHintOnScreen() const { return IsShow && tutUndo && tutUndo->activeInHierarchy(); }
    bool IsGoldTileHintOnScreen() const {
        return IsShow && tutGoldTileBonus && tutGoldTileBonus->activeInHierarchy();
    }
};

}  // namespace Kavro
