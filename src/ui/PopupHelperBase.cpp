// Buying a helper with gold or an ad.
#include "ui/PopupHelperBase.h"

#include <string>

#include "data/PlayerSecret.h"
#include "data/Wallet.h"
#include "framework/GameConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ServicesController.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

// Sells a bundle of one helper for gold or for a watched ad. Both ways end alike: actionBuyHelper,
// which by default grants the bundle, then AfterPurchase, which refreshes the popup and the game
// screen and hides the popup. UpdateUi keeps the price in goldCostBuyHelper, and the gold button
// charges that stored value, so UpdateUi has to run before a purchase.
PopupHelperBase::PopupHelperBase(HelperKind kind, int32_t grant) : m_Kind(kind), m_Grant(grant) {
    sfaEventName = std::string(HelperOf(kind).adPlacement);
    actionBuyHelper = [this] { Grant(); };
}

void PopupHelperBase::Grant() {
    if (PlayerSecret* player = PlayerData()) Wallet::GrantHelper(*player, m_Kind, m_Grant);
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
    const GameConfig* config = Config();
    // Worked out at every opening and after every purchase, because the price depends on the uses
    // in this level.
    goldCostBuyHelper = config ? HelperPrice(m_Kind, *config, UsesThisLevel()) : 0;
    PlayerSecret* player = PlayerData();
    if (buyGold) buyGold->interactable = player && Wallet::CanAfford(*player, goldCostBuyHelper);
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
    // Gold is taken first; if SpendGold refuses, nothing is granted and the popup stays open.
    if (!player || !Wallet::SpendGold(*player, goldCostBuyHelper)) return;
    UiAnalytics::HelperCharge("Gold");
    if (actionBuyHelper) actionBuyHelper();
    AfterPurchase();
}

void PopupHelperBase::OnBuyAdsClick() {
    ServicesController* services = Services();
    if (!services) return;
    engine::Ref<PopupHelperBase> self(this);
    services->ShowRewardAds(
        [self] {
            // The ad ends some time after the click, so the popup is tested again here.
            if (!self) return;
            UiAnalytics::RewardPlacement(self->sfaEventName);
            UiAnalytics::HelperCharge("Ads");
            if (self->actionBuyHelper) self->actionBuyHelper();
            self->AfterPurchase();
        },
        nullptr, true);
}

}  // namespace Kavro
