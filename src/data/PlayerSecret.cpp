// The player record's own rules: payouts, save moments, the wheel's daily reset, the album.
#include "data/PlayerSecret.h"

#include <algorithm>
#include <cstdio>

#include "data/DataController.h"
#include "data/Wallet.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "platform/app/Log.h"
#include "platform/app/Random.h"
#include "platform/time/Clock.h"

namespace Kavro {

int64_t PlayerSecret::NoAdsEndTicks(int64_t nowTicks, int32_t minutes) {
    // A grant of millions of minutes would run past the last date a time can hold; the
    // period then ends at that last date.
    constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    const int64_t add =
        static_cast<int64_t>(std::max(minutes, 0)) * 60 * engine::DateTime::TicksPerSecond;
    return add > kMaxTicks - nowTicks ? kMaxTicks : nowTicks + add;
}

void PlayerSecret::CollectCurrency(CurrencyType currencyType, int32_t number, bool /*updateUI*/) {
    switch (currencyType) {
        case CurrencyType::Gold:
            Wallet::GrantGold(*this, number);
            break;
        case CurrencyType::TimeNoAds:
            // A grant replaces the end of a running period; it does not extend it.
            isTimeNoAds = true;
            timeNoAdsStarted = false;
            noAdsEndTime = NoAdsEndTicks(engine::Clock::Now().Ticks(), number);
            break;
        case CurrencyType::BonusTile:
            Wallet::GrantHelper(*this, HelperKind::AddTile, number);
            break;
        case CurrencyType::GoldenTile:
            Wallet::GrantHelper(*this, HelperKind::GoldTile, number);
            break;
        case CurrencyType::Undo:
            Wallet::GrantHelper(*this, HelperKind::Undo, number);
            break;
    }
    EventController::RaiseEvent(EventList::SAVE_DATA, EventParam());
}

void PlayerSecret::SaveLastPlayTime() {
    const int64_t a = std::max(lastTickPlayTime, startTickPlayTime);
    lastTickPlayTime = a;
    startTickPlayTime = std::max(a, GetCurrentPlayTime());
}

int64_t PlayerSecret::GetCurrentPlayTime() const {
    return engine::Clock::Now().Ticks();
}

engine::DateTime PlayerSecret::GetLastPlayDateTime() const {
    if (lastTickPlayTime == 0) return engine::Clock::Now();
    return engine::DateTime(lastTickPlayTime, engine::DateTimeKind::Local);
}

void PlayerSecret::AddGold(int32_t goldAdd) {
    // Gold from the wheel, the bonus panel and the win screen would be lost by a crash before
    // the next save of any kind: the wallet asks for the end-of-frame save.
    Wallet::GrantGold(*this, goldAdd);
}

void PlayerSecret::AfterInit() {
    SetDataLuckyWheel();
    InitDataAlBum();
}

void PlayerSecret::SetDataLuckyWheel() {
    SetDataLuckyWheel(Pool::Get<Game>()->activeIAP);
}

void PlayerSecret::SetDataLuckyWheel(bool activeIAP) {
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime today = now.Date();
    const engine::DateTime lastDay = lastTimeOpenWheel.Date();
    // Whole calendar days are compared: a day number alone would skip the reset a month later
    // and give a second set of spins to a clock set back by a day.
    if (lastDay == today) return;
    if (lastDay > today) {
        // A clock set back, or a stored moment from the future: today's spins were already
        // given. Far ahead it can only be a broken record; it comes back to now, still without
        // new spins, so that the next day resets as usual.
        if (lastDay.Ticks() - today.Ticks() >
            kWheelFutureToleranceDays * engine::DateTime::TicksPerDay) {
            engine::Log::Warning(
                "the wheel's last reset lies in the future: it is set to now, with no new spins");
            lastTimeOpenWheel = now;
        } else {
            engine::Log::Warning("the clock is behind the wheel's last reset: no new spins");
        }
        return;
    }
    lastTimeOpenWheel = now;
    timesSpinLuckyWheel = 0;
    haveFreeSpinLuckyWheel = true;
    if (activeIAP) requiredShowNoAdsPack = true;
}

double PlayerSecret::GetEndTimeDay(std::string& outputString) const {
    const engine::DateTime now = engine::Clock::Now();
    const int64_t spanTicks = now.Date().AddDays(1).Ticks() - now.Ticks();
    const int64_t minutesTotal = spanTicks / (60 * engine::DateTime::TicksPerSecond);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lldh %02lldm", static_cast<long long>(minutesTotal / 60),
                  static_cast<long long>(minutesTotal % 60));
    outputString = buf;
    return static_cast<double>(spanTicks) / engine::DateTime::TicksPerSecond;
}

const std::string& PlayerSecret::GetUserName() {
    if (playerProfileName.empty())
        playerProfileName = "Player" + std::to_string(engine::Random::Range(1000, 2000));
    return playerProfileName;
}

TileItemData* PlayerSecret::GetTileDataFromID(const std::string& id) {
    const auto it = collectionTileData.find(id);
    return it == collectionTileData.end() ? nullptr : &it->second;
}

void PlayerSecret::InitDataAlBum() {
    if (playerAlbumData) return;
    AlbumTable table;
    for (int32_t album = 0; album < kAlbumCount; ++album) {
        AlbumPieces& pieces = table[album];
        for (int32_t piece = 0; piece < kPiecesPerAlbum; ++piece) pieces[piece] = 0;
    }
    playerAlbumData = std::move(table);
}

PlayerSecret::AlbumPieces PlayerSecret::GetDataOfAlbum(int32_t id) const {
    if (!playerAlbumData) return {};
    const auto it = playerAlbumData->find(id);
    return it == playerAlbumData->end() ? AlbumPieces{} : it->second;
}

float PlayerSecret::GetTotalPieceUseAlbum(int32_t id) const {
    const AlbumPieces pieces = GetDataOfAlbum(id);
    float total = 0;
    for (int32_t piece = 0; piece < kPiecesPerAlbum; ++piece) {
        const auto it = pieces.find(piece);
        if (it != pieces.end()) total += static_cast<float>(it->second);
    }
    return total;
}

void PlayerSecret::AddUserVersion(const std::string& version, const std::string& abVersion,
                                  bool isForceSet) {
    if (isForceSet) {
        dictUserVersion[version] = abVersion;
    } else {
        dictUserVersion.emplace(version, abVersion);
    }
}

}  // namespace Kavro
