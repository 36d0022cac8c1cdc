// The level lose screen as the game flow refers to it (the board counts a level as won while
// the win screen stands for the game state); its content comes with the screens work.
#pragma once

#include "framework/Pool.h"
#include "ui/ScreenUI.h"

namespace Kavro {

class ScreenLevelLose : public ScreenUI {
public:
    void LocateScreen() override { Pool::Set<ScreenLevelLose>(this); }
};

}  // namespace Kavro
