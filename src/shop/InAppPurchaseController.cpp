// Purchase requests, payouts, restores and the timed no-ads period.
#include "shop/InAppPurchaseController.h"

#include <algorithm>
#include <sstream>

#include "data/DataController.h"
#include "data/IDataService.h"
#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventDispatcher.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "framework/Pool.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/time/Clock.h"
#include "services/EventParams.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "shop/IReceiptVerifyService.h"
#include "shop/IapStoreModule.h"
#include "shop/IapUtilities.h"
#include "ui/BasePopup.h"
#include "ui/UIGroup.h"

namespace Kavro {

using _GAME::Scripts::Extensions::EventDispatcher;

namespace {

// The ad service's no-ads state; through the hub, which also saves it and takes the banner away
// or brings it back.
void ActiveNoAds(bool on) {
    if (auto* hub = Controllers::Get<ServicesController>()) {
        hub->ActiveNoAds(on);
        return;
    }
    // Without the hub only the flag changes; this branch neither saves nor touches the banner.
    if (ServiceData* data = Pool::Get<ServiceData>()) data->isNoAds = on;
}

}  // namespace

// The pointer belongs to the controller and dies in its OnDestroy, so callers should ask again
// instead of keeping it.
IInAppPurchaseService* InAppPurchaseController::Service() {
    auto* c = Controllers::Get<InAppPurchaseController>();
    return c ? c->m_Service.get() : nullptr;
}

const ProductCatalog* InAppPurchaseController::Catalog() {
    auto* c = Controllers::Get<InAppPurchaseController>();
    return c ? c->catalog.get() : nullptr;
}

// The static Service and Catalog find the controller through this registration and return null
// without it.
void InAppPurchaseController::LocateController() {
    Controllers::Add<InAppPurchaseController>(this);
}

bool InAppPurchaseController::IsActive() {
    return gameObject()->activeSelf();
}

void InAppPurchaseController::BehaviourStart() {
    // A second start keeps the running service, its callbacks and its store connection.
    if (m_Service) return;
    if (!catalog) catalog = std::make_shared<ProductCatalog>(ProductCatalog::Load());
    ServicesController* services = Services();
    IDataService* secure = services ? services->DataSecure() : nullptr;
    const bool staticTest =
        services && services->config && services->config->IapConfig.isAndroidStaticTest;
    auto module = std::make_unique<IapStoreModule>(catalog, secure, receiptVerifier, staticTest);
    // Builds one hook per event name. Only the pointer to the name is captured, so it must outlive
    // the module, as the string literals below do. The hub is looked up when the event fires, not
    // when the hook is made.
    auto push = [](const char* name) {
        return [name](const std::string& id) {
            ServicesController* hub = Controllers::Get<ServicesController>();
            if (!hub) return;
            EventParams params;
            params.Set("package", id);
            hub->PushEvent(name, 1.0f, &params);
        };
    };
    module->SetCallbackAnalytic(push("iap_debug_open"), push("iap_debug_success_1"),
                                push("iap_debug_success_2"), push("iap_debug_fail"));
    module->onReceiptVerified = [](const std::string& id, bool valid) {
        ServicesController* hub = Controllers::Get<ServicesController>();
        if (!hub) return;
        EventParams params;
        params.Set("productID", id);
        hub->PushEvent(valid ? "in_app_purchase_success_ww" : "in_app_purchase_fail_ww", 1.0f,
                       &params);
    };
    // The listener holds a bare `this`. That works because the controller owns the module and
    // drops it in OnDestroy.
    module->SetPurchaseCallback([this](const PurchaseResult& r) { PurchaseProductResult(r); });
    // The module is stored and its listener set before ConnectInit, so a store answer that arrives
    // while connecting is paid out and can be confirmed through m_Service.
    m_Service = std::move(module);
    m_Service->ConnectInit([] {
        if (ServicesController* hub = Controllers::Get<ServicesController>())
            hub->RaiseInitEvent(std::string(EventList::Service::INIT_IAP_DONE));
    });
}

void InAppPurchaseController::OnDestroy() {
    m_Service.reset();
}

void InAppPurchaseController::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    if (gameEvent == EventList::GamePlay::IAP_PRODUCT_REQUEST) {
        // A request without a product id, or with an empty one, is only logged and never reaches
        // the store.
        const std::string* id = EventParam::As<std::string>(param.p0);
        if (!id || id->empty()) {
            engine::Log::Info("Product sold out");
            return;
        }
        if (m_Service) m_Service->PurchaseProduct(*id);
    } else if (gameEvent == EventList::GamePlay::IAP_RESTORE_PRODUCT_REQUEST) {
        if (m_Service) m_Service->RestorePurchase([this](bool ok) { OnRestoreDone(ok); });
    }
}

