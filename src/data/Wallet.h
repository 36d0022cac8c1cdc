// The one way gold and helper stock change. Screens, popups, rewards and the game flow ask the
// wallet; none of them edits the player record's counts.
//
// Every change that happens:
//  - asks for the end-of-frame save (DataController::RequestSave), and
//  - raises "Wallet.GOLD_CHANGED" (p0: the new gold) or "Wallet.HELPER_CHANGED" (p0: the new
//    stock, p1: the helper's stock field name as a string, p2: the HelperKind as int32).
// A call that changes nothing (refused, or an amount of 0) does neither.
//
// Counts saturate at INT32_MAX and never go below 0; amounts below 0 are refused with a log
// line. Screens that animate a count (a coin flight, a helper icon flying to its button)
// refresh when the animation lands; plain counters refresh on the change events.
#pragma once

#include <cstdint>
#include <string>

#include "data/Helper.h"

namespace Kavro {

class PlayerSecret;

class Wallet {
public:
    // Takes `amount` gold when the player has at least that much; false (and no change) when
    // not, or when `amount` is negative.
    static bool SpendGold(PlayerSecret& player, int32_t amount);
    // Adds `amount` gold (a negative amount is refused).
    static void GrantGold(PlayerSecret& player, int32_t amount);
    static bool CanAfford(const PlayerSecret& player, int32_t amount);

    // Adds `count` of a helper (a negative count is refused).
    static void GrantHelper(PlayerSecret& player, HelperKind kind, int32_t count);
    // Takes one of a helper when the stock has any; false (and no change) when it is empty.
    static bool TakeHelper(PlayerSecret& player, HelperKind kind);
    static int32_t HelperStock(const PlayerSecret& player, HelperKind kind);

    // Sets gold or a helper's stock outright (the cheat menu and test tools); a negative value
    // is refused. The same save request and change event as any other change.
    static void SetGold(PlayerSecret& player, int32_t gold);
    static void SetHelper(PlayerSecret& player, HelperKind kind, int32_t count);

    // Pays `price` gold for `count` of a helper, both or neither.
    static bool BuyHelper(PlayerSecret& player, HelperKind kind, int32_t count, int32_t price);
    // Pays `price` gold for the tile back `id` and marks it bought in the collection entry,
    // both or neither. Refused (no change) when the back is already bought, the price is not
    // above 0 or the gold is short.
    static bool BuyTileBack(PlayerSecret& player, const std::string& id, int32_t price);
};

}  // namespace Kavro
