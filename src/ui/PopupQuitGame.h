// Asks before the game closes: "Quit" ends it, "Stay" (or Esc) closes the popup.
#pragma once

#include "platform/core/Ref.h"
#include "ui/BasePopup.h"

namespace engine::ui {
class Button;
}

namespace Kavro {

class PopupQuitGame : public BasePopup {
public:
    engine::Ref<engine::ui::Button> btnQuit, btnStay;

    void Awake() override;
};

}  // namespace Kavro
