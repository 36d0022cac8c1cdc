// The desktop store: confirmation, owned products, pending transactions and scripted outcomes.
#include "platform/sdk/DesktopStore.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/FileReplace.h"
#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"

namespace engine::sdk {

namespace {

// Plays an app store in memory, backed by a JSON file. Initialize loads the catalogue, the saved
// purchases and the optional script, then queues the unconfirmed transactions for delivery.
// InitiatePurchase picks an outcome and asks for confirmation; its answer records the transaction,
// saves, and only then delivers, and ConfirmPendingPurchase removes the entry and saves again. All
// of it shares the one State behind S(), which has no lock, so calls belong on one thread.
// Handlers run through the dispatcher, but confirmPrompt is called directly.
struct PendingEntry {
    StoreTransaction tx;
    bool heldForNextStart = false;  // "pending": not handed over in the run that bought it
};

// Only owned, pending, nextTransaction and tag are written to the store file; the script, currency
// and rate last for the run.
struct State {
    bool initialized = false;
    std::map<std::string, StoreProductDefinition> products;
    std::set<std::string> owned;
    std::vector<PendingEntry> pending;
    int64_t nextTransaction = 1;
    // Names this store file's transactions, so that a store started afresh (no file, or a
    // damaged one) never hands out an id the game has already delivered and would skip.
    std::string tag;
    std::deque<StoreOutcome> script;
    std::string isoCode = "USD";
    std::string symbol = "$";
    double rate = 1.0;
    bool dialogOpen = false;
};

State& S() {
    static State s;
    return s;
}

// Accepts exactly what NewTag produces, 16 lowercase hex digits; any other text in the file is
// ignored and Initialize makes a new tag.
bool IsTag(const std::string& t) {
    return t.size() == 16 && t.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewTag() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string tag(16, '0');
    for (char& c : tag) c = "0123456789abcdef"[nibble(device)];
    return tag;
}

// Two decimals with thousands grouping, as store price strings are written.
std::string PriceText(const std::string& symbol, double amount) {
    // Works in whole cents so that the two parts cannot disagree: 1234.5 becomes 123450, then
    // "1234" and ".50". Negative amounts become 0.
    const auto cents = static_cast<long long>(std::llround(std::max(0.0, amount) * 100.0));
    std::string whole = std::to_string(cents / 100);
    // Goes from the right so that earlier positions stay valid: "1234567" takes a comma at 4, then
    // at 1, and becomes "1,234,567".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
    char frac[8];
    std::snprintf(frac, sizeof frac, ".%02lld", cents % 100);
    return symbol + whole + frac;
}

// Builds JSON inside JSON: the purchase is dumped to text within the payload, and the payload to
// text within the receipt. A reader has to parse each level separately.
std::string MakeReceipt(const std::string& txId, const std::string& productId) {
    nlohmann::ordered_json purchase = {{"orderId", txId},
                                       {"packageName", Application::identifier()},
                                       {"productId", productId},
                                       {"purchaseToken", "desktop-token-" + txId}};
    nlohmann::ordered_json payload = {
        {"json", purchase.dump()}, {"signature", ""}, {"skuDetails", ""}};
    nlohmann::ordered_json receipt = {
        {"Store", "DesktopStore"}, {"TransactionID", txId}, {"Payload", payload.dump()}};
    return receipt.dump();
}

void Fail(const std::string& productId, StoreFailure why) {
    // Queued even for failures known at once, so that a caller is not re-entered from its own
    // InitiatePurchase call. The handler is looked up when the task runs.
    MainThreadDispatcher::Enqueue([productId, why] {
        if (DesktopStore::OnPurchaseFailed) DesktopStore::OnPurchaseFailed(productId, why);
    });
}

void ReadScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) return;
    // With exceptions turned off, bad JSON yields a discarded value, which the object check below
    // rejects.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) {
        Log::Warning("DesktopStore: " + path + " is not a JSON object; no script applied");
        return;
    }
    State& s = S();
    // Each setting is checked on its own, so one of the wrong type is skipped and the others still
    // apply.
    if (j.contains("currency") && j["currency"].is_string()) s.isoCode = j["currency"];
    if (j.contains("symbol") && j["symbol"].is_string()) s.symbol = j["symbol"];
    if (j.contains("priceRate") && j["priceRate"].is_number() && j["priceRate"].get<double>() > 0)
        s.rate = j["priceRate"];
    if (j.contains("next") && j["next"].is_array()) {
        static const std::map<std::string, StoreOutcome> names = {
            {"succeed", StoreOutcome::Succeed},
            {"fail", StoreOutcome::Fail},
            {"cancel", StoreOutcome::Cancel},
            {"pending", StoreOutcome::Pending},
            {"twice", StoreOutcome::Twice}};
        for (const auto& o : j["next"]) {
            auto it = o.is_string() ? names.find(o.get<std::string>()) : names.end();
            if (it == names.end()) {
                Log::Warning("DesktopStore: " + path + ": unknown outcome " + o.dump() +
                             " skipped");
                continue;
            }
            // Added behind outcomes already waiting, so any set before Initialize are used first.
            s.script.push_back(it->second);
        }
    }
}

