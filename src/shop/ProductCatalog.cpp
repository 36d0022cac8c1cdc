// Reading and checking the product catalogue.
#include "shop/ProductCatalog.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"
#include "shop/IapUtilities.h"

namespace Kavro {

namespace {

// Turns catalogue JSON into the product list that the store module and the payout code read. Load
// and Parse differ only in where the text comes from; both end in FromJson, which checks each
// entry in turn and logs the reason for each one it drops. Payouts pass through CheckPayout, which
// accepts just the subtypes the controller can deliver, so a new kind of payout needs a change in
// both places. One bad payout drops its whole product, never only that payout.
template <typename Enum>
std::optional<Enum> ReadEnum(const engine::JsonAsset& json, std::string_view member,
                             std::initializer_list<std::pair<std::string_view, Enum>> names) {
    std::string text;
    // A missing member and an unknown name both end as nullopt. Names match exactly, so "currency"
    // is not Currency.
    if (!json.Read(member, text)) return std::nullopt;
    for (const auto& [name, value] : names)
        if (text == name) return value;
    return std::nullopt;
}

// Empty when the payout can be delivered; otherwise why not.
std::string CheckPayout(const PayoutDefinition& p) {
    // NaN needs its own test because NaN < 0 is false.
    if (std::isnan(p.quantity) || p.quantity < 0) return "quantity must be 0 or more";
    switch (p.type) {
        case PayoutType::Other:
            // Compared as written, unlike currency subtypes: "NoAds" is refused here, while "UNDO"
            // passes as a currency.
            if (p.subtype == "noads" || IapUtilities::TileBackOfSubtype(p.subtype)) return "";
            return "unknown Other subtype \"" + p.subtype + "\"";
        case PayoutType::Currency:
            // Anything that is not a helper or a no-ads period is gold, so an empty or
            // misspelt subtype would silently pay gold: only "gold" itself is taken.
            if (IapUtilities::ConvertCurrencyType(p.subtype) != CurrencyType::Gold) return "";
            {
                // Lower-cased because ConvertCurrencyType ignores case too, so "Gold" is as good
                // as "gold".
                std::string lower;
                for (char c : p.subtype) lower += static_cast<char>(std::tolower(c));
                if (lower == "gold") return "";
            }
            return "unknown Currency subtype \"" + p.subtype + "\"";
        case PayoutType::Item:
        case PayoutType::Resource:
            return "Item and Resource payouts have no delivery in this game";
    }
    return "unknown payout type";
}

}  // namespace

ProductCatalog ProductCatalog::Load(std::string_view assetName) {
    return FromJson(engine::JsonAsset::Open(assetName));
}

ProductCatalog ProductCatalog::Parse(std::string_view text, const std::string& path) {
    return FromJson(engine::JsonAsset::Parse(text, path));
}

ProductCatalog ProductCatalog::FromJson(const engine::JsonAsset& json) {
    ProductCatalog catalog;
    // The empty catalogue is a valid object: Find returns null for any id.
    if (!json.ok()) return catalog;  // JsonAsset has logged the path
    std::set<std::string, std::less<>> seen;
    for (const engine::JsonAsset& entry : json.Array("products")) {
        ProductCatalogItem item;
        entry.Read("id", item.id);
        entry.Read("title", item.title);
        if (item.title.empty()) item.title = item.id;
        // Only logs; the caller must `continue` itself. It reads `item` by reference, so it names
        // the id read above.
        auto reject = [&](const std::string& why) {
            engine::Log::Warning("Product catalogue " + entry.path() + ": product \"" + item.id +
                                 "\" skipped: " + why);
        };
        // An id made only of spaces counts as no id.
        if (item.id.empty() || item.id.find_first_not_of(' ') == std::string::npos) {
            reject("no id");
            continue;
        }
        if (seen.count(item.id)) {
            reject("duplicate id");
            continue;
        }
        const auto type = ReadEnum<ProductType>(entry, "type",
                                                {{"Consumable", ProductType::Consumable},
                                                 {"NonConsumable", ProductType::NonConsumable},
                                                 {"Subscription", ProductType::Subscription}});
        if (!type) {
            reject("unknown type");
            continue;
        }
        item.type = *type;
        // A missing price is allowed and stays 0; one that is present but unreadable drops the
        // product.
        if (entry.Has("googlePrice") && !entry.Read("googlePrice", item.googlePrice)) {
            reject("googlePrice is not a number");
            continue;
        }
        // Holds the first reason found. The breaks below leave only the payout loop, so the test
        // after it is what skips the product.
        std::string bad;
        for (const engine::JsonAsset& p : entry.Array("payouts")) {
            PayoutDefinition payout;
            const auto ptype = ReadEnum<PayoutType>(p, "type",
                                                    {{"Other", PayoutType::Other},
                                                     {"Currency", PayoutType::Currency},
                                                     {"Item", PayoutType::Item},
                                                     {"Resource", PayoutType::Resource}});
            p.Read("subtype", payout.subtype);
            p.Read("data", payout.data);
            if (!ptype) {
                bad = "a payout has an unknown type";
                break;
            }
            payout.type = *ptype;
            // Without a quantity the payout keeps 0, which suits `Other` payouts, whose delivery
            // does not look at it.
            if (p.Has("quantity") && !p.Read("quantity", payout.quantity)) {
                bad = "a payout quantity is not a number";
                break;
            }
            bad = CheckPayout(payout);
            if (!bad.empty()) break;
            // The fraction stays in the stored payout; TruncateQuantity removes it at delivery, so
            // 2.5 is paid as 2.
            if (payout.quantity != std::trunc(payout.quantity))
                engine::Log::Warning("Product catalogue " + p.path() + ": quantity " +
                                     std::to_string(payout.quantity) + " of \"" + item.id +
                                     "\" is not whole; its whole part is paid");
            item.payouts.push_back(std::move(payout));
        }
        if (!bad.empty()) {
            reject(bad);
            continue;
        }
        // Only accepted entries take their id: if the first "x" is dropped for a bad payout, a
        // later valid "x" still loads. The insert comes before the move below, which empties
        // item.id.
        seen.insert(item.id);
        catalog.m_Items.push_back(std::move(item));
    }
    return catalog;
}

// Matches the exact id by a linear search. The pointer leads into this catalogue's own list, so it
// must not outlive the catalogue.
const ProductCatalogItem* ProductCatalog::Find(std::string_view id) const {
    for (const ProductCatalogItem& item : m_Items)
        if (item.id == id) return &item;
    return nullptr;
}

std::vector<std::string> ProductCatalog::ProductIds(ProductType type) const {
    std::vector<std::string> ids;
    for (const ProductCatalogItem& item : m_Items)
        if (item.type == type) ids.push_back(item.id);
    return ids;
}

}  // namespace Kavro
