// The owner of the screens and popups, as the board and the game flow use it: it registers
// its screens, shows them, and tells the board how far a notch pushes it. Focus tracking and
// the rest of the screen system come with the screens work.
#pragma once

#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class ScreenUI;
class BasePopup;

class UIGroup : public _BaseBehaviour, public IGroup {
public:
    BasePopup* popupAddTileHelper = nullptr;
    BasePopup* popupGoldenTileHelper = nullptr;
    BasePopup* popupUndoHelper = nullptr;
    std::vector<ScreenUI*> ListScreen;

    void LocateGroup() override;
    void ShowScreen(ScreenUI* screen);
    void HideScreen(ScreenUI* screen, bool isUseEffect);
    // Pixels the last safe area is offset from the bottom of the screen.
    float SafeAreaOffsetY() const;
};

}  // namespace Kavro