void ReadStoreFile(const std::string& path) {
    State& s = S();
    std::error_code ec;
    // No file is the normal first start and must not be treated as damage.
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    bool ok = j.is_object();
    if (ok) {
        // Missing lists and counters fall back to defaults, but a value of the wrong type, or a
        // pending entry without one of its three fields, throws and makes the whole file count as
        // damaged.
        try {
            for (const auto& id : j.value("owned", nlohmann::json::array()))
                s.owned.insert(id.get<std::string>());
            for (const auto& p : j.value("pending", nlohmann::json::array())) {
                // The held flag is not in the file, so an entry read back has it false; this is
                // how a "pending" purchase completes at the next start.
                PendingEntry e;
                e.tx.transactionId = p.at("transactionId").get<std::string>();
                e.tx.productId = p.at("productId").get<std::string>();
                e.tx.receipt = p.at("receipt").get<std::string>();
                s.pending.push_back(std::move(e));
            }
            s.nextTransaction = std::max<int64_t>(1, j.value("nextTransaction", int64_t{1}));
            if (const std::string tag = j.value("tag", std::string()); IsTag(tag)) s.tag = tag;
        } catch (const std::exception& e) {
            ok = false;
        }
    }
    if (!ok) {
        // Kept aside rather than overwritten: it may hold a purchase someone paid for.
        const std::string aside = path + ".damaged";
        std::filesystem::rename(path, aside, ec);
        Log::Warning("DesktopStore: " + path + " is damaged; moved to " + aside +
                     " and the store starts with nothing owned or pending");
        // An exception can come after some entries were read, so the partial result is thrown
        // away.
        s.owned.clear();
        s.pending.clear();
        s.tag.clear();
    }
}

}  // namespace

const char* ToString(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::None:
            return "None";
        case StoreFailure::NotInitialized:
            return "NotInitialized";
        case StoreFailure::ProductUnavailable:
            return "ProductUnavailable";
        case StoreFailure::PaymentDeclined:
            return "PaymentDeclined";
        case StoreFailure::UserCancelled:
            return "UserCancelled";
        case StoreFailure::PurchaseInProgress:
            return "PurchaseInProgress";
    }
    return "Unknown";
}

std::function<void(const StoreTransaction&)> DesktopStore::OnPurchase;
std::function<void(const std::string&, StoreFailure)> DesktopStore::OnPurchaseFailed;
DesktopStore::ConfirmPrompt DesktopStore::confirmPrompt;

std::string DesktopStore::FilePath() {
    return Application::persistentDataPath() + "/store.json";
}

void DesktopStore::Initialize(std::vector<StoreProductDefinition> products) {
    State& s = S();
    s.products.clear();
    s.owned.clear();
    s.pending.clear();
    s.tag.clear();
    // If two definitions share an id, the later one replaces the earlier.
    for (auto& p : products) s.products[p.id] = std::move(p);
    ReadStoreFile(FilePath());
    // Must follow the file read, which supplies the tag of an existing store; a new one reaches
    // the disk with the next Save.
    if (s.tag.empty()) s.tag = NewTag();
    ReadScript(Application::persistentDataPath() + "/test_store.json");
    s.initialized = true;
    // Purchases finished in an earlier run but never confirmed by the game come again now.
    for (const PendingEntry& e : s.pending) Deliver(e.tx);
}

bool DesktopStore::IsInitialized() {
    return S().initialized;
}

void DesktopStore::Deliver(const StoreTransaction& tx) {
    // Carries a copy, since the entry may be confirmed and erased before the task runs. With no
    // handler set nothing happens, and the transaction stays pending for a later start.
    MainThreadDispatcher::Enqueue([tx] {
        if (DesktopStore::OnPurchase) DesktopStore::OnPurchase(tx);
    });
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
    State& s = S();
    if (!s.initialized) return Fail(productId, StoreFailure::NotInitialized);
    auto it = s.products.find(productId);
    if (it == s.products.end()) return Fail(productId, StoreFailure::ProductUnavailable);
    if (s.dialogOpen) return Fail(productId, StoreFailure::PurchaseInProgress);
    // The checks above come first so that a rejected request does not use up a scripted outcome.
    // One taken here is spent even if the player then declines the dialog.
    StoreOutcome outcome = StoreOutcome::Succeed;
    if (!s.script.empty()) {
        outcome = s.script.front();
        s.script.pop_front();
    }
    if (outcome == StoreOutcome::Fail) return Fail(productId, StoreFailure::PaymentDeclined);
    if (outcome == StoreOutcome::Cancel) return Fail(productId, StoreFailure::UserCancelled);

    // Captures by value because the dialog may answer long after this call has returned.
    auto answer = [productId, outcome](bool confirmed) {
        State& st = S();
        st.dialogOpen = false;
        if (!confirmed) return Fail(productId, StoreFailure::UserCancelled);
        // Looked up again, as Initialize or Reset may have changed the catalogue while the dialog
        // was open.
        auto product = st.products.find(productId);
        if (product == st.products.end()) return Fail(productId, StoreFailure::ProductUnavailable);
        PendingEntry e;
        // With the tag "0123456789abcdef" and a counter of 7 the id is
        // "DESKTOP.0123456789abcdef.7" and the counter moves to 8. The Save below stores the new
        // counter together with the entry, so a restart does not give out the same id.
        e.tx.transactionId = "DESKTOP." + st.tag + "." + std::to_string(st.nextTransaction++);
        e.tx.productId = productId;
        e.tx.receipt = MakeReceipt(e.tx.transactionId, productId);
        e.heldForNextStart = outcome == StoreOutcome::Pending;
        if (!product->second.consumable) st.owned.insert(productId);
        st.pending.push_back(e);
        // Written before anything is handed over: from here the purchase survives a kill.
        Save();
        if (e.heldForNextStart) {
            Log::Info("DesktopStore: purchase of " + productId +
                      " is pending; it completes at the next start");
            return;
        }
        Deliver(e.tx);
        // Both deliveries carry the same id and share one pending entry, so the second still
        // arrives after the first has been confirmed.
        if (outcome == StoreOutcome::Twice) Deliver(e.tx);
    };
    const StorePrice price = [&] {
        StorePrice p;
        GetPrice(productId, p);
        return p;
    }();
    if (!confirmPrompt) return answer(true);
    // Set before the prompt runs, because a prompt that answers immediately clears it again;
    // setting it afterwards would block every later purchase.
    s.dialogOpen = true;
    confirmPrompt("Buy " + it->second.title + " for " + price.priceString + "?", answer);
}

