// The products the game sells and what each one pays out, read from assets/IAPProductCatalog.json.
// Every purchase is paid from this table; nothing about a product's contents is coded elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonAsset;
}

namespace Kavro {

enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class PayoutType : int32_t { Other = 0, Currency = 1, Item = 2, Resource = 3 };

struct PayoutDefinition {
    PayoutType type = PayoutType::Other;
    std::string subtype;
    double quantity = 0;
    std::string data;
};

struct ProductCatalogItem {
    std::string id;
    std::string title;  // what the store's confirmation and the cards call it
    ProductType type = ProductType::Consumable;
    double googlePrice = 0;  // the reference price, in the store's default currency
    std::vector<PayoutDefinition> payouts;
};

class ProductCatalog {
public:
    // Reads the asset; entries that cannot be paid out safely are dropped with a warning (see
    // Parse).
    static ProductCatalog Load(std::string_view assetName = "IAPProductCatalog");
    // Reads catalogue text as if it came from `path`. An entry is dropped, with one warning
    // naming it, when its id is blank or already taken, its type is unknown, or one of its
    // payouts has an unknown type or subtype, or a negative quantity. A fractional quantity
    // is warned about and kept: it pays its whole part.
    static ProductCatalog Parse(std::string_view text, const std::string& path);

    // The item with that id, or null.
    const ProductCatalogItem* Find(std::string_view id) const;
    const std::vector<ProductCatalogItem>& items() const { return m_Items; }
    std::vector<std::string> ProductIds(ProductType type) const;

private:
    static ProductCatalog FromJson(const engine::JsonAsset& json);
    std::vector<ProductCatalogItem> m_Items;
};

}  // namespace Kavro
