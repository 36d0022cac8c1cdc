// Gold and helper stock changes, with their save request and change events.
#include "data/Wallet.h"

#include <algorithm>
#include <string>

#include "data/DataController.h"
#include "data/PlayerSecret.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "platform/app/Log.h"
#include "util/SaturatingAdd.h"

namespace Kavro {
namespace {

// Changes gold and helper stock in the player record and announces what changed. The public
// methods check the amount first, then edit the count, then call GoldChanged or HelperChanged,
// which request a save and raise the event. That order matters because the events carry the count
// as it stands in the record. The purchases are built from the same spend and grant steps,
// arranged so that a refusal comes before anything is altered.
bool Refused(const char* what, int32_t amount) {
    if (amount >= 0) return false;
    engine::Log::Warning(std::string("Wallet: refused ") + what + " of " + std::to_string(amount));
    return true;
}

void GoldChanged(const PlayerSecret& player) {
    DataController::RequestSave();
    EventParam param;
    param.p0 = player.gold;
    EventController::RaiseEvent(EventList::Wallet::GOLD_CHANGED, param);
}

void HelperChanged(const PlayerSecret& player, const HelperInfo& helper) {
    DataController::RequestSave();
    EventParam param;
    param.p0 = player.*helper.stock;
    param.p1 = std::string(helper.stockName);
    param.p2 = static_cast<int32_t>(helper.kind);
    EventController::RaiseEvent(EventList::Wallet::HELPER_CHANGED, param);
}

}  // namespace

bool Wallet::CanAfford(const PlayerSecret& player, int32_t amount) {
    return amount >= 0 && player.gold >= amount;
}

bool Wallet::SpendGold(PlayerSecret& player, int32_t amount) {
    // A negative amount is logged, while a plain lack of gold is refused silently.
    if (Refused("a spend", amount) || !CanAfford(player, amount)) return false;
    // Spending 0 succeeds without a save or an event, so BuyHelper with a price of 0 still grants.
    if (amount == 0) return true;
    player.gold -= amount;
    GoldChanged(player);
    return true;
}

void Wallet::GrantGold(PlayerSecret& player, int32_t amount) {
    if (Refused("a gold grant", amount) || amount == 0) return;
    // A record saved with negative gold (an old fault) is brought back to 0 first.
    player.gold = SaturatingAdd(std::max(player.gold, 0), amount);
    GoldChanged(player);
}

void Wallet::GrantHelper(PlayerSecret& player, HelperKind kind, int32_t count) {
    if (Refused("a helper grant", count) || count == 0) return;
    const HelperInfo& helper = HelperOf(kind);
    int32_t& stock = player.*helper.stock;
    // Negative stock counts as 0 before adding: a stock of -3 with a grant of 2 becomes 2, not -1.
    stock = SaturatingAdd(std::max(stock, 0), count);
    HelperChanged(player, helper);
}

bool Wallet::TakeHelper(PlayerSecret& player, HelperKind kind) {
    const HelperInfo& helper = HelperOf(kind);
    int32_t& stock = player.*helper.stock;
    if (stock <= 0) return false;
    stock -= 1;
    HelperChanged(player, helper);
    return true;
}

int32_t Wallet::HelperStock(const PlayerSecret& player, HelperKind kind) {
    return player.*HelperOf(kind).stock;
}

void Wallet::SetGold(PlayerSecret& player, int32_t gold) {
    // Setting the value already held is no change, so listeners are not told.
    if (Refused("setting gold", gold) || player.gold == gold) return;
    player.gold = gold;
    GoldChanged(player);
}

void Wallet::SetHelper(PlayerSecret& player, HelperKind kind, int32_t count) {
    const HelperInfo& helper = HelperOf(kind);
    int32_t& stock = player.*helper.stock;
    if (Refused("setting a helper", count) || stock == count) return;
    stock = count;
    HelperChanged(player, helper);
}

bool Wallet::BuyHelper(PlayerSecret& player, HelperKind kind, int32_t count, int32_t price) {
    // The count is checked before paying, because GrantHelper would refuse a negative one only
    // after the gold had gone.
    if (count < 0 || !SpendGold(player, price)) return false;
    GrantHelper(player, kind, count);
    return true;
}

bool Wallet::BuyTileBack(PlayerSecret& player, const std::string& id, int32_t price) {
    // A price of 0 is refused because SpendGold returns early for it, which would leave the bought
    // mark without a save request or an event.
    if (id.empty() || price <= 0) {
        engine::Log::Warning("Wallet: refused buying tile back \"" + id + "\" for " +
                             std::to_string(price) + " gold");
        return false;
    }
    const TileItemData* entry = player.GetTileDataFromID(id);
    if ((entry && entry->isBought) || !CanAfford(player, price)) return false;
    // The back is granted before the gold goes, so that whoever hears of the gold change
    // already sees it owned; the spend cannot fail now, and its save writes both.
    TileItemData& data = player.collectionTileData[id];
    // The entry may be new at this point, so its ID is filled in along with the mark.
    data.ID = id;
    data.isBought = true;
    return SpendGold(player, price);
}

}  // namespace Kavro
