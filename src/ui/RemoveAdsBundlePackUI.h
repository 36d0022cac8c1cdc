// The no-ads bundle card in the shop: ads removed plus gold and helpers, offered until bought
// and only while ads still show. Every such card updates together when it is bought
// (OnAdsPurchased).
#pragma once

#include "ui/IapPackUI.h"

namespace Kavro {

class RemoveAdsBundlePackUI : public IapPackUI {
public:
    bool IsAvailable() const override;
    void UpdateUi() override;
    void OnPurchaseSuccess() override;
    void Awake() override;
    void OnDestroy() override;

    static void OnAdsPurchased();
};

}  // namespace Kavro
