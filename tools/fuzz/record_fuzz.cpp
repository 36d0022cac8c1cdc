// libFuzzer target: arbitrary bytes as the player record's text and as the secure store's
// stored text. Whatever comes in, reading never crashes, hangs or overflows; a record that
// comes back is within its ranges and reads back the same from what it writes; stored text that
// was enciphered properly always deciphers to itself.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/JsonDotNetModule.h"
#include "data/PlayerSecret.h"
#include "data/SecurityPlayerPrefs.h"
#include "platform/app/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Clock.h"

namespace {

using Kavro::PlayerSecret;
using Kavro::SecurityPlayerPrefs;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "record_fuzz: %s\n", what);
    std::abort();
}

void CheckRecord(std::string_view text) {
    Kavro::JsonDotNetModule json;
    const auto p = json.FromJson<PlayerSecret>(text);
    if (!p) return;
    Require(p->level >= 1 && p->levelTracking >= 1, "level below 1");
    Require(p->gold >= 0 && p->undoHelperCount >= 0 && p->addTileHelperCount >= 0 &&
                p->goldTileHelperCount >= 0 && p->currentStreakCount >= 0,
            "a negative count");
    Require(p->sessionStartLevel >= 0 && p->sessionStartLevel <= p->session,
            "the level's session outside the sessions");
    Require(p->dictUserVersion.size() <= 1000 && p->collectionTileData.size() <= 1000,
            "a map past its cap");
    Require(engine::DateTime::InRange(p->lastTimeOpenWheel.Ticks()), "a date off the calendar");
    const auto again = json.FromJson<PlayerSecret>(json.ToJson(*p));
    Require(again && *again == *p, "the written record reads back different");
}

void CheckSecureStore(std::string_view bytes) {
    const std::string text(bytes);
    const std::string key = SecurityPlayerPrefs::StoredKey("PlayerData");
    engine::PlayerPrefs::SetString(key, text);
    (void)SecurityPlayerPrefs::Inspect("PlayerData");
    engine::PlayerPrefs::SetString(
        key, SecurityPlayerPrefs::Encrypt(text + SecurityPlayerPrefs::MakeHash(text)));
    const Kavro::StoredText stored = SecurityPlayerPrefs::Inspect("PlayerData");
    Require(stored.state == Kavro::StoredText::State::Text && stored.text == text,
            "a properly enciphered value does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Log::set_printing(false);
        engine::Clock::SetLocalOffsetMinutes(60);
        engine::PlayerPrefs::UseFile(
            (std::filesystem::temp_directory_path() / "record_fuzz.sqlite").string());
        return SecurityPlayerPrefs::IsReady();
    }();
    Require(ready, "the secure store settings cannot be read");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRecord(bytes);
    CheckSecureStore(bytes);
    return 0;
}
