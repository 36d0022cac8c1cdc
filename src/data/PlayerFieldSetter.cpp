// The table of settable player fields and their checks.
#include "data/PlayerFieldSetter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <variant>

#include "data/DataController.h"
#include "data/Helper.h"
#include "data/PlayerName.h"
#include "data/PlayerSecret.h"
#include "data/Wallet.h"

namespace Kavro {

namespace {

using Json = nlohmann::ordered_json;

// Sets named player fields from a JSON object, all or nothing. A table ties each name to a small
// setter type, and the type held in the variant selects both the test in Check and the write in
// Set. Apply runs the tests over the whole object before the first write, then asks for the
// end-of-frame save. Gold and helper counts are written through Wallet, the other fields directly.
struct IntField {
    int32_t PlayerSecret::*member;
    int32_t min;
};
// Holds the kind instead of a member pointer, because Wallet::SetHelper takes the kind and the
// write goes through it.
struct HelperField {
    HelperKind kind;
};
// Carries no data: the type alone sends the value to Wallet::SetGold.
struct GoldField {};
struct BoolField {
    bool PlayerSecret::*member;
};
// Also only a marker; it brings in the name rules of PlayerName::Accept.
struct NameField {};
using Setter = std::variant<IntField, HelperField, GoldField, BoolField, NameField>;

struct Field {
    const char* name;
    Setter setter;
};

// Built on the first call and constant afterwards, so the pointers that Find returns stay valid.
// The number in an IntField is the lowest value allowed: 1 for level, 0 for the others.
const std::vector<Field>& Table() {
    static const std::vector<Field> table = {
        {"session", IntField{&PlayerSecret::session, 0}},
        {"isNoAds", BoolField{&PlayerSecret::isNoAds}},
        {"gold", GoldField{}},
        {"level", IntField{&PlayerSecret::level, 1}},
        {"levelFirstTime", IntField{&PlayerSecret::levelFirstTime, 0}},
        {"requiredShowNoAdsPack", BoolField{&PlayerSecret::requiredShowNoAdsPack}},
        {"isMusicOn", BoolField{&PlayerSecret::isMusicOn}},
        {"isSoundOn", BoolField{&PlayerSecret::isSoundOn}},
        {"goldTileHelperCount", HelperField{HelperKind::GoldTile}},
        {"addTileHelperCount", HelperField{HelperKind::AddTile}},
        {"undoHelperCount", HelperField{HelperKind::Undo}},
        {"currentStreakCount", IntField{&PlayerSecret::currentStreakCount, 0}},
        {"timesSpinLuckyWheel", IntField{&PlayerSecret::timesSpinLuckyWheel, 0}},
        {"haveFreeSpinLuckyWheel", BoolField{&PlayerSecret::haveFreeSpinLuckyWheel}},
        {"playerProfileName", NameField{}},
        {"playerProfileIconId", IntField{&PlayerSecret::playerProfileIconId, 0}},
        {"currentAlbum", IntField{&PlayerSecret::currentAlbum, 0}},
        {"tileDrawAlbum", IntField{&PlayerSecret::tileDrawAlbum, 0}},
        {"passTutorialStreakBonus", BoolField{&PlayerSecret::passTutorialStreakBonus}},
        {"passTutorialGoldTile", BoolField{&PlayerSecret::passTutorialGoldTile}},
        {"passTutorialUndo", BoolField{&PlayerSecret::passTutorialUndo}},
        {"passTutorialAlbumHome", BoolField{&PlayerSecret::passTutorialAlbumHome}},
        {"passTutorialWoodenTile", BoolField{&PlayerSecret::passTutorialWoodenTile}},
        {"passTutorialBreadTile", BoolField{&PlayerSecret::passTutorialBreadTile}},
    };
    return table;
}

const Field* Find(const std::string& name) {
    // The match is exact and case-sensitive: "gold" is found, "Gold" is not.
    for (const Field& f : Table())
        if (name == f.name) return &f;
    return nullptr;
}

// Why `v` cannot go into the field, or "" when it can.
std::string Check(const Field& f, const Json& v) {
    const std::string name = std::string("\"") + f.name + "\"";
    const auto whole = [&](int32_t min) -> std::string {
        // Refuses 5.0 and "5" as well as other types; only a number written without a fraction
        // passes.
        if (!v.is_number_integer()) return name + " must be a whole number";
        // An unsigned number beyond int64_t wraps to a negative here and is still refused, because
        // each minimum is 0 or higher. A negative minimum would break that.
        const auto n = v.get<int64_t>();
        if (n < min || n > std::numeric_limits<int32_t>::max())
            return name + " must be from " + std::to_string(min) + " to " +
                   std::to_string(std::numeric_limits<int32_t>::max());
        return "";
    };
    return std::visit(
        [&](const auto& s) -> std::string {
            using S = std::decay_t<decltype(s)>;
            // Each setter type needs a branch that returns. A type added to the variant without
            // one would run off the end of this lambda, and Set would silently write nothing for
            // it.
            if constexpr (std::is_same_v<S, IntField>) return whole(s.min);
            if constexpr (std::is_same_v<S, HelperField> || std::is_same_v<S, GoldField>)
                return whole(0);
            if constexpr (std::is_same_v<S, BoolField>)
                return v.is_boolean() ? "" : name + " must be true or false";
            if constexpr (std::is_same_v<S, NameField>) {
                if (!v.is_string()) return name + " must be a string";
                const auto kept = PlayerName::Accept(v.get<std::string>());
                // The accepted name must equal the one given, so a name that Accept would alter is
                // refused, not stored in a different form.
                return kept && *kept == v.get<std::string>()
                           ? ""
                           : name + " must be a name of 1 to " +
                                 std::to_string(PlayerName::MAX_LENGTH) +
                                 " characters, without control characters or blanks around it";
            }
        },
        f.setter);
}

// Relies on Check having passed for the same field and value: the conversions to int32_t here make
// no range test of their own.
void Set(PlayerSecret& player, const Field& f, const Json& v) {
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, IntField>) player.*s.member = v.get<int32_t>();
            if constexpr (std::is_same_v<S, HelperField>)
                Wallet::SetHelper(player, s.kind, v.get<int32_t>());
            if constexpr (std::is_same_v<S, GoldField>) Wallet::SetGold(player, v.get<int32_t>());
            if constexpr (std::is_same_v<S, BoolField>) player.*s.member = v.get<bool>();
            if constexpr (std::is_same_v<S, NameField>)
                player.playerProfileName = v.get<std::string>();
        },
        f.setter);
}

}  // namespace

std::string PlayerFieldSetter::Apply(PlayerSecret& player, const Json& fields) {
    if (!fields.is_object()) return "the fields to set must be a JSON object";
    // This pass only tests. With gold 50 and level 0 the level is refused, and gold keeps its old
    // value even though it came first.
    for (const auto& [name, value] : fields.items()) {
        const Field* f = Find(name);
        if (!f) return "no settable player field \"" + name + "\"";
        if (std::string why = Check(*f, value); !why.empty()) return why;
    }
    // Find cannot return null here, since the first pass has already returned for an unknown name.
    for (const auto& [name, value] : fields.items()) Set(player, *Find(name), value);
    // Reached only after the writes, so a refused request asks for no save; an empty object does
    // get here. The empty text returned next means success.
    DataController::RequestSave();
    return "";
}

// Gives the names in table order, from the same table that Apply searches, so the list matches
// what can be set.
std::vector<std::string> PlayerFieldSetter::Names() {
    std::vector<std::string> names;
    for (const Field& f : Table()) names.emplace_back(f.name);
    return names;
}

}  // namespace Kavro
