// Showing and hiding a screen.
#include "ui/ScreenUI.h"

#include "platform/core/GameObject.h"

namespace Kavro {

void ScreenUI::Show() {
    IsShow = IsFocus = true;
    gameObject()->SetActive(true);
}

void ScreenUI::Hide() {
    IsShow = IsFocus = false;
    ShowOrder = 0;
    gameObject()->SetActive(false);
}

}  // namespace Kavro
