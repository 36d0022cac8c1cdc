// Damaged saved records at a start, through the data controller and a real store: a bad member
// costs only that member, a record that cannot be read at all is kept aside before the next save
// can overwrite it, and values out of range are brought back into it; each with a warning.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/DataController.h"
#include "data/JsonDotNetModule.h"
#include "data/PlayerSecret.h"
#include "platform/crypto/Crypto.h"
#include "services/ServicesController.h"
#include "support/GameStoreFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::PlayerPrefs;
using Kavro::PlayerSecret;
using Kavro::SecurityPlayerPrefs;

// Warnings about the record (not the services' start-up lines).
std::vector<std::string> RecordWarnings(const testing_support::LogCapture& log) {
    std::vector<std::string> out;
    // Tests below ask for exactly one warning, so the services' start-up reports have to be left
    // out here or those counts would be off.
    for (const auto& m : log.messages)
        if (m.type == engine::LogType::Warning && !testing_support::LogCapture::FromServices(m))
            out.push_back(m.condition);
    return out;
}

// A player well into the game.
PlayerSecret Progress() {
    PlayerSecret p;
    p.session = 9;
    p.sessionStartLevel = 8;
    // These values sit away from the defaults, so a fallback shows: a fresh record has level 1 and
    // undoHelperCount 3, against 37 and 5 here.
    p.level = p.levelTracking = p.levelFirstTime = 37;
    p.gold = 1200;
    p.undoHelperCount = 5;
    p.currentStreakCount = 4;
    p.playerProfileName = "Ana";
    p.dictUserVersion = {{"1.0", "AB_1"}};
    p.passTutorialUndo = true;
    return p;
}

class DamagedRecordTest : public testing_support::GameStoreTest {
protected:
    // A fresh store for each case, holding `stored` under the record's key.
    void Store(const engine::PrefValue& stored) {
        // The counter goes up before it is used, giving case1.sqlite, case2.sqlite and so on. With
        // a file of its own, a case cannot find a record or a ".broken" copy left by the one
        // before.
        file = dir.File("case" + std::to_string(++cases) + ".sqlite");
        PlayerPrefs::UseFile(file);
        // The visit picks the Put overload for the type held, so a test can store the record as an
        // integer or a float as well as a string.
        std::visit([](const auto& v) { Put(v); }, stored);
        PlayerPrefs::Save();
        PlayerPrefs::Reload();
    }
    static void Put(int32_t v) { PlayerPrefs::SetInt(Key(), v); }
    static void Put(float v) { PlayerPrefs::SetFloat(Key(), v); }
    static void Put(const std::string& v) { PlayerPrefs::SetString(Key(), v); }
    // Tests write to PlayerPrefs directly, so they need the stored form of the key and not the
    // plain name.
    static std::string Key() { return SecurityPlayerPrefs::StoredKey("PlayerData"); }
    // Joins the text and its hash and encrypts the two together. Because the hash is made from the
    // damaged text itself, the integrity check passes and the damage gets as far as the JSON
    // reader.
    static std::string Enciphered(const std::string& plain) {
        return SecurityPlayerPrefs::Encrypt(plain + SecurityPlayerPrefs::MakeHash(plain));
    }

    void Start() {
        Restart();
        Boot<Kavro::ServicesController, Kavro::DataController>();
    }
    PlayerSecret& Player() { return *Kavro::Pool::Get<PlayerSecret>(); }

    Kavro::JsonDotNetModule json;
    int cases = 0;
};

