// Pack cards: the buy button, the price, and what a success or failure shows.
#include "ui/IapPackUI.h"

#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent.h"
#include "shop/IapUtilities.h"
#include "shop/InAppPurchaseController.h"
#include "ui/BasePopup.h"
#include "ui/PopupPurchaseSuccess.h"
#include "ui/PopupShop.h"
#include "ui/ScreenHome.h"
#include "ui/UIGroup.h"

namespace Kavro {

using _GAME::Scripts::Extensions::EventDispatcher;

// Returns true whatever the kind or purchase state, so here a bought starter pack still counts as
// available; UpdateUi is what swaps its buy button for the bought group.
bool IapPackUI::IsAvailable() const {
    return true;
}

// Only the starter kind can read as bought. A currency card, or any card while no player data is
// loaded, falls back to showing the buy button.
void IapPackUI::UpdateUi() {
    PlayerSecret* player = PlayerData();
    const bool bought = kind == Kind::Starter && player && player->starterPackBought;
    ShowBuy(!bought, bought);
}

void IapPackUI::ShowBuy(bool buyShown, bool boughtShown) {
    if (btnBuy) btnBuy->gameObject()->SetActive(buyShown);
    if (txtPrice) txtPrice->gameObject()->SetActive(buyShown);
    if (groupPurchased) groupPurchased->SetActive(boughtShown);
}

void IapPackUI::Awake() {
    // The flag keeps a repeated call from adding a second click listener, which would raise two
    // purchase requests per press. It is set only once a button exists, so a card without one
    // stays unwired.
    if (m_Wired || !btnBuy) return;
    m_Wired = true;
    engine::Ref<IapPackUI> self(this);
    btnBuy->onClick.AddListener([self] {
        if (!self) return;
        if (ServicesController* hub = self->Services())
            hub->PushEvent(TrackingEvent::ClickBtnBuyIap(self->id, self->m_Position));
        // The click only asks for the purchase. The answer comes back through the success or fail
        // event that Listen registers for, matched by product id.
        EventController::RaiseEvent(EventList::GamePlay::IAP_PRODUCT_REQUEST,
                                    EventParam(self.get(), self->id));
    });
}

void IapPackUI::OnEnable() {
    IInAppPurchaseService* service = InAppPurchaseController::Service();
    // Until the service is initialized, or when it has no price for this id, the label keeps the
    // text it already had.
    if (service && service->IsInitialized() && txtPrice) {
        if (auto price = service->GetLocalizePrice(id, true))
            txtPrice->text = price->LocalPriceWithSymbol;
    }
    UpdateUi();
    Listen(true);
}

void IapPackUI::OnDisable() {
    Listen(false);
}

void IapPackUI::OnDestroy() {
    Listen(false);
}

void IapPackUI::Listen(bool on) {
    // Repeated calls with the same value do nothing. That lets OnDisable and OnDestroy both switch
    // off, and stops a second registration from overwriting the handles needed to unregister the
    // first.
    if (on == m_Listening) return;
    m_Listening = on;
    if (!on) {
        EventDispatcher::UnregisterListener(EventList::GamePlay::IAP_SUCCESS_PRODUCT, m_OnSuccess);
        EventDispatcher::UnregisterListener(EventList::GamePlay::IAP_FAIL_PRODUCT, m_OnFail);
        return;
    }
    engine::Ref<IapPackUI> self(this);
    m_OnSuccess = EventDispatcher::RegisterListener(
        EventList::GamePlay::IAP_SUCCESS_PRODUCT, [self](const std::any& data) {
            // The event reaches the listeners of other cards too, so each filters by id. The
            // payload must hold exactly a std::string; with any other type any_cast gives null and
            // the event is ignored.
            const std::string* pid = std::any_cast<std::string>(&data);
            if (!self || !pid || *pid != self->id) return;
            self->OnPurchaseSuccess();
            // For a currency pack this saves after everything is done. For the starter pack with a
            // popup open, the bought flag is not set yet, so the close callback in
            // OnPurchaseSuccess saves again.
            if (ServicesController* hub = self->Services()) hub->SaveData();
        });
    m_OnFail = EventDispatcher::RegisterListener(
        EventList::GamePlay::IAP_FAIL_PRODUCT, [self](const std::any& data) {
            const std::string* pid = std::any_cast<std::string>(&data);
            if (self && pid && *pid == self->id) self->OnPurchaseFail();
        });
}

void IapPackUI::BaseSuccess() {
    if (ServicesController* hub = Services()) {
        hub->PushEvent(TrackingEvent::BuyIapSuccessful(id, m_Position));
        hub->PushEvent(IapUtilities::CustomIapAdjustName(id), 1.0f, nullptr);
    }
    if (onPurchaseSuccess) onPurchaseSuccess();
}

void IapPackUI::CelebrateThen(std::function<void()> onClose) {
    UIGroup* ui = UI();
    auto* popup =
        ui ? dynamic_cast<PopupPurchaseSuccess*>(ui->popupPurchaseSuccess.get()) : nullptr;
    if (popup) {
        popup->Show(id, std::move(onClose));
    } else if (onClose) {
        // Without a popup the callback still has to run, because the starter pack sets its bought
        // flag there.
        onClose();
    }
}

void IapPackUI::OnPurchaseSuccess() {
    // A currency pack has no flag to set, so tracking and the owner's callback run at once and the
    // popup needs no close action.
    if (kind == Kind::Currency) {
        BaseSuccess();
        CelebrateThen(nullptr);
        return;
    }
    engine::Ref<IapPackUI> self(this);
    CelebrateThen([self] {
        if (!self) return;
        self->BaseSuccess();
        self->AfterAdsOffer();
        // The flag goes in before Save, so that it is part of what gets saved, and before
        // UpdateUi, which reads it to switch to the bought group.
        if (PlayerSecret* player = self->PlayerData()) player->starterPackBought = true;
        self->Save();
        self->UpdateUi();
    });
}

void IapPackUI::AfterAdsOffer() {
    if (ScreenHome* home = Home()) home->HideNoAdsButton();
    UIGroup* ui = UI();
    if (ui && ui->popupNoAds && ui->popupNoAds->IsShow) ui->popupNoAds->Hide();
}

void IapPackUI::Save() {
    EventController::RaiseEvent(EventList::SAVE_DATA, EventParam());
}

PopupShop* IapPackUI::Shop() const {
    UIGroup* ui = UI();
    return ui ? dynamic_cast<PopupShop*>(ui->popupShop.get()) : nullptr;
}

ScreenHome* IapPackUI::Home() const {
    UIGroup* ui = UI();
    return ui ? dynamic_cast<ScreenHome*>(ui->screenHome.get()) : nullptr;
}

void IapPackUI::OnPurchaseFail() {
    if (ServicesController* hub = Services())
        hub->PushEvent(TrackingEvent::BuyIapFailed(id, m_Position));
    if (onPurchaseFail) onPurchaseFail();
    UIGroup* ui = UI();
    if (ui && ui->popupPurchaseFail) ui->popupPurchaseFail->Show();
}

}  // namespace Kavro