void InAppPurchaseController::BehaviourUpdate(float /*deltaTime*/) {
    CheckTimeNoAds();
}

// Reads the delivered ids on the first successful result and keeps them in memory from then on.
// The stored text has one id per line, as SaveNow writes it; empty lines are skipped.
void InAppPurchaseController::LoadDelivered() {
    if (m_DeliveredLoaded) return;
    m_DeliveredLoaded = true;
    ServicesController* services = Services();
    IDataService* secure = services ? services->DataSecure() : nullptr;
    if (!secure) return;
    std::istringstream in(secure->GetString(DELIVERED_KEY, ""));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) m_Delivered.push_back(line);
}

void InAppPurchaseController::SaveNow() {
    ServicesController* services = Services();
    if (IDataService* secure = services ? services->DataSecure() : nullptr) {
        // The whole list is rewritten each time: ids "a" and "b" are stored as "a\nb\n". It is set
        // before the save calls below so that they include it.
        std::string joined;
        for (const std::string& id : m_Delivered) joined += id + "\n";
        secure->SetString(DELIVERED_KEY, joined);
    }
    // The player record, the delivered list and the bought flag go to the device together.
    if (auto* data = Controllers::Get<DataController>()) {
        data->SaveData();
    } else if (services) {
        services->SaveData();
    }
}

// Takes one store answer through fixed steps: report a failure, stop a repeated transaction, pay
// the goods, remember the transaction, save, confirm to the store, announce. The steps from paying
// to confirming depend on their order.
void InAppPurchaseController::PurchaseProductResult(const PurchaseResult& result) {
    engine::Log::Info("PurchaseProductResult " + result.productId + " , " +
                      (result.isSuccess ? "True" : "False") + " , " +
                      (result.isRestore ? "True" : "False"));
    if (!result.isSuccess) {
        // A failed restore raises no event here; a failed purchase tells the cards. Neither
        // changes the player record or the delivered list.
        if (!result.isRestore)
            EventDispatcher::RaiseEvent(EventList::GamePlay::IAP_FAIL_PRODUCT, result.productId);
        return;
    }
    LoadDelivered();
    // An answer without a transaction id skips the duplicate check, is not added to the delivered
    // list and has nothing to confirm.
    const bool isTransaction = !result.transactionId.empty();
    if (isTransaction && std::find(m_Delivered.begin(), m_Delivered.end(), result.transactionId) !=
                             m_Delivered.end()) {
        engine::Log::Info("IAP: transaction " + result.transactionId + " of " + result.productId +
                          " was delivered before; confirmed again, nothing paid");
        // The store may still be holding the transaction, so it is told again. Returning here also
        // keeps the success event from being raised a second time.
        if (m_Service) m_Service->ConfirmDelivered(result.transactionId);
        return;
    }
    const ProductCatalogItem* item = catalog ? catalog->Find(result.productId) : nullptr;
    if (!item) {
        engine::Log::Warning("IAP: product " + result.productId +
                             " is not in the catalogue; nothing delivered");
    } else {
        // A restore gives back what is owned for good; currency again only for the one bundle.
        // A store transaction never delivered before pays in full even when it arrives in a
        // later run: the player paid for it.
        const bool payCurrency =
            !result.isRestore || isTransaction || result.productId == FREE_ADS_BUNDLE_ID;
        // For example, a restore without a transaction id pays the currency of FREE_ADS_BUNDLE_ID,
        // but for another product it gives only the `Other` payouts. The same restore with a new
        // transaction id pays everything.
        Deliver(*item, result.isRestore, payCurrency);
    }
    if (isTransaction) {
        m_Delivered.push_back(result.transactionId);
        // Only the newest kDeliveredKept ids stay: with 201 in the list, one is erased from the
        // front, where the oldest is.
        if (m_Delivered.size() > kDeliveredKept)
            m_Delivered.erase(
                m_Delivered.begin(),
                m_Delivered.begin() + static_cast<long>(m_Delivered.size() - kDeliveredKept));
    }
    // Must stay ahead of ConfirmDelivered. If the store forgot the transaction first and the run
    // ended before the save, the goods would be gone with nothing left to repeat them.
    SaveNow();
    if (isTransaction && m_Service) m_Service->ConfirmDelivered(result.transactionId);
    // Raised last, so listeners that read the player record see the goods already in it.
    EventDispatcher::RaiseEvent(EventList::GamePlay::IAP_SUCCESS_PRODUCT, result.productId);
}

