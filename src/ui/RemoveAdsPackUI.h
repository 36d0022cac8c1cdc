// The remove-ads card: in the shop and in the no-ads popup. Its bought group shows once ads are
// removed; every such card updates together when ads are bought (OnAdsPurchased).
#pragma once

#include "ui/IapPackUI.h"

namespace Kavro {

class RemoveAdsPackUI : public IapPackUI {
public:
    // The no-ads popup's "Not now" (may be none).
    engine::Ref<engine::ui::Button> BtnNotNow;

    void UpdateUi() override;
    void OnPurchaseSuccess() override;
    void Awake() override;
    void OnDestroy() override;

    // Every live remove-ads card updates its look.
    static void OnAdsPurchased();
};

}  // namespace Kavro
