// The purchase service as the game sees it: connect, buy, restore, prices, and one result
// listener. IapStoreModule implements it over the store SDK.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Kavro {

struct LocalizePriceInfo {
    std::string LocalPrice;            // the decimal price as the shop writes it
    std::string IsoCode;               // the store's currency code
    std::string LocalPriceWithSymbol;  // the store's own price text
};

// One answer of the store about one product.
struct PurchaseResult {
    std::string productId;
    bool isSuccess = false;
    // Not asked for by the player in this run (a restore, or a purchase the store hands over
    // again at start).
    bool isRestore = false;
    // The store's transaction, empty for restores. While it is set the store keeps the
    // purchase pending: whoever delivers the goods calls ConfirmDelivered once they are saved.
    std::string transactionId;
};

class IInAppPurchaseService {
public:
    virtual ~IInAppPurchaseService() = default;

    virtual void ConnectInit(std::function<void()> initializedCallback) = 0;
    virtual bool IsProductPurchased(const std::string& productID) = 0;
    // No product of the game is a subscription; these answer from the store's receipts.
    virtual bool IsProductSubscriptionActive(const std::string& productID) = 0;
    virtual bool IsProductCanFreeTrialSubscription(const std::string& productID) = 0;
    virtual void SetPurchaseCallback(std::function<void(const PurchaseResult&)> callback) = 0;
    // Run after the result listener on each success of that product; a blank id is ignored.
    virtual void SetReceiveProductCallback(const std::string& productId,
                                           std::function<void(bool isRestore)> callback) = 0;
    virtual void PurchaseProduct(const std::string& productID) = 0;
    virtual void RestorePurchase(std::function<void(bool)> onRestoreDone) = 0;
    virtual std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string& productID,
                                                              bool isNewFormat) = 0;
    virtual bool IsInitialized() = 0;
    // The store's price amount; 0 when it does not know the product.
    virtual double GetProductPrice(const std::string& id) = 0;
    // The goods of that transaction are saved: the store may forget it.
    virtual void ConfirmDelivered(const std::string& transactionId) = 0;
};

}  // namespace Kavro