// `Other` payouts are granted on each call, which is harmless because they only set flags to true.
// Currency adds up, so it depends on payCurrency.
void InAppPurchaseController::Deliver(const ProductCatalogItem& item, bool /*isRestore*/,
                                      bool payCurrency) {
    PlayerSecret* player = PlayerData();
    if (!player) return;
    for (const PayoutDefinition& payout : item.payouts) {
        if (payout.type == PayoutType::Other) {
            if (payout.subtype == "noads") {
                // The lasting flag in the player record is what CheckTimeNoAds falls back to when
                // a timed period ends; the call below applies it to the ads at once.
                player->isNoAds = true;
                ActiveNoAds(true);
            } else if (auto tile = IapUtilities::TileBackOfSubtype(payout.subtype)) {
                player->iapTileAssetsBought[*tile] = true;
            } else {
                engine::Log::Warning("IAP: " + item.id + ": payout subtype \"" + payout.subtype +
                                     "\" has no delivery; skipped");
            }
        } else if (payout.type == PayoutType::Currency) {
            // Skips this payout only; an `Other` payout later in the list must still be granted.
            if (!payCurrency) continue;
            const int32_t amount = IapUtilities::TruncateQuantity(payout.quantity);
            // Parsed catalogues hold no negative quantities, but the scene can set a catalogue of
            // its own. A negative amount would take currency away.
            if (amount < 0) continue;
            player->CollectCurrency(IapUtilities::ConvertCurrencyType(payout.subtype), amount,
                                    true);
        }
    }
}

// isTimeNoAds says a period is set, timeNoAdsStarted that its ads are already off. With an end
// time of 500, the first frame before tick 500 turns ads off, later frames return early, and the
// first frame at 500 or after ends the period.
void InAppPurchaseController::CheckTimeNoAds() {
    PlayerSecret* player = PlayerData();
    if (!player || !player->isTimeNoAds) return;
    const int64_t now = engine::Clock::Now().Ticks();
    if (now < player->noAdsEndTime) {
        if (player->timeNoAdsStarted) return;
        ActiveNoAds(true);
        player->timeNoAdsStarted = true;
    } else {
        // Passes the lasting flag instead of false, so a player who owns no-ads for good keeps it
        // after the timed period.
        ActiveNoAds(player->isNoAds);
        player->isTimeNoAds = false;
    }
    // Reached only in the frame a period starts or ends, so the save is not requested on each
    // frame.
    EventController::RaiseEvent(EventList::SAVE_DATA, EventParam());
}

float InAppPurchaseController::GetProductPrice(const std::string& id) const {
    const ProductCatalogItem* item = catalog ? catalog->Find(id) : nullptr;
    // 0 stands for an unknown id or a missing catalogue.
    return item ? static_cast<float>(item->googlePrice) : 0.0f;
}

void InAppPurchaseController::OnRestoreDone(bool restored) {
    UIGroup* ui = UI();
    // Without a UI group the restore result is not shown; restored goods do not depend on it, as
    // they arrive through PurchaseProductResult.
    if (!ui) return;
    BasePopup* popup = restored ? ui->popupPurchaseSuccess.get() : ui->popupPurchaseFail.get();
    if (popup) popup->Show();
}

}  // namespace Kavro
