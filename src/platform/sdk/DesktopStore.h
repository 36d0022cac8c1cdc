// The app store of the desktop build: sells the catalogue's products after the player confirms
// each purchase in a dialog, keeps the non-consumables the player owns and every transaction
// the game has not yet confirmed in store.json in the data folder, and can be scripted (next
// purchase fails, is cancelled, stays pending until the next start, or arrives twice).
//
// The store behaves as real stores do about delivery: a transaction it has reported as bought
// stays pending, and is handed over again at every start, until the game calls
// ConfirmPendingPurchase for it. So a game that confirms only after it has saved the goods
// never loses a purchase; it must tell a second delivery of the same transaction id from a new
// purchase itself.
//
// Answers (OnPurchase, OnPurchaseFailed) always arrive later on the main thread, through the
// MainThreadDispatcher, never inside the call that caused them.
//
// Scripting: SetNextOutcomes for tests, or test_store.json in the data folder, read at
// Initialize: {"currency": "EUR", "symbol": "€", "priceRate": 0.92,
// "next": ["fail", "cancel", "pending", "twice"]}. Each purchase takes the first outcome left.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine::sdk {

struct StoreProductDefinition {
    std::string id;
    std::string title;
    bool consumable = true;
    double referencePrice = 0;
};

struct StoreTransaction {
    std::string transactionId;
    std::string productId;
    // {"Store", "TransactionID", "Payload"}; the payload is a JSON text with "json" (the
    // purchase: orderId, packageName, productId, purchaseToken) and "signature".
    std::string receipt;
};

enum class StoreOutcome { Succeed, Fail, Cancel, Pending, Twice };
enum class StoreFailure {
    None,
    NotInitialized,
    ProductUnavailable,
    PaymentDeclined,
    UserCancelled,
    PurchaseInProgress
};
const char* ToString(StoreFailure failure);

struct StorePrice {
    double amount = 0;
    std::string isoCode;
    std::string priceString;  // the store's own text: "$1.99"
};

class DesktopStore {
public:
    // Asks the player to confirm `text` ("Buy 500 Gold for $1.99?"); the dialog calls `answer`
    // once with the choice. Without a prompt, purchases are confirmed at once (headless runs).
    using ConfirmPrompt =
        std::function<void(const std::string& text, std::function<void(bool)> answer)>;

    // Reads store.json and test_store.json from the data folder and queues every pending
    // transaction (except those held for a later start by "pending") for delivery.
    static void Initialize(std::vector<StoreProductDefinition> products);
    static bool IsInitialized();

    static std::function<void(const StoreTransaction&)> OnPurchase;
    static std::function<void(const std::string& productId, StoreFailure)> OnPurchaseFailed;
    static ConfirmPrompt confirmPrompt;

    static void InitiatePurchase(const std::string& productId);
    // The game has the goods saved: the transaction leaves the pending list for good. Unknown
    // ids are ignored.
    static void ConfirmPendingPurchase(const std::string& transactionId);

    static bool HasProduct(const std::string& productId);
    // A non-consumable the player owns in this store (what a restore finds).
    static bool HasReceipt(const std::string& productId);
    static std::string Receipt(const std::string& productId);
    static bool GetPrice(const std::string& productId, StorePrice& out);
    static std::vector<std::string> ProductIds();

    static void SetNextOutcomes(std::vector<StoreOutcome> outcomes);
    static void SetCurrency(std::string isoCode, std::string symbol, double rate);
    static std::vector<StoreTransaction> PendingTransactions();
    static std::string FilePath();
    // Back to not started, with nothing in memory (the file stays). Tests.
    static void Reset();

private:
    static void Save();
    static void Deliver(const StoreTransaction& tx);
};

}  // namespace engine::sdk
