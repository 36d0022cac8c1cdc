// The discount bundle card's look and success.
#include "ui/DiscountPackUI.h"

#include "data/PlayerSecret.h"
#include "platform/core/GameObject.h"

namespace Kavro {

// Switches the bundle card between its offer and bought looks from the player's saved flag. After
// a purchase the flag is set once the celebration ends, ahead of Save and UpdateUi, since both
// depend on it.
void DiscountPackUI::UpdateUi() {
    const PlayerSecret* player = PlayerData();
    const bool bought = player && player->discountBundleBought;
    ShowBuy(!bought, bought);
    if (discountTag) discountTag->SetActive(!bought);
}

void DiscountPackUI::OnPurchaseSuccess() {
    engine::Ref<DiscountPackUI> self(this);
    CelebrateThen([self] {
        if (!self) return;
        self->BaseSuccess();
        self->AfterAdsOffer();
        if (PlayerSecret* player = self->PlayerData()) player->discountBundleBought = true;
        self->Save();
        self->UpdateUi();
    });
}

}  // namespace Kavro
