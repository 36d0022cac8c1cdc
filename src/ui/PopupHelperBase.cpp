// Buying a helper with gold or an ad.
#include "ui/PopupHelperBase.h"

#include <string>

#include "data/PlayerSecret.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ServicesController.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

int32_t PopupHelperBase::Price(int32_t base, int32_t step, int32_t usesThisLevel) {
    return base + usesThisLevel * step;
}

void PopupHelperBase::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupHelperBase> self(this);
    SetEvent(buyGold.get(), [self] {
        if (self) self->OnBuyGoldClick();
    });
    SetEvent(buyAds.get(), [self] {
        if (self) self->OnBuyAdsClick();
    });
}

void PopupHelperBase::Show() {
    BasePopup::Show();
    UpdateUi();
}

void PopupHelperBase::UpdateUi() {
    goldCostBuyHelper = Price(PriceBase(), PriceStep(), UsesThisLevel());
    PlayerSecret* player = PlayerData();
    if (buyGold) buyGold->interactable = player && player->gold >= goldCostBuyHelper;
    if (goldText) goldText->text = std::to_string(goldCostBuyHelper);
}

void PopupHelperBase::AfterPurchase() {
    UpdateUi();
    if (UIGroup* ui = UI())
        if (auto* screen = ui->ScreenInGame()) screen->UpdateHelper();
    Hide();
}

void PopupHelperBase::OnBuyGoldClick() {
    PlayerSecret* player = PlayerData();
    if (!player || player->gold < goldCostBuyHelper) return;
    UiAnalytics::HelperCharge("Gold");
    player->gold -= goldCostBuyHelper;
    if (actionBuyHelper) actionBuyHelper();
    AfterPurchase();
}

void PopupHelperBase::OnBuyAdsClick() {
    ServicesController* services = Services();
    if (!services) return;
    engine::Ref<PopupHelperBase> self(this);
    services->ShowRewardAds(
        [self] {
            if (!self) return;
            UiAnalytics::RewardPlacement(self->sfaEventName);
            UiAnalytics::HelperCharge("Ads");
            if (self->actionBuyHelper) self->actionBuyHelper();
            self->AfterPurchase();
        },
        nullptr, true);
}

}  // namespace Kavro
