// The player record's saved document: its members in field order and the reader that takes
// them back in any order, skipping what it does not know and bringing every member into its
// range.
#include <limits>

#include "data/JsonFields.h"
#include "data/PlayerSecret.h"
#include "platform/app/Log.h"

namespace Kavro {

namespace {

using Json = JsonFields::Json;

// What a record may hold. A player runs one entry of the version map per app version, and owns
// one collection entry per tile back the game offers: a thousand of either is far beyond real
// play, and keeps a damaged or hostile record from making every start and save slow. Texts
// (names, versions, ids) are short in real play; 256 bytes leaves room for any script.
constexpr size_t kMaxVersions = 1000;
constexpr size_t kMaxTileItems = 1000;
constexpr size_t kMaxText = 256;
// The highest BonusDataReward a held wheel prize may name (gold, then three helpers).
constexpr int32_t kLastRewardType = 3;

// An enum value for which nameOf gives an empty name is written under its number, so the entry
// still reaches the document.
template <typename E, typename NameOf>
Json EnumMap(const std::map<E, bool>& m, NameOf nameOf) {
    Json out = Json::object();
    for (const auto& [k, v] : m) {
        const std::string_view name = nameOf(k);
        JsonFields::AppendNew(
            out, name.empty() ? std::to_string(static_cast<int32_t>(k)) : std::string(name), v);
    }
    return out;
}

// The map key and the entry's own ID are written separately; neither is derived from the other
// here. The inner braces become an object because each pair starts with a string.
Json TileItems(const std::map<std::string, TileItemData>& m) {
    Json out = Json::object();
    for (const auto& [k, v] : m)
        JsonFields::AppendNew(
            out, k, Json{{"ID", v.ID}, {"isBought", v.isBought}, {"isEquipped", v.isEquipped}});
    return out;
}

Json Versions(const std::map<std::string, std::string>& m) {
    Json out = Json::object();
    for (const auto& [k, v] : m) JsonFields::AppendNew(out, k, v);
    return out;
}

// A missing table is written as null and an empty one as {}: ReadJson tells them apart, and
// InitDataAlBum fills only a missing one.
Json Album(const std::optional<PlayerSecret::AlbumTable>& table) {
    if (!table) return nullptr;
    Json out = Json::object();
    // The maps are keyed by number, so album 2 comes before album 10 in the document although the
    // keys are text there.
    for (const auto& [album, pieces] : *table) {
        Json p = Json::object();
        for (const auto& [piece, count] : pieces)
            JsonFields::AppendNew(p, std::to_string(piece), count);
        JsonFields::AppendNew(out, std::to_string(album), std::move(p));
    }
    return out;
}

// Accepts 0 to 99; "100" gives nullopt, which keeps album numbers within the table that
// InitDataAlBum builds.
std::optional<int32_t> AlbumKey(std::string_view key) {
    const auto k = JsonFields::IntKey(key);
    return k && *k >= 0 && *k < PlayerSecret::kAlbumCount ? k : std::nullopt;
}
std::optional<int32_t> PieceKey(std::string_view key) {
    const auto k = JsonFields::IntKey(key);
    return k && *k >= 0 && *k < PlayerSecret::kPiecesPerAlbum ? k : std::nullopt;
}

// Only a value that is no object refuses the entry; the results of the three reads are not
// checked, so an incomplete entry is still taken.
bool TakeTileItem(const Json& v, TileItemData& out) {
    if (!v.is_object()) return false;
    JsonFields::Read(v, "ID", out.ID);
    JsonFields::Read(v, "isBought", out.isBought);
    JsonFields::Read(v, "isEquipped", out.isEquipped);
    return true;
}

// A bad piece is left out alone and the rest of its album is kept: {"3": 2, "10": 5} gives only
// piece 3. The sign of a count is not checked here; KeepInRange does that later.
bool TakePieces(const Json& v, PlayerSecret::AlbumPieces& out) {
    if (!v.is_object()) return false;
    for (const auto& [key, count] : v.items()) {
        const auto k = PieceKey(key);
        int32_t n = 0;
        if (k && JsonFields::Take(count, n)) out[*k] = n;
    }
    return true;
}

// The key rule for maps keyed by free text: the key itself up to 256 bytes, nullopt from 257.
auto SameKey = [](const std::string& k) {
    return k.size() <= kMaxText ? std::optional<std::string>(k) : std::nullopt;
};
auto TakeBool = [](const Json& v, bool& out) { return JsonFields::Take(v, out); };
// When this returns false, out may already hold the long text, so the result must be tested before
// out is used.
auto TakeString = [](const Json& v, std::string& out) {
    return JsonFields::Take(v, out) && out.size() <= kMaxText;
};

void Clamped(const char* name) {
    engine::Log::Warning(std::string("saved record: member \"") + name +
                         "\" is out of its range; it is brought back into it");
}

// Both bounds are allowed values, and a value outside moves to the nearer one: level -5 with
// bounds 1 and kMax becomes 1. All three arguments must have the one type T.
template <typename T>
void KeepWithin(const char* name, T& value, T min, T max) {
    if (value >= min && value <= max) return;
    value = value < min ? min : max;
    Clamped(name);
}

// The text is emptied, not cut: a cut at a byte count could split a UTF-8 character. For an
// emptied profile name, GetUserName makes a new one when it is next asked.
void KeepShort(const char* name, std::string& text) {
    if (text.size() <= kMaxText) return;
    text.clear();
    engine::Log::Warning(std::string("saved record: member \"") + name + "\" is longer than " +
                         std::to_string(kMaxText) + " bytes; its default is kept");
}

// Every member into the range the game works in: a damaged record must not play level -5 or
// show negative gold, and must not carry a moment the calendar cannot hold.
void KeepInRange(PlayerSecret& p) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const int64_t kMaxTicks = engine::DateTime::MaxTicks;
    // T is named because the literal 0 is an int and would not deduce the same type as the 64-bit
    // ticks.
    KeepWithin<int64_t>("lastTickPlayTime", p.lastTickPlayTime, 0, kMaxTicks);
    KeepWithin<int64_t>("startTickPlayTime", p.startTickPlayTime, 0, kMaxTicks);
    KeepWithin<int64_t>("noAdsEndTime", p.noAdsEndTime, 0, kMaxTicks);
    KeepWithin("session", p.session, 0, kMax);
    KeepWithin("gold", p.gold, 0, kMax);
    KeepWithin("level", p.level, 1, kMax);
    KeepWithin("levelTracking", p.levelTracking, 1, kMax);
    KeepWithin("levelFirstTime", p.levelFirstTime, 0, kMax);
    KeepWithin("countPlayLevel", p.countPlayLevel, 0, kMax);
    // The session must be brought into range first, as it is the upper bound here: session 5 with
    // a start of 9 gives a start of 5. LevelSessionCount is then at least 1.
    KeepWithin("sessionStartLevel", p.sessionStartLevel, 0, p.session);
    KeepWithin("goldTileHelperCount", p.goldTileHelperCount, 0, kMax);
    KeepWithin("addTileHelperCount", p.addTileHelperCount, 0, kMax);
    KeepWithin("undoHelperCount", p.undoHelperCount, 0, kMax);
    KeepWithin("currentStreakCount", p.currentStreakCount, 0, kMax);
    KeepWithin("timesSpinLuckyWheel", p.timesSpinLuckyWheel, 0, kMax);
    KeepWithin("luckyWheelPrizeAmount", p.luckyWheelPrizeAmount, 0, kMax);
    // A type of 7 is not moved to 3, as KeepWithin would do, because that would pay out a helper
    // the player did not win. With the amount at 0 nothing is held, whatever the type says.
    if (p.luckyWheelPrizeType < 0 || p.luckyWheelPrizeType > kLastRewardType) {
        // A prize of no known kind cannot be paid; holding it would only repeat this warning.
        engine::Log::Warning("saved record: the held lucky-wheel prize has an unknown type " +
                             std::to_string(p.luckyWheelPrizeType) + "; it is dropped");
        p.luckyWheelPrizeType = 0;
        p.luckyWheelPrizeAmount = 0;
    }
    KeepWithin("playerProfileIconId", p.playerProfileIconId, 0, kMax);
    KeepWithin("currentAlbum", p.currentAlbum, 0, PlayerSecret::kAlbumCount - 1);
    KeepWithin("tileDrawAlbum", p.tileDrawAlbum, 0, kMax);
    // The ticks are clamped in a copy and the date is rebuilt from it with its own Kind, so that
    // only the ticks can change.
    int64_t wheel = p.lastTimeOpenWheel.Ticks();
    KeepWithin<int64_t>("lastTimeOpenWheel", wheel, 0, kMaxTicks);
    p.lastTimeOpenWheel = engine::DateTime(wheel, p.lastTimeOpenWheel.Kind());
    KeepShort("playerProfileName", p.playerProfileName);
    if (p.lastVersion) KeepShort("lastVersion", *p.lastVersion);
    if (p.currentEquippedTileID) KeepShort("currentEquippedTileID", *p.currentEquippedTileID);
    if (p.playerAlbumData) {
        // One flag for the whole table: a full one has 100 times 10 counts, and a warning for each
        // could flood the log.
        bool negative = false;
        for (auto& [album, pieces] : *p.playerAlbumData)
            for (auto& [piece, count] : pieces)
                if (count < 0) {
                    count = 0;
                    negative = true;
                }
        if (negative) Clamped("playerAlbumData");
    }
}

}  // namespace

