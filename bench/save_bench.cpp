// Saving and loading the full player record through the secure store and the SQLite file,
// and the one-time key derivation of the secure store.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "data/JsonDotNetModule.h"
#include "data/PlayerSecret.h"
#include "data/SecurePlayerPrefsModule.h"
#include "data/SecurityPlayerPrefs.h"
#include "platform/crypto/Crypto.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// A record as it looks after months of play: the whole album table filled in.
Kavro::PlayerSecret FullRecord() {
    Kavro::PlayerSecret p;
    p.lastVersion = "1.4.2";
    p.session = 240;
    p.level = 812;
    p.gold = 123456;
    p.InitDataAlBum();
    for (auto& [album, pieces] : *p.playerAlbumData)
        for (auto& [piece, count] : pieces) count = album * 10 + piece;
    for (int i = 0; i < 40; ++i)
        p.collectionTileData["tile_" + std::to_string(i)] = {"tile_" + std::to_string(i), true,
                                                             i == 3};
    p.dictUserVersion = {{"1.4.1", "AB_20220414"}, {"1.4.2", "AB_20230101"}};
    return p;
}

struct StoreFolder {
    StoreFolder() {
        path =
            std::filesystem::temp_directory_path() / ("domino-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        engine::PlayerPrefs::UseFile((path / "prefs.sqlite").string());
    }
    ~StoreFolder() {
        engine::PlayerPrefs::UseFile("");
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
};

void BM_SaveFullRecord(benchmark::State& state) {
    StoreFolder folder;
    Kavro::JsonDotNetModule json;
    Kavro::SecurePlayerPrefsModule secure(json);
    Kavro::PlayerSecret p = FullRecord();
    for (auto _ : state) {
        p.gold += 1;  // a real change every time, so each save commits new bytes
        p.SaveLastPlayTime();
        secure.SetObject("PlayerData", p);
        secure.Save();
    }
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadFullRecord(benchmark::State& state) {
    StoreFolder folder;
    Kavro::JsonDotNetModule json;
    Kavro::SecurePlayerPrefsModule secure(json);
    secure.SetObject("PlayerData", FullRecord());
    secure.Save();
    for (auto _ : state) {
        engine::PlayerPrefs::Reload();  // read the file again, as at a start
        auto p = secure.GetObject("PlayerData", Kavro::PlayerSecret{});
        benchmark::DoNotOptimize(p.gold);
    }
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMicrosecond);

// The full record bloated by a version map of `entries` entries (100,000 make about 1.8 MB).
Kavro::PlayerSecret BloatedRecord(int64_t entries) {
    Kavro::PlayerSecret p = FullRecord();
    for (int64_t i = 0; i < entries; ++i)
        p.dictUserVersion["1." + std::to_string(i)] = "AB_" + std::to_string(i);
    return p;
}

// That record written straight into the store as text: how long a start takes to read it.
void BM_LoadBloatedRecord(benchmark::State& state) {
    StoreFolder folder;
    Kavro::JsonDotNetModule json;
    Kavro::SecurePlayerPrefsModule secure(json);
    secure.SetString("PlayerData", json.ToJson(BloatedRecord(state.range(0))));
    secure.Save();
    for (auto _ : state) {
        engine::PlayerPrefs::Reload();
        auto loaded = secure.GetObject("PlayerData", Kavro::PlayerSecret{});
        benchmark::DoNotOptimize(loaded.gold);
    }
}
BENCHMARK(BM_LoadBloatedRecord)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

// Writing the same record's text: the save of a start that read it before the caps.
void BM_WriteBloatedRecord(benchmark::State& state) {
    Kavro::JsonDotNetModule json;
    const Kavro::PlayerSecret p = BloatedRecord(state.range(0));
    for (auto _ : state) {
        const std::string text = json.ToJson(p);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteBloatedRecord)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

void BM_KeyDerivation(benchmark::State& state) {
    const std::vector<uint8_t> salt = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) {
        auto a = engine::Crypto::Pbkdf2HmacSha1("7b2bb0952dc11464795d4ca5bb329d66", salt,
                                                Kavro::SecurityPlayerPrefs::kIterations, 16);
        auto b = engine::Crypto::Pbkdf2HmacSha1("e9df8f12103332c8a64e3fe4b9acceb8", salt,
                                                Kavro::SecurityPlayerPrefs::kIterations, 48);
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

}  // namespace
