// Reading and checking the tile-back collections.
#include "meta/CollectionCatalog.h"

#include <set>

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace Kavro {
namespace {

using engine::JsonAsset;

// Turns the collections asset into checked lists that screens can query. Read walks the
// collections, passing each back through ReadItem and CheckSale, then reads the pack products, and
// finally builds both display orders with ReadOrder, which needs the finished packs because it
// stores indexes into them. Faulty entries are logged through this helper with their path in the
// asset, then dropped or changed to a harmless value. Lookups are linear scans over packs, and the
// pointers they return point into that vector.
void Warn(const JsonAsset& at, const std::string& what) {
    engine::Log::Warning(at.path() + ": " + what);
}

// Names must match exactly, case included; nullopt leaves the caller to log the name and keep the
// pack's default colour.
std::optional<FontOutlineColor> ParseOutline(const std::string& s) {
    if (s == "Green") return FontOutlineColor::Green;
    if (s == "Red") return FontOutlineColor::Red;
    if (s == "Orange") return FontOutlineColor::Orange;
    if (s == "Blue") return FontOutlineColor::Blue;
    return std::nullopt;
}

std::optional<BonusDataReward> ParseRewardType(const std::string& s) {
    if (s == "Gold") return BonusDataReward::Gold;
    if (s == "UndoHelper") return BonusDataReward::UndoHelper;
    if (s == "AddTileHelper") return BonusDataReward::AddTileHelper;
    if (s == "GoldTileHelper") return BonusDataReward::GoldTileHelper;
    return std::nullopt;
}

std::vector<Reward> ReadRewards(const JsonAsset& j) {
    std::vector<Reward> out;
    for (const JsonAsset& r : j.Array("listDataReward")) {
        Reward reward;
        std::string type;
        r.Read("rewardAmount", reward.rewardAmount);
        r.Read("typeReward", type);
        const auto parsed = ParseRewardType(type);
        // Both halves must hold: a known type with amount 0 is dropped just like an unknown type
        // with amount 50. The reward is skipped alone and the rest of the list is still read.
        if (!parsed || reward.rewardAmount <= 0) {
            Warn(r, "a reward of " + std::to_string(reward.rewardAmount) + " \"" + type +
                        "\" pays nothing; left out");
            continue;
        }
        reward.typeReward = *parsed;
        out.push_back(reward);
    }
    return out;
}

// A back no player could ever own would keep its page from being completed: it is shown as
// coming soon instead.
void CheckSale(const JsonAsset& j, CollectionTileItemAsset& item) {
    // The order matters: the first two checks withdraw impossible sales, and the last one looks at
    // what remains. A back with buyWithGold set, goldAmt 0 and no other way to own it loses its
    // gold sale here and so ends as coming soon.
    if (item.buyWithGold && item.goldAmt <= 0) {
        Warn(j, "\"" + item.tileAsset + "\" has a gold price of " + std::to_string(item.goldAmt) +
                    "; not sold for gold");
        item.buyWithGold = false;
    }
    if (item.buyIAP && item.IAPTileAsset == IAPTileAsset::None) {
        Warn(j, "\"" + item.tileAsset + "\" is sold for money in no pack");
        item.buyIAP = false;
    }
    if (!item.isComingSoon && !item.isUnlockDefault && !item.buyWithGold && !item.buyIAP) {
        Warn(j, "\"" + item.tileAsset + "\" cannot be owned in any way; shown as coming soon");
        item.isComingSoon = true;
    }
}

std::optional<CollectionTileItemAsset> ReadItem(const JsonAsset& j) {
    CollectionTileItemAsset item;
    j.Read("tileAsset", item.tileAsset);
    // The picture name is half of the back's id, so without it the back could be neither drawn nor
    // told apart from others.
    if (item.tileAsset.empty()) {
        Warn(j, "a tile back without a picture name; left out");
        return std::nullopt;
    }
    j.Read("buyWithGold", item.buyWithGold);
    j.Read("goldAmt", item.goldAmt);
    j.Read("buyIAP", item.buyIAP);
    std::string iap;
    // An unknown pack name leaves the field at None, which makes CheckSale withdraw the money sale
    // as well.
    if (j.Read("IAPTileAsset", iap)) {
        if (const auto parsed = ParseIAPTileAsset(iap))
            item.IAPTileAsset = *parsed;
        else
            Warn(j, "unknown IAPTileAsset \"" + iap + "\"");
    }
    j.Read("isUnlockDefault", item.isUnlockDefault);
    j.Read("isComingSoon", item.isComingSoon);
    // Runs after every field is read, because its last check weighs both sale flags,
    // isUnlockDefault and isComingSoon together.
    CheckSale(j, item);
    return item;
}

std::vector<size_t> ReadOrder(const JsonAsset& j, std::string_view member,
                              const std::vector<CollectionPack>& packs) {
    std::vector<std::string> names;
    std::vector<size_t> order;
    std::set<size_t> seen;
    if (j.Read(member, names)) {
        for (const std::string& name : names) {
            const auto type = ParseCollectionType(name);
            // The search ends at packs.size() when no pack has this type. For an unparsed name it
            // stops at 0, which is a valid index, so the test below has to check type too.
            size_t i = 0;
            while (type && i < packs.size() && packs[i].collectionType != *type) ++i;
            if (!type || i == packs.size()) {
                Warn(j, std::string(member) + " names no collection \"" + name + "\"");
                continue;
            }
            // A collection named twice keeps its first place; the repeat is dropped without a
            // warning.
            if (seen.insert(i).second) order.push_back(i);
        }
    }
    // A collection left out of an order still gets its place, at the end.
    for (size_t i = 0; i < packs.size(); ++i)
        if (!seen.count(i)) order.push_back(i);
    // Each pack's index appears exactly once. With three packs and an asset order naming the third
    // and then the first, the result is 2, 0, 1.
    return order;
}

}  // namespace

const CollectionCatalog& CollectionCatalog::Shared() {
    // Loaded on the first call and kept by the static pointer until the program ends, so callers
    // may hold the reference.
    static const std::shared_ptr<CollectionCatalog> shared = Load("TileBackCollections");
    return *shared;
}

std::shared_ptr<CollectionCatalog> CollectionCatalog::Load(std::string_view assetName) {
    auto catalog = std::make_shared<CollectionCatalog>();
    catalog->Read(JsonAsset::Open(assetName));
    return catalog;
}

void CollectionCatalog::Read(const JsonAsset& json) {
    // Reading again replaces the contents, so pointers obtained earlier from Find or PackOf must
    // not be used after this.
    packs.clear();
    std::set<std::string> ids;
    for (const JsonAsset& p : json.Array("collections")) {
        CollectionPack pack;
        std::string type;
        p.Read("collectionType", type);
        const auto parsed = ParseCollectionType(type);
        if (!parsed) {
            Warn(p, "unknown collectionType \"" + type + "\"; the collection is left out");
            continue;
        }
        // PackOf searches the packs accepted so far, so the first collection of a type wins and
        // later ones are left out whole.
        if (PackOf(*parsed)) {
            Warn(p, "a second collection \"" + type + "\"; left out");
            continue;
        }
        pack.collectionType = *parsed;
        p.Read("collectionBGColor", pack.collectionBGColor);
        p.Read("nameBarColor", pack.nameBarColor);
        std::string outline;
        if (p.Read("fontOutlineColor", outline)) {
            if (const auto o = ParseOutline(outline))
                pack.fontOutlineColor = *o;
            else
                Warn(p, "unknown fontOutlineColor \"" + outline + "\"; green is used");
        }
        p.Read("isComingSoon", pack.isComingSoon);
        p.Read("isHidden", pack.isHidden);
        pack.listDataReward = ReadRewards(p);
        for (const JsonAsset& i : p.Array("collectionTileItems")) {
            auto item = ReadItem(i);
            if (!item) continue;
            // The set spans all collections, not just this page, since Find looks an id up across
            // every pack. The first back with an id stays.
            if (!ids.insert(TileBackId(pack.collectionType, *item)).second) {
                Warn(i, "a second tile back with the id \"" +
                            TileBackId(pack.collectionType, *item) + "\"; left out");
                continue;
            }
            pack.collectionTileItems.push_back(std::move(*item));
        }
        if (pack.collectionTileItems.empty() && !pack.isComingSoon)
            Warn(p, "the collection \"" + type + "\" has no tile backs");
        packs.push_back(std::move(pack));
    }
    packProducts.clear();
    for (const JsonAsset& link : json.Array("packProducts")) {
        std::string name, product;
        link.Read("pack", name);
        link.Read("productId", product);
        const auto pack = ParseIAPTileAsset(name);
        // None is a name that parses but stands for no pack, so it is refused along with unknown
        // names and empty products.
        if (!pack || *pack == IAPTileAsset::None || product.empty()) {
            Warn(link, "a pack product \"" + product + "\" for the pack \"" + name +
                           "\" sells nothing; left out");
            continue;
        }
        // A later link for the same pack replaces the earlier one.
        packProducts[*pack] = product;
    }
    collectionPacksDefault = ReadOrder(json, "collectionPacksDefault", packs);
    collectionPacksNoIAP = ReadOrder(json, "collectionPacksNoIAP", packs);
}

std::string CollectionCatalog::TileBackId(CollectionType type,
                                          const CollectionTileItemAsset& item) {
    return std::string(CollectionTypeName(type)) + item.tileAsset;
}

// Ids are rebuilt and compared one by one instead of being stored. With no match both pointers are
// null and Found tests false.
CollectionCatalog::Found CollectionCatalog::Find(std::string_view id) const {
    for (const CollectionPack& pack : packs)
        for (const CollectionTileItemAsset& item : pack.collectionTileItems)
            if (TileBackId(pack.collectionType, item) == id) return {&pack, &item};
    return {};
}

std::string CollectionCatalog::ProductOf(IAPTileAsset pack) const {
    // Looks up with find because operator[] would insert an empty entry for a missing pack and
    // cannot be used in a const method.
    const auto it = packProducts.find(pack);
    return it == packProducts.end() ? std::string() : it->second;
}

int32_t CollectionCatalog::BacksIn(IAPTileAsset pack) const {
    // Each matching back adds 1. Backs that are coming soon, or whose money sale CheckSale
    // withdrew, do not count.
    int32_t n = 0;
    for (const CollectionPack& p : packs)
        for (const CollectionTileItemAsset& item : p.collectionTileItems)
            n += item.buyIAP && item.IAPTileAsset == pack && !item.isComingSoon;
    return n;
}

const CollectionPack* CollectionCatalog::PackOf(CollectionType type) const {
    for (const CollectionPack& pack : packs)
        if (pack.collectionType == type) return &pack;
    return nullptr;
}

}  // namespace Kavro