// ordered_json keeps the order of insertion, so the order of these lines is the order in the
// document. A new member needs a line here and one in ReadJson, and one in KeepInRange if it has
// limits.
void WriteJson(Json& j, const PlayerSecret& p) {
    j = Json::object();
    j["lastTickPlayTime"] = p.lastTickPlayTime;
    j["startTickPlayTime"] = p.startTickPlayTime;
    j["noAdsEndTime"] = p.noAdsEndTime;
    j["lastVersion"] = JsonFields::NullableString(p.lastVersion);
    j["session"] = p.session;
    j["starterPackBought"] = p.starterPackBought;
    j["noAdsBundleBought"] = p.noAdsBundleBought;
    j["isTimeNoAds"] = p.isTimeNoAds;
    j["timeNoAdsStarted"] = p.timeNoAdsStarted;
    j["isNoAds"] = p.isNoAds;
    j["discountBundleBought"] = p.discountBundleBought;
    j["gold"] = p.gold;
    j["level"] = p.level;
    j["levelTracking"] = p.levelTracking;
    j["levelFirstTime"] = p.levelFirstTime;
    j["countPlayLevel"] = p.countPlayLevel;
    j["requiredShowNoAdsPack"] = p.requiredShowNoAdsPack;
    j["sessionStartLevel"] = p.sessionStartLevel;
    j["dictUserVersion"] = Versions(p.dictUserVersion);
    j["isVibrateOn"] = p.isVibrateOn;
    j["isMusicOn"] = p.isMusicOn;
    j["isSoundOn"] = p.isSoundOn;
    j["goldTileHelperCount"] = p.goldTileHelperCount;
    j["addTileHelperCount"] = p.addTileHelperCount;
    j["undoHelperCount"] = p.undoHelperCount;
    j["currentStreakCount"] = p.currentStreakCount;
    j["collectionTileData"] = TileItems(p.collectionTileData);
    // The name functions used here and the parsers ParseCollectionType and ParseIAPTileAsset in
    // ReadJson must agree, or an entry saved under a name cannot be matched again.
    j["collectionRewardsCollected"] = EnumMap(p.collectionRewardsCollected, CollectionTypeName);
    j["iapTileAssetsBought"] = EnumMap(p.iapTileAssetsBought, IAPTileAssetName);
    j["currentEquippedTileID"] = JsonFields::NullableString(p.currentEquippedTileID);
    j["lastTimeOpenWheel"] = JsonFields::DateText(p.lastTimeOpenWheel);
    j["timesSpinLuckyWheel"] = p.timesSpinLuckyWheel;
    j["haveFreeSpinLuckyWheel"] = p.haveFreeSpinLuckyWheel;
    j["luckyWheelPrizeAmount"] = p.luckyWheelPrizeAmount;
    j["luckyWheelPrizeType"] = p.luckyWheelPrizeType;
    j["playerProfileName"] = p.playerProfileName;
    j["playerProfileIconId"] = p.playerProfileIconId;
    j["currentAlbum"] = p.currentAlbum;
    j["tileDrawAlbum"] = p.tileDrawAlbum;
    j["playerAlbumData"] = Album(p.playerAlbumData);
    j["passTutorialStreakBonus"] = p.passTutorialStreakBonus;
    j["passTutorialGoldTile"] = p.passTutorialGoldTile;
    j["passTutorialUndo"] = p.passTutorialUndo;
    j["passTutorialAlbumHome"] = p.passTutorialAlbumHome;
    j["passTutorialWoodenTile"] = p.passTutorialWoodenTile;
    j["passTutorialBreadTile"] = p.passTutorialBreadTile;
    // Computed from session and sessionStartLevel at this moment: session 5 with a start of 3
    // gives a count of 5 - 3 + 1 = 3. ReadJson takes neither value back, so changing them in the
    // document has no effect.
    j["IsFirstTime"] = p.IsFirstTime();
    j["LevelSessionCount"] = p.LevelSessionCount();
}

