// The purchase service over the desktop store (the platform's store SDK): connects with the
// catalogue's products, starts purchases and restores, answers prices, and reports each store
// answer once to the result listener. Bought flags live in the secure store under the product
// id.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shop/IInAppPurchaseService.h"
#include "shop/ProductCatalog.h"

namespace engine::sdk {
struct StoreTransaction;
enum class StoreFailure;
}  // namespace engine::sdk

namespace Kavro {

class IDataService;
class IReceiptVerifyService;

class IapStoreModule : public IInAppPurchaseService {
public:
    IapStoreModule(std::shared_ptr<const ProductCatalog> catalog, IDataService* dataStore,
                   std::shared_ptr<IReceiptVerifyService> verifier, bool isStaticTest);
    ~IapStoreModule() override;

    void ConnectInit(std::function<void()> initializedCallback) override;
    bool IsProductPurchased(const std::string& productID) override;
    bool IsProductSubscriptionActive(const std::string& productID) override;
    bool IsProductCanFreeTrialSubscription(const std::string& productID) override;
    void SetPurchaseCallback(std::function<void(const PurchaseResult&)> callback) override;
    void SetReceiveProductCallback(const std::string& productId,
                                   std::function<void(bool isRestore)> callback) override;
    void PurchaseProduct(const std::string& productID) override;
    void RestorePurchase(std::function<void(bool)> onRestoreDone) override;
    std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string& productID,
                                                      bool isNewFormat) override;
    bool IsInitialized() override;
    double GetProductPrice(const std::string& id) override;
    void ConfirmDelivered(const std::string& transactionId) override;

    // The analytics hooks the services hub gives (each takes the product id), and the
    // verification hook (product id, valid).
    void SetCallbackAnalytic(std::function<void(const std::string&)> logIapOpen,
                             std::function<void(const std::string&)> logPurchaseSuccess1,
                             std::function<void(const std::string&)> logPurchaseSuccess2,
                             std::function<void(const std::string&)> logPurchaseFail);
    std::function<void(const std::string&, bool)> onReceiptVerified;

    bool isPurchasing() const { return m_IsPurchasing; }

private:
    void OnStorePurchase(const engine::sdk::StoreTransaction& tx);
    void OnStoreFailed(const std::string& productId, engine::sdk::StoreFailure why);
    void IapProductResult(PurchaseResult result);

    std::shared_ptr<const ProductCatalog> m_Catalog;
    IDataService* m_DataStore;
    std::shared_ptr<IReceiptVerifyService> m_Verifier;
    bool m_IsStaticTest;
    bool m_IsPurchasing = false;
    bool m_IsConnected = false;
    bool m_IsHaveProductRestore = false;
    std::string m_RequestedId;  // what the player asked for while the static-test product is sold
    std::function<void(const PurchaseResult&)> m_OnResult;
    std::map<std::string, std::function<void(bool)>> m_OnReceived;
    std::function<void(const std::string&)> m_LogIapOpen, m_LogSuccess1, m_LogSuccess2, m_LogFail;
    // Store answers may arrive after this module is gone (tests rebuild it).
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace Kavro