// Ownership is untouched: a non-consumable stays in owned after its transaction is gone. The file
// is written only if an entry was removed, so confirming twice is harmless.
void DesktopStore::ConfirmPendingPurchase(const std::string& transactionId) {
    auto& pending = S().pending;
    const auto before = pending.size();
    std::erase_if(pending,
                  [&](const PendingEntry& e) { return e.tx.transactionId == transactionId; });
    if (pending.size() != before) Save();
}

bool DesktopStore::HasProduct(const std::string& productId) {
    return S().products.count(productId) > 0;
}

bool DesktopStore::HasReceipt(const std::string& productId) {
    return S().owned.count(productId) > 0;
}

// The id is made from the product and is the same on each call; it is not the id of the original
// purchase.
std::string DesktopStore::Receipt(const std::string& productId) {
    return HasReceipt(productId) ? MakeReceipt("DESKTOP.RESTORE." + productId, productId) : "";
}

bool DesktopStore::GetPrice(const std::string& productId, StorePrice& out) {
    State& s = S();
    auto it = s.products.find(productId);
    if (it == s.products.end()) return false;
    // Rounded to cents before formatting so that amount and text agree: 1.99 at a rate of 0.92 is
    // 1.8308, giving 1.83. An unknown product leaves out unchanged.
    out.amount = std::round(it->second.referencePrice * s.rate * 100.0) / 100.0;
    out.isoCode = s.isoCode;
    out.priceString = PriceText(s.symbol, out.amount);
    return true;
}

std::vector<std::string> DesktopStore::ProductIds() {
    std::vector<std::string> ids;
    // Ids come out in sorted order, from the map, not in catalogue order.
    for (const auto& [id, p] : S().products) ids.push_back(id);
    return ids;
}

// Replaces whatever script is left, including outcomes read from the script file.
void DesktopStore::SetNextOutcomes(std::vector<StoreOutcome> outcomes) {
    S().script.assign(outcomes.begin(), outcomes.end());
}

void DesktopStore::SetCurrency(std::string isoCode, std::string symbol, double rate) {
    State& s = S();
    s.isoCode = std::move(isoCode);
    s.symbol = std::move(symbol);
    // A rate of zero or less falls back to 1, the reference prices.
    s.rate = rate > 0 ? rate : 1.0;
}

std::vector<StoreTransaction> DesktopStore::PendingTransactions() {
    std::vector<StoreTransaction> out;
    for (const PendingEntry& e : S().pending) out.push_back(e.tx);
    return out;
}

// Writes the whole saved state each time. A failure is only logged, so callers carry on with what
// is in memory.
void DesktopStore::Save() {
    State& s = S();
    nlohmann::ordered_json j;
    j["version"] = 1;
    j["owned"] = s.owned;
    j["pending"] = nlohmann::ordered_json::array();
    for (const PendingEntry& e : s.pending)
        j["pending"].push_back({{"transactionId", e.tx.transactionId},
                                {"productId", e.tx.productId},
                                {"receipt", e.tx.receipt}});
    j["nextTransaction"] = s.nextTransaction;
    j["tag"] = s.tag;
    std::string error;
    if (!FileReplace::Write(FilePath(), j.dump(1), error)) Log::Error("DesktopStore: " + error);
}

void DesktopStore::Reset() {
    State& s = S();
    // Also clears dialogOpen, so an unanswered dialog does not block the next purchase. Deliveries
    // already queued find no handler and do nothing unless a new one is set first.
    s = State{};
    OnPurchase = nullptr;
    OnPurchaseFailed = nullptr;
    confirmPrompt = nullptr;
}

}  // namespace engine::sdk