bool ReadJson(const Json& j, PlayerSecret& p) {
    // Returns before p is touched, so the caller's record stays as it was.
    if (!j.is_object()) return false;
    using F = JsonFields;
    F::Read(j, "lastTickPlayTime", p.lastTickPlayTime);
    F::Read(j, "startTickPlayTime", p.startTickPlayTime);
    F::Read(j, "noAdsEndTime", p.noAdsEndTime);
    F::Read(j, "lastVersion", p.lastVersion);
    F::Read(j, "session", p.session);
    F::Read(j, "starterPackBought", p.starterPackBought);
    F::Read(j, "noAdsBundleBought", p.noAdsBundleBought);
    F::Read(j, "isTimeNoAds", p.isTimeNoAds);
    F::Read(j, "timeNoAdsStarted", p.timeNoAdsStarted);
    F::Read(j, "isNoAds", p.isNoAds);
    F::Read(j, "discountBundleBought", p.discountBundleBought);
    F::Read(j, "gold", p.gold);
    F::Read(j, "level", p.level);
    F::Read(j, "levelTracking", p.levelTracking);
    F::Read(j, "levelFirstTime", p.levelFirstTime);
    F::Read(j, "countPlayLevel", p.countPlayLevel);
    F::Read(j, "requiredShowNoAdsPack", p.requiredShowNoAdsPack);
    F::Read(j, "sessionStartLevel", p.sessionStartLevel);
    F::ReadMap(j, "dictUserVersion", p.dictUserVersion, SameKey, TakeString, kMaxVersions);
    F::Read(j, "isVibrateOn", p.isVibrateOn);
    F::Read(j, "isMusicOn", p.isMusicOn);
    F::Read(j, "isSoundOn", p.isSoundOn);
    F::Read(j, "goldTileHelperCount", p.goldTileHelperCount);
    F::Read(j, "addTileHelperCount", p.addTileHelperCount);
    F::Read(j, "undoHelperCount", p.undoHelperCount);
    F::Read(j, "currentStreakCount", p.currentStreakCount);
    F::ReadMap(j, "collectionTileData", p.collectionTileData, SameKey, TakeTileItem, kMaxTileItems);
    F::ReadMap(j, "collectionRewardsCollected", p.collectionRewardsCollected, ParseCollectionType,
               TakeBool);
    F::ReadMap(j, "iapTileAssetsBought", p.iapTileAssetsBought, ParseIAPTileAsset, TakeBool);
    F::Read(j, "currentEquippedTileID", p.currentEquippedTileID);
    F::Read(j, "lastTimeOpenWheel", p.lastTimeOpenWheel);
    F::Read(j, "timesSpinLuckyWheel", p.timesSpinLuckyWheel);
    F::Read(j, "haveFreeSpinLuckyWheel", p.haveFreeSpinLuckyWheel);
    F::Read(j, "luckyWheelPrizeAmount", p.luckyWheelPrizeAmount);
    F::Read(j, "luckyWheelPrizeType", p.luckyWheelPrizeType);
    F::Read(j, "playerProfileName", p.playerProfileName);
    F::Read(j, "playerProfileIconId", p.playerProfileIconId);
    F::Read(j, "currentAlbum", p.currentAlbum);
    F::Read(j, "tileDrawAlbum", p.tileDrawAlbum);
    // An explicit null empties the optional, the counterpart of what Album writes. An absent
    // member goes to the other branch.
    if (const auto album = j.find("playerAlbumData"); album != j.end() && album->is_null()) {
        p.playerAlbumData.reset();
    } else {
        // Read into a separate table, so the record's own is replaced as a whole and only when
        // ReadMap returns true; the albums are not merged with those p had.
        PlayerSecret::AlbumTable table;
        if (F::ReadMap(j, "playerAlbumData", table, AlbumKey, TakePieces))
            p.playerAlbumData = std::move(table);
    }
    F::Read(j, "passTutorialStreakBonus", p.passTutorialStreakBonus);
    F::Read(j, "passTutorialGoldTile", p.passTutorialGoldTile);
    F::Read(j, "passTutorialUndo", p.passTutorialUndo);
    F::Read(j, "passTutorialAlbumHome", p.passTutorialAlbumHome);
    F::Read(j, "passTutorialWoodenTile", p.passTutorialWoodenTile);
    F::Read(j, "passTutorialBreadTile", p.passTutorialBreadTile);
    // Comes last because it needs the members already read: the bound of sessionStartLevel is the
    // final session. It checks the whole record, so members the document lacks are covered too,
    // and a value out of range still gives true.
    KeepInRange(p);
    return true;
}

}  // namespace Kavro
