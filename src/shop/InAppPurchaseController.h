// The game side of purchases: turns the bus's purchase and restore requests into store calls,
// pays out each product's catalogue contents into the player record, announces results to the
// pack cards, and runs the timed no-ads period.
//
// Nothing paid is lost and nothing is paid twice: the goods of a store transaction, the
// transaction's id in the delivered list and the product's bought flag are written in one save,
// in the frame of the store's answer; only then is the store told to forget the transaction. A
// transaction that comes again (the store repeats it, or a run was cut off between the save and
// the store's confirmation) is found in the delivered list and only confirmed. One that was
// never delivered pays out in full, whenever it arrives.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "shop/IInAppPurchaseService.h"
#include "shop/ProductCatalog.h"

namespace Kavro {

class IReceiptVerifyService;

class InAppPurchaseController : public _BaseBehaviour,
                                public IController,
                                public IEventListener,
                                public IEventStart,
                                public IEventUpdate {
public:
    // The product whose currency is granted again on a restore.
    static constexpr const char* FREE_ADS_BUNDLE_ID = "com.tovaline.free.ads.bundle";
    // The secure-store key of the delivered transaction ids.
    static constexpr const char* DELIVERED_KEY = "IapDeliveredTransactions";
    static constexpr size_t kDeliveredKept = 200;

    // Set by the scene; loaded from assets/IAPProductCatalog.json when left empty.
    std::shared_ptr<const ProductCatalog> catalog;
    // Set by the scene or tests before the start; the receipt mock when left empty.
    std::shared_ptr<IReceiptVerifyService> receiptVerifier;

    // The running controller's service (null before its start or without a controller): the
    // cards, the collection page and the settings popup ask it for prices and flags.
    static IInAppPurchaseService* Service();
    static const ProductCatalog* Catalog();

    void LocateController() override;
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void OnDestroy() override;

    void PurchaseProductResult(const PurchaseResult& result);
    // Each frame while a timed no-ads period is set.
    void CheckTimeNoAds();
    // The catalogue's reference price.
    float GetProductPrice(const std::string& id) const;
    IInAppPurchaseService* service() const { return m_Service.get(); }

private:
    void Deliver(const ProductCatalogItem& item, bool isRestore, bool payCurrency);
    void LoadDelivered();
    void SaveNow();
    void OnRestoreDone(bool restored);

    std::unique_ptr<IInAppPurchaseService> m_Service;
    std::vector<std::string> m_Delivered;  // oldest first
    bool m_DeliveredLoaded = false;
};

}  // namespace Kavro
