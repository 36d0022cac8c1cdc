// Registering and showing screens.
#include "ui/UIGroup.h"

#include "framework/Pool.h"
#include "platform/input/Screen.h"
#include "ui/ScreenUI.h"

namespace Kavro {

void UIGroup::LocateGroup() {
    Pool::Set<UIGroup>(this);
    for (ScreenUI* s : ListScreen)
        if (s) s->LocateScreen();
}

void UIGroup::ShowScreen(ScreenUI* screen) {
    if (screen) screen->Show();
}

void UIGroup::HideScreen(ScreenUI* screen, bool /*isUseEffect*/) {
    if (screen && screen->IsShow) screen->Hide();
}

float UIGroup::SafeAreaOffsetY() const {
    return engine::Screen::safeArea().y;
}

}  // namespace Kavro
