// The lose screen: one retry button.
#pragma once

#include "ui/ScreenUI.h"

namespace engine::ui {
class Button;
}

namespace Kavro {

class ScreenLevelLose : public ScreenUI {
public:
    // In the screen's hide-on-click list.
    engine::Ref<engine::ui::Button> btnRetry;

    void Awake() override;
};

}  // namespace Kavro
