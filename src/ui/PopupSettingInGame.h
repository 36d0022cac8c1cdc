// The settings popup opened from the in-game screen: the home popup's switches and links, a
// retry button, and a quit that restarts the level on the early levels, which have no home.
#pragma once

#include "ui/PopupSettingV2.h"

namespace Kavro {

class PopupSettingInGame : public PopupSettingV2 {
public:
    engine::Ref<engine::ui::Button> retryButton;

    void Awake() override;
    void OnButtonQuitClick() override;
    void OnRetryButtonClicked();
};

}  // namespace Kavro
