// The remove-ads offer: its card with a price button and "Not now", or once ads are gone the
// card's bought group; the buttons grow in as it opens. Opening it clears the daily reminder
// (`requiredShowNoAdsPack`), so that home does not open it again the same day.
#pragma once

#include "platform/core/Ref.h"
#include "ui/BasePopup.h"

namespace engine::ui {
class Button;
}

namespace Kavro {

class RemoveAdsPackUI;

class PopupNoAds : public BasePopup {
public:
    engine::Ref<RemoveAdsPackUI> pack;
    engine::Ref<engine::ui::Button> btnNoThanks;

    static constexpr float kGrowSeconds = 0.5f;

    void Awake() override;
    void OnDestroy() override;
    void Show() override;

private:
    std::string GrowId() const;
};

}  // namespace Kavro
