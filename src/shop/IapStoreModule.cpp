// Purchases, restores and prices through the desktop store.
#include "shop/IapStoreModule.h"

#include "data/IDataService.h"
#include "platform/app/Log.h"
#include "platform/sdk/DesktopStore.h"
#include "shop/IReceiptVerifyService.h"
#include "shop/IapUtilities.h"

namespace Kavro {

using engine::sdk::DesktopStore;

namespace {
// Connects the game to the desktop store and turns its answers into PurchaseResult calls.
// ConnectInit hands over the catalogue and must come before a purchase or restore can succeed.
// PurchaseProduct marks a purchase as under way and the store answers through OnStorePurchase or
// OnStoreFailed; a purchase passes the receipt check first. All outcomes, restores included, end
// in IapProductResult, which saves the owned flag and calls the listeners. In static-test mode
// this one id is bought in place of the real product, and m_RequestedId remembers which product
// was meant.
constexpr const char* kStaticTestId = "staticTest";

// The analytics hooks are optional, and calling an empty std::function would throw.
void Run(const std::function<void(const std::string&)>& hook, const std::string& id) {
    if (hook) hook(id);
}
}  // namespace

// A null verifier is replaced by ReceiptMock, so OnStorePurchase can use m_Verifier without a
// test. The data store may be null: no owned flag is then saved and IsProductPurchased answers
// false.
IapStoreModule::IapStoreModule(std::shared_ptr<const ProductCatalog> catalog,
                               IDataService* dataStore,
                               std::shared_ptr<IReceiptVerifyService> verifier, bool isStaticTest)
    : m_Catalog(std::move(catalog)),
      m_DataStore(dataStore),
      m_Verifier(verifier ? std::move(verifier) : std::make_shared<ReceiptMock>()),
      m_IsStaticTest(isStaticTest) {}

// The store's handlers are static and would outlive this object, while the lambdas in them hold
// this.
IapStoreModule::~IapStoreModule() {
    DesktopStore::OnPurchase = nullptr;
    DesktopStore::OnPurchaseFailed = nullptr;
}

// With no catalogue or an empty one it stops early: the callback is not run and IsInitialized
// stays false.
void IapStoreModule::ConnectInit(std::function<void()> initializedCallback) {
    std::vector<engine::sdk::StoreProductDefinition> products;
    if (m_Catalog)
        for (const ProductCatalogItem& item : m_Catalog->items())
            products.push_back(
                {item.id, item.title, item.type == ProductType::Consumable, item.googlePrice});
    if (products.empty()) {
        engine::Log::Error(
            "IAP: initialisation failed: NoProductsAvailable (the catalogue is empty)");
        return;
    }
    // The handlers keep only a weak reference to m_Alive, so they can tell that the module is gone
    // without keeping anything alive themselves.
    std::weak_ptr<char> alive = m_Alive;
    // Both handlers are set before Initialize, because the store may hand over unconfirmed
    // purchases at start and these need a receiver.
    DesktopStore::OnPurchase = [this, alive](const engine::sdk::StoreTransaction& tx) {
        if (!alive.expired()) OnStorePurchase(tx);
    };
    DesktopStore::OnPurchaseFailed = [this, alive](const std::string& id,
                                                   engine::sdk::StoreFailure why) {
        if (!alive.expired()) OnStoreFailed(id, why);
    };
    DesktopStore::Initialize(std::move(products));
    m_IsConnected = true;
    if (initializedCallback) initializedCallback();
}

bool IapStoreModule::IsInitialized() {
    return m_IsConnected && DesktopStore::IsInitialized();
}

// The owned flag is stored under the bare product id, so renaming a product loses it.
// IapProductResult writes it.
bool IapStoreModule::IsProductPurchased(const std::string& productID) {
    return m_DataStore && m_DataStore->GetBool(productID, false);
}

bool IapStoreModule::IsProductSubscriptionActive(const std::string& productID) {
    const ProductCatalogItem* item = m_Catalog ? m_Catalog->Find(productID) : nullptr;
    if (!IsInitialized() || !item || item->type != ProductType::Subscription) return false;
    // The desktop store has no subscription manager: an owned subscription counts as active.
    return DesktopStore::HasReceipt(productID);
}

// A trial is offered only for a known subscription that has no receipt yet.
bool IapStoreModule::IsProductCanFreeTrialSubscription(const std::string& productID) {
    const ProductCatalogItem* item = m_Catalog ? m_Catalog->Find(productID) : nullptr;
    return IsInitialized() && item && item->type == ProductType::Subscription &&
           !DesktopStore::HasReceipt(productID);
}

void IapStoreModule::SetPurchaseCallback(std::function<void(const PurchaseResult&)> callback) {
    m_OnResult = std::move(callback);
}

// A second callback for the same product replaces the first. Ids that are empty or hold only
// spaces are dropped.
void IapStoreModule::SetReceiveProductCallback(const std::string& productId,
                                               std::function<void(bool)> callback) {
    if (productId.find_first_not_of(' ') == std::string::npos) return;
    m_OnReceived[productId] = std::move(callback);
}

void IapStoreModule::SetCallbackAnalytic(
    std::function<void(const std::string&)> logIapOpen,
    std::function<void(const std::string&)> logPurchaseSuccess1,
    std::function<void(const std::string&)> logPurchaseSuccess2,
    std::function<void(const std::string&)> logPurchaseFail) {
    m_LogIapOpen = std::move(logIapOpen);
    m_LogSuccess1 = std::move(logPurchaseSuccess1);
    m_LogSuccess2 = std::move(logPurchaseSuccess2);
    m_LogFail = std::move(logPurchaseFail);
}

// Each early exit still reports a failed result, so the listener hears about every attempt. These
// exits do not run the fail hook, which belongs to failures reported by the store.
void IapStoreModule::PurchaseProduct(const std::string& productID) {
    m_IsPurchasing = true;
    Run(m_LogIapOpen, productID);
    if (!IsInitialized()) {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
        // Lowered before the result goes out, so a listener that starts another purchase at once
        // does not have its flag wiped afterwards.
        m_IsPurchasing = false;
        IapProductResult({productID, false, false, ""});
        return;
    }
    // The store is asked for the test id in static-test mode, but the catalogue is still searched
    // for the real one.
    const std::string storeId = m_IsStaticTest ? kStaticTestId : productID;
    if (!DesktopStore::HasProduct(storeId) || !m_Catalog || !m_Catalog->Find(productID)) {
        engine::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        m_IsPurchasing = false;
        IapProductResult({productID, false, false, ""});
        return;
    }
    // Set before the store is called, since the answer handlers use it to turn the test id back
    // into this product.
    m_RequestedId = productID;
    engine::Log::Info("Purchasing product asychronously: '" + productID + "'");
    DesktopStore::InitiatePurchase(storeId);
}

void IapStoreModule::OnStoreFailed(const std::string& storeId, engine::sdk::StoreFailure why) {
    const std::string id =
        storeId == kStaticTestId && !m_RequestedId.empty() ? m_RequestedId : storeId;
    engine::Log::Info("IAP: purchase of " + id + " failed: " + engine::sdk::ToString(why));
    Run(m_LogFail, id);
    m_IsPurchasing = false;
    IapProductResult({id, false, false, ""});
}

// Handles a purchase the player started as well as one the store delivers unasked; m_IsPurchasing
// tells them apart. The test id is mapped back only for a started purchase, as otherwise
// m_RequestedId could name an older one.
void IapStoreModule::OnStorePurchase(const engine::sdk::StoreTransaction& tx) {
    const bool startedByPlayer = m_IsPurchasing;
    const std::string id =
        tx.productId == kStaticTestId && startedByPlayer && !m_RequestedId.empty() ? m_RequestedId
                                                                                   : tx.productId;
    Run(m_LogSuccess1, id);
    std::weak_ptr<char> alive = m_Alive;
    // The id and transaction are captured by copy because the verifier may answer after this
    // method has returned, when the store's reference may no longer be valid.
    m_Verifier->CheckReceipt({id, tx.receipt}, startedByPlayer, [this, alive, id, tx](bool valid) {
        if (alive.expired()) return;
        engine::Log::Info(std::string("CheckReceipt isValid: ") + (valid ? "True" : "False") +
                          " | ProductId: " + id);
        // Built before the flag is lowered below, or a player's own purchase would be reported as
        // a restore. The verdict does not alter the result; it goes to the log and to
        // onReceiptVerified.
        PurchaseResult result{id, true, !m_IsPurchasing, tx.transactionId};
        if (m_IsPurchasing) {
            Run(m_LogSuccess2, id);
            m_IsPurchasing = false;
        } else {
            m_IsHaveProductRestore = true;
        }
        // The store is told only once the goods are saved (ConfirmDelivered), so a purchase
        // cut off on the way is handed over again at the next start.
        IapProductResult(std::move(result));
        if (onReceiptVerified) onReceiptVerified(id, valid);
    });
}

// The order counts: the owned flag is saved first, so IsProductPurchased is already true inside
// the listeners; then comes the general listener, and on success the product's own callback.
void IapStoreModule::IapProductResult(PurchaseResult result) {
    engine::Log::Info("IapProductResult " + result.productId + " " +
                      (result.isSuccess ? "True" : "False") + " " +
                      (result.isRestore ? "True" : "False"));
    if (result.isSuccess && m_DataStore) m_DataStore->SetBool(result.productId, true);
    if (m_OnResult) m_OnResult(result);
    if (!result.isSuccess) return;
    auto it = m_OnReceived.find(result.productId);
    if (it != m_OnReceived.end() && it->second) it->second(result.isRestore);
}

// Restores carry an empty transaction id and have nothing pending, so callers may pass it on
// unchecked.
void IapStoreModule::ConfirmDelivered(const std::string& transactionId) {
    if (!transactionId.empty()) DesktopStore::ConfirmPendingPurchase(transactionId);
}

// Sends one result for each store product, then a summary. With three products, one having a
// receipt but no saved flag, the listener gets one success and two failures, and the callback gets
// true.
void IapStoreModule::RestorePurchase(std::function<void(bool)> onRestoreDone) {
    m_IsHaveProductRestore = false;
    if (!IsInitialized()) {
        engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        if (onRestoreDone) onRestoreDone(false);
        return;
    }
    for (const std::string& id : DesktopStore::ProductIds()) {
        // A product already saved as owned is reported with isSuccess false, so here a failure
        // means "nothing new", not "not owned".
        if (DesktopStore::HasReceipt(id) && !IsProductPurchased(id)) {
            IapProductResult({id, true, true, ""});
            m_IsHaveProductRestore = true;
        } else {
            IapProductResult({id, false, true, ""});
        }
    }
    if (onRestoreDone) onRestoreDone(m_IsHaveProductRestore);
}

std::optional<LocalizePriceInfo> IapStoreModule::GetLocalizePrice(const std::string& productID,
                                                                  bool isNewFormat) {
    engine::sdk::StorePrice price;
    if (!DesktopStore::GetPrice(productID, price)) return std::nullopt;
    LocalizePriceInfo info;
    info.IsoCode = price.isoCode;
    info.LocalPriceWithSymbol = price.priceString;
    if (isNewFormat) {
        info.LocalPrice = IapUtilities::GetStringFormat(price.amount);
    } else {
        // to_string writes six decimals: 4.99 becomes "4.990000" and is cut to "4.99", while 5
        // becomes "5.000000", then "5.", and loses the point as well.
        std::string plain = std::to_string(price.amount);
        plain.erase(plain.find_last_not_of('0') + 1);
        if (!plain.empty() && plain.back() == '.') plain.pop_back();
        info.LocalPrice = plain;
    }
    return info;
}

double IapStoreModule::GetProductPrice(const std::string& id) {
    engine::sdk::StorePrice price;
    return DesktopStore::GetPrice(id, price) ? price.amount : 0.0;
}

}  // namespace Kavro