// A case swaps one piece of a good document for a broken one and hashes the result afresh, so
// loading fails at that member and nowhere earlier.
TEST_F(DamagedRecordTest, ABadMemberCostsOnlyThatMember) {
    const std::string good = json.ToJson(Progress());
    struct Case {
        const char* member;
        std::string was, becomes;
    };
    // 1e400 exceeds the largest double, about 1.8e308, and so does a number of 5000 nines. The
    // byte ff cannot occur in UTF-8, ZZ1n is not hexadecimal, d800 is a high surrogate without its
    // partner, and \q is no JSON escape. The last case adds an entry "2.0" inside the dictionary,
    // so its warning names a path.
    const Case cases[] = {
        {"gold", R"("gold":1200)", R"("gold":1e400)"},
        {"gold", R"("gold":1200)", R"("gold":)" + std::string(5000, '9')},
        {"playerProfileName", R"("playerProfileName":"Ana")", "\"playerProfileName\":\"A\xffna\""},
        {"playerProfileName", R"("playerProfileName":"Ana")", R"("playerProfileName":"A\uZZ1na")"},
        {"playerProfileName", R"("playerProfileName":"Ana")", R"("playerProfileName":"A\ud800na")"},
        {"dictUserVersion/2.0", R"("dictUserVersion":{)", R"("dictUserVersion":{"2.0":"\q",)"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        // The patterns match only compact output, with no space after the colon. Without a match,
        // replace would be given npos and throw.
        ASSERT_NE(text.find(c.was), std::string::npos) << c.was;
        text.replace(text.find(c.was), c.was.size(), c.becomes);
        Store(Enciphered(text));
        testing_support::LogCapture log;
        Start();
        // Gold falls back to 0 and the name to an empty string. The dictionary case changes
        // nothing here: the bad "2.0" entry is dropped and "1.0" stays.
        PlayerSecret expected = Progress();
        if (std::string(c.member) == "gold") expected.gold = 0;
        if (std::string(c.member) == "playerProfileName") expected.playerProfileName = "";
        EXPECT_EQ(Player().level, 37) << c.becomes.substr(0, 40);
        EXPECT_EQ(Player().session, 10);
        EXPECT_EQ(Player().gold, expected.gold) << c.becomes.substr(0, 40);
        EXPECT_EQ(Player().playerProfileName, expected.playerProfileName);
        EXPECT_EQ(Player().dictUserVersion, expected.dictUserVersion);
        EXPECT_TRUE(Player().passTutorialUndo);
        const auto warnings = RecordWarnings(log);
        ASSERT_EQ(warnings.size(), 1u) << c.becomes.substr(0, 40);
        EXPECT_NE(warnings[0].find(std::string("member \"") + c.member + "\""), std::string::npos)
            << warnings[0];
        // What was kept is what the next save writes.
        scene.ApplicationQuit();
        const auto saved = nlohmann::json::parse(SecureOnDisk("PlayerData").value_or("null"));
        EXPECT_EQ(saved["level"], 37);
        EXPECT_EQ(saved["undoHelperCount"], 5);
    }
}

TEST_F(DamagedRecordTest, ValuesOutOfRangeAreBroughtBackIntoItByName) {
    struct Case {
        const char* member;
        int32_t stored, loaded;
    };
    // Level has a floor of 1, the counts a floor of 0, and currentAlbum a ceiling of 99, the last
    // index in a table of 100 albums.
    const Case cases[] = {
        {"level", -5, 1},
        {"level", 0, 1},
        {"level", -1000, 1},
        {"gold", -3, 0},
        {"undoHelperCount", -1, 0},
        {"currentStreakCount", -7, 0},
        {"countPlayLevel", INT32_MIN, 0},
        {"currentAlbum", 100, 99},
        {"sessionStartLevel", INT32_MIN, 0},
    };
    for (const Case& c : cases) {
        auto doc = nlohmann::ordered_json::parse(json.ToJson(Progress()));
        doc[c.member] = c.stored;
        Store(Enciphered(doc.dump()));
        testing_support::LogCapture log;
        Start();
        const auto saved = nlohmann::json::parse(json.ToJson(Player()));
        EXPECT_EQ(saved[c.member], c.loaded) << c.member << " " << c.stored;
        // This member is the control: its 5 must survive when another one is clamped. When
        // undoHelperCount itself is stored as -1 it becomes the bound 0, not the default 3 that a
        // missing member gets.
        EXPECT_EQ(saved["undoHelperCount"], std::string(c.member) == "undoHelperCount" ? 0 : 5);
        EXPECT_TRUE(log.Contains(std::string("saved record: member \"") + c.member +
                                     "\" is out of its range; it is brought back into it",
                                 engine::LogType::Warning))
            << c.member;
        EXPECT_EQ(RecordWarnings(log).size(), 1u) << c.member;
    }
}

TEST_F(DamagedRecordTest, ARecordThatCannotBeReadIsKeptAsideBeforeTheNextSave) {
    const std::string good = json.ToJson(Progress());
    struct Case {
        const char* what;
        engine::PrefValue stored;
        const char* warning;  // a part of the one warning
    };
    // The cases fail at different stages. The first four carry a hash that matches their own text,
    // so it is the JSON reading that refuses them. The fifth decrypts but does not match its hash,
    // the sixth cannot be decrypted, and the last two are not strings at all.
    const Case cases[] = {
        {"cut off", Enciphered(good.substr(0, good.size() / 2)), "is not JSON"},
        {"trailing text", Enciphered(good + "}"), "is not JSON"},
        {"nested too deep", Enciphered(std::string(100'000, '[')), "nested deeper than 64"},
        {"not an object", Enciphered("[1,2]"), "is not a JSON object"},
        {"hash of other text",
         SecurityPlayerPrefs::Encrypt(good + SecurityPlayerPrefs::MakeHash("other")),
         "failed its integrity check"},
        {"not cipher text", std::string("bm90IGEgY2lwaGVyIHRleHQ="), "is not readable cipher text"},
        {"an integer", int32_t{5}, "is stored as an integer"},
        {"a float", 2.5f, "is stored as a float"},
    };
    for (const Case& c : cases) {
        Store(c.stored);
        testing_support::LogCapture log;
        Start();
        EXPECT_EQ(Player().level, 1) << c.what;
        const auto warnings = RecordWarnings(log);
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("kept as \"PlayerData.broken\""), std::string::npos)
            << warnings[0];
        // The save that replaces the record writes the copy with it, byte for byte.
        scene.ApplicationQuit();
        const auto disk = OnDisk();
        const auto aside = disk.find(SecurityPlayerPrefs::StoredKey("PlayerData.broken"));
        ASSERT_NE(aside, disk.end()) << c.what;
        // The comparison covers the type as well as the value, so the integer 5 must be kept as an
        // integer and not as text.
        EXPECT_EQ(aside->second, c.stored) << c.what;
        EXPECT_EQ(nlohmann::json::parse(*SecureOnDisk("PlayerData"))["level"], 1);
    }
}

TEST_F(DamagedRecordTest, EachDifferentUnreadableRecordGetsItsOwnCopy) {
    Store(std::string("bm90IGEgY2lwaGVyIHRleHQ="));
    testing_support::LogCapture log;
    // The first start sets aside the text stored above, the second AAAA, and the third meets AAAA
    // again and adds no copy. BBBB is written last, and the start after the loop is the one that
    // finds it.
    for (const char* damage : {"AAAA", "AAAA", "BBBB"}) {
        Start();
        PlayerPrefs::SetString(Key(), damage);  // damaged again after the save
        PlayerPrefs::Save();
    }
    Start();
    scene.ApplicationQuit();
    const auto disk = OnDisk();
    const auto copy = [&](const char* name) -> std::string {
        const auto it = disk.find(SecurityPlayerPrefs::StoredKey(name));
        return it == disk.end() ? "(none)" : std::get<std::string>(it->second);
    };
    EXPECT_EQ(copy("PlayerData.broken"), "bm90IGEgY2lwaGVyIHRleHQ=");
    EXPECT_EQ(copy("PlayerData.broken.2"), "AAAA") << "the same damage twice is kept once";
    EXPECT_EQ(copy("PlayerData.broken.3"), "BBBB");
    EXPECT_EQ(copy("PlayerData.broken.4"), "(none)");
}

TEST_F(DamagedRecordTest, NullAndEmptyRecordsStartAfreshWithAWarning) {
    for (const char* text : {"null", ""}) {
        // Both texts decrypt and match their hash yet hold no data, so a warning is due but no
        // copy.
        Store(Enciphered(text));
        testing_support::LogCapture log;
        Start();
        EXPECT_EQ(Player().level, 1);
        EXPECT_EQ(RecordWarnings(log).size(), 1u) << text;
        scene.ApplicationQuit();
        // Checked after the quit, because a copy reaches the file with the save that replaces the
        // record.
        EXPECT_FALSE(OnDisk().count(SecurityPlayerPrefs::StoredKey("PlayerData.broken")))
            << "nothing to keep of \"" << text << "\"";
    }
}

}  // namespace
