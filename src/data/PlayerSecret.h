// The one record of everything the player owns and has done; saved whole as "PlayerData".
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "data/CollectionType.h"
#include "data/CurrencyType.h"
#include "data/IAPTileAsset.h"
#include "data/TileItemData.h"
#include "platform/time/DateTime.h"
#include "util/SaturatingAdd.h"

namespace Kavro {

class PlayerSecret {
public:
    using AlbumPieces = std::map<int32_t, int32_t>;
    using AlbumTable = std::map<int32_t, AlbumPieces>;

    // Times, version and purchases. Ticks are local-clock .NET ticks.
    int64_t lastTickPlayTime = 0;
    int64_t startTickPlayTime = 0;
    int64_t noAdsEndTime = 0;
    std::optional<std::string> lastVersion;
    int32_t session = 0;
    bool starterPackBought = false;
    bool noAdsBundleBought = false;
    bool isTimeNoAds = false;
    bool timeNoAdsStarted = false;
    bool isNoAds = false;
    bool discountBundleBought = false;

    // Progress and level counters.
    int32_t gold = 0;
    int32_t level = 1;
    int32_t levelTracking = 1;
    int32_t levelFirstTime = 0;
    int32_t countPlayLevel = 0;
    bool requiredShowNoAdsPack = false;
    int32_t sessionStartLevel = 0;
    std::map<std::string, std::string> dictUserVersion;

    // Settings, helpers and streak.
    bool isVibrateOn = false;
    bool isMusicOn = true;
    bool isSoundOn = true;
    int32_t goldTileHelperCount = 0;
    int32_t addTileHelperCount = 2;
    int32_t undoHelperCount = 3;
    int32_t currentStreakCount = 0;

    // Tile-back collection, lucky wheel and profile.
    std::map<std::string, TileItemData> collectionTileData;
    std::map<CollectionType, bool> collectionRewardsCollected;
    std::map<IAPTileAsset, bool> iapTileAssetsBought;
    std::optional<std::string> currentEquippedTileID;
    engine::DateTime lastTimeOpenWheel;
    int32_t timesSpinLuckyWheel = 0;
    bool haveFreeSpinLuckyWheel = false;
    // The prize of a spin that has started but is not yet claimed, held with the spin's count
    // so that a save in between pays it at the next start: an amount of 0 holds nothing, the
    // type is a BonusDataReward.
    int32_t luckyWheelPrizeAmount = 0;
    int32_t luckyWheelPrizeType = 0;
    std::string playerProfileName;
    int32_t playerProfileIconId = 0;

    // Album and tutorials.
    int32_t currentAlbum = 0;
    int32_t tileDrawAlbum = 0;
    std::optional<AlbumTable> playerAlbumData;
    bool passTutorialStreakBonus = false;
    bool passTutorialGoldTile = false;
    bool passTutorialUndo = false;
    bool passTutorialAlbumHome = false;
    bool passTutorialWoodenTile = false;
    bool passTutorialBreadTile = false;

    static constexpr int32_t kAlbumCount = 100;
    static constexpr int32_t kPiecesPerAlbum = 10;

    // Derived values, written with the record and ignored when it is read.
    bool IsFirstTime() const { return session == 1; }
    int32_t LevelSessionCount() const {
        return ClampToInt32(static_cast<int64_t>(session) - sessionStartLevel + 1);
    }

    void AddLevel() { level = SaturatingAdd(level, 1); }
    // Through the wallet: asks for the end-of-frame save and raises its gold change.
    void AddGold(int32_t goldAdd);
    // Pays out one currency and asks for a save. `updateUI` has no effect.
    void CollectCurrency(CurrencyType currencyType, int32_t number, bool updateUI);
    // The end of a no-ads period of `minutes` from now, held inside the dates a time holds.
    static int64_t NoAdsEndTicks(int64_t nowTicks, int32_t minutes);
    // Moves the two save moments forward; a clock set back never moves them back.
    void SaveLastPlayTime();
    int64_t GetCurrentPlayTime() const;
    engine::DateTime GetLastPlayDateTime() const;
    void AfterInit();
    // Daily reset of the wheel on a new calendar day of the game's clock, using the game
    // record's activeIAP. A clock behind the last reset gives no new spins.
    void SetDataLuckyWheel();
    void SetDataLuckyWheel(bool activeIAP);
    // How far ahead a stored last reset may lie before it counts as broken and comes back.
    static constexpr int64_t kWheelFutureToleranceDays = 2;
    // Seconds left until local midnight; `outputString` gets "hhh mmm" as "05h 07m".
    double GetEndTimeDay(std::string& outputString) const;
    const std::string& GetUserName();
    // The collection entry of that tile back, or null when it has none.
    TileItemData* GetTileDataFromID(const std::string& id);
    void InitDataAlBum();
    // The piece table of one album (empty when the album does not exist).
    AlbumPieces GetDataOfAlbum(int32_t id) const;
    float GetTotalPieceUseAlbum(int32_t id) const;
    void AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet);

    bool operator==(const PlayerSecret&) const = default;
};

// The saved document, member by member in field order, then the two derived values.
void WriteJson(nlohmann::ordered_json& j, const PlayerSecret& p);
// Sets the members the document has; false when it is not an object.
bool ReadJson(const nlohmann::ordered_json& j, PlayerSecret& p);

}  // namespace Kavro
