// The discount bundle card: offered in the shop once ads are removed, with its discount tag
// until bought, then its bought group.
#pragma once

#include "ui/IapPackUI.h"

namespace Kavro {

class DiscountPackUI : public IapPackUI {
public:
    engine::Ref<engine::GameObject> discountTag;

    void UpdateUi() override;
    void OnPurchaseSuccess() override;
};

}  // namespace Kavro
