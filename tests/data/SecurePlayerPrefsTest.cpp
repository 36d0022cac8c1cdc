// The secure store: its stored form checked with the openssl command line, values that were
// tampered with, cut short or never enciphered, and the bool and number forms of both stores.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "data/JsonDotNetModule.h"
#include "data/PlayerPrefsModule.h"
#include "data/PlayerSecret.h"
#include "data/SecurePlayerPrefsModule.h"
#include "data/SecurityPlayerPrefs.h"
#include "platform/crypto/Crypto.h"
#include "platform/store/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

using engine::Crypto;
using engine::PlayerPrefs;
using Kavro::SecurityPlayerPrefs;
using testing_support::RunCommand;
using testing_support::Trim;

namespace {

// Checks the secure store from two sides: openssl recomputes the row key and plain text from the
// settings file, and rows planted directly through PlayerPrefs show what the secure reader
// accepts. ReadSettings and CliPbkdf2Hex serve the first check. The fixture points the static
// PlayerPrefs at a file in a temporary folder and builds a secure and a plain module on one JSON
// module. A test that plants a row must name it with SecurityPlayerPrefs::StoredKey, or the secure
// module will not find it.
struct Settings {
    std::string keyName, value, salt;
};

Settings ReadSettings() {
    std::ifstream in(std::string(DOMINO_ASSETS_DIR) + "/" + SecurityPlayerPrefs::kSettingsFile);
    const auto j = nlohmann::json::parse(in);
    // The braces fill the members in declaration order. All three are strings, so a swapped pair
    // would still compile and derive the wrong keys.
    return {j["keyNamePassPhrase"], j["valuePassPhrase"], j["salt"]};
}

// Returns two lower-case hex digits per derived byte, so 16 bytes give 32 characters. The tool
// joins the pairs with colons, which the loop drops.
std::string CliPbkdf2Hex(const std::string& pass, const std::string& saltHex, int bytes) {
    std::string out = Trim(RunCommand("openssl kdf -keylen " + std::to_string(bytes) +
                                      " -kdfopt digest:SHA1 -kdfopt pass:" + pass +
                                      " -kdfopt hexsalt:" + saltHex + " -kdfopt iter:1000 PBKDF2"));
    std::string hex;
    for (char c : out)
        if (c != ':') hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

class SecurePlayerPrefsTest : public ::testing::Test {
protected:
    SecurePlayerPrefsTest() { PlayerPrefs::UseFile(dir.File("prefs.sqlite")); }
    // PlayerPrefs is static and outlives the fixture. This body runs before the members are
    // destroyed, so the store leaves the file before the folder object goes.
    ~SecurePlayerPrefsTest() override { PlayerPrefs::UseFile(""); }

    // What the store would hold for `plain`, enciphered by the store's own cipher.
    static std::string Enciphered(const std::string& plain) {
        return SecurityPlayerPrefs::Encrypt(plain);
    }

    testing_support::TempFolder dir;
    // Both modules below are constructed from this object, so it must be declared before them.
    Kavro::JsonDotNetModule json;
    Kavro::SecurePlayerPrefsModule secure{json};
    Kavro::PlayerPrefsModule plain{json};
};

TEST_F(SecurePlayerPrefsTest, TheStoredFormDeciphersWithTheDocumentedSettings) {
    const Settings s = ReadSettings();
    const std::string value = "{\"gold\":12,\"name\":\"Zoë\"}";
    secure.SetString("PlayerData", value);

    const std::string saltHex = CliPbkdf2Hex(s.keyName, s.salt, 16);
    // xxd turns the hex back into 16 bytes first; encoding the 32 hex digits themselves would give
    // a different salt.
    const std::string keySalt =
        Trim(RunCommand("printf '%s' '" + saltHex + "' | xxd -r -p | openssl base64 -A"));
    EXPECT_EQ(SecurityPlayerPrefs::_saltForKey(), keySalt);
    const std::string storedKey =
        Trim(RunCommand("printf '%s' 'PlayerData" + keySalt + "' | openssl dgst -md5 -r"))
            .substr(0, 32);
    ASSERT_TRUE(PlayerPrefs::HasKey(storedKey));
    // The row is named by a hash, so the record's own name must not appear as a key.
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerData"));

    // The 48 bytes are 96 hex digits, 64 for the AES-256 key and 32 for the IV.
    const std::string stream = CliPbkdf2Hex(s.value, s.salt, 48);
    const std::string stored = PlayerPrefs::GetString(storedKey);
    const std::string deciphered =
        RunCommand("printf '%s' '" + stored + "' | openssl enc -d -aes-256-cbc -base64 -A -K " +
                   stream.substr(0, 64) + " -iv " + stream.substr(64, 32));
    // The hash follows the value directly, with no separator, so a reader splits the two by
    // counting 32 characters from the end.
    EXPECT_EQ(deciphered, value + Crypto::Md5Hex(value));
    EXPECT_EQ(secure.GetString("PlayerData", "none"), value);
}

TEST_F(SecurePlayerPrefsTest, DamagedStoredTextReadsAsTheDefault) {
    const std::string value = "a value long enough to span more than one cipher block";
    const std::string plainText = value + Crypto::Md5Hex(value);
    const std::string good = Enciphered(plainText);
    auto bytes = *Crypto::Base64Decode(good);
    // Taking off exactly one 16-byte AES block leaves a valid length, so the damage has to be
    // noticed in the padding or the hash.
    bytes.resize(bytes.size() - 16);
    const std::string lastBlockRemoved = Crypto::Base64Encode(bytes);
    // The cases break different stages: Base64, block length, padding, plain text length and hash.
    // Cutting ten characters from the plain text makes its last 32 characters part value and part
    // hash, so they no longer match. The empty string is undamaged and carries its correct hash,
    // yet it still reads as absent.
    const struct {
        const char* what;
        std::string stored;
        // Counts the warnings of GetString alone; GetObject adds one in each case, hence the + 1
        // in the check below.
        int warnings;
    } cases[] = {
        {"hash of other text", Enciphered(value + Crypto::Md5Hex("other")), 1},
        {"plain text cut short", Enciphered(plainText.substr(0, plainText.size() - 10)), 1},
        {"plain text shorter than a hash", Enciphered("short"), 1},
        {"last cipher block removed", lastBlockRemoved, 1},
        {"Base64 cut short", good.substr(0, good.size() - 5), 1},
        {"not Base64", "%%% not base64 %%%", 1},
        {"Base64 that is not cipher text", Crypto::Base64Encode(Crypto::AsBytes("0123456789")), 1},
        {"an empty string", Enciphered(Crypto::Md5Hex("")), 0},
    };
    for (const auto& c : cases) {
        PlayerPrefs::SetString(SecurityPlayerPrefs::StoredKey("k"), c.stored);
        testing_support::LogCapture log;
        // A row does exist under the stored key, so HasKey has to judge the content and not just
        // the row's presence.
        EXPECT_FALSE(secure.HasKey("k")) << c.what;
        EXPECT_EQ(secure.GetString("k", "default"), "default") << c.what;
        EXPECT_EQ(secure.GetObject("k", Kavro::PlayerSecret{}).level, 1) << c.what;
        // GetString warns about damage; GetObject warns about any record it cannot use, an
        // empty one too; HasKey stays quiet.
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings + 1) << c.what;
    }
    // The undamaged text under the same key reads back, which ties the refusals above to the
    // damage and not to the way the row was planted.
    PlayerPrefs::SetString(SecurityPlayerPrefs::StoredKey("k"), good);
    EXPECT_EQ(secure.GetString("k", "default"), value);
}

TEST_F(SecurePlayerPrefsTest, TheSameValueUnderTwoKeysIsStoredAlike) {
    secure.SetString("first", "same");
    secure.SetString("second", "same");
    const std::string k1 = SecurityPlayerPrefs::StoredKey("first");
    const std::string k2 = SecurityPlayerPrefs::StoredKey("second");
    EXPECT_NE(k1, k2);
    // Key and IV come from the value phrase and the salt, not from the record name, so equal
    // values give equal cipher text.
    EXPECT_EQ(PlayerPrefs::GetString(k1), PlayerPrefs::GetString(k2));
    EXPECT_FALSE(PlayerPrefs::GetString(k1).empty());
    // Stored text copied from another key reads as that key's value: the check does not bind
    // a value to its key.
    secure.SetString("third", "different");
    PlayerPrefs::SetString(SecurityPlayerPrefs::StoredKey("third"), PlayerPrefs::GetString(k1));
    EXPECT_EQ(secure.GetString("third", ""), "same");
}

TEST_F(SecurePlayerPrefsTest, BoolsNumbersAndObjectsInBothStores) {
    // The casts give both list elements one pointer type; without them the loop's initializer list
    // could not be deduced.
    for (Kavro::IDataService* store :
         {static_cast<Kavro::IDataService*>(&secure), static_cast<Kavro::IDataService*>(&plain)}) {
        store->SetInt("seven", 7);
        store->SetInt("minus", -1);
        store->SetBool("off", false);
        // 7 reads as true, while -1 gives back whichever default was passed, as a missing key
        // does.
        EXPECT_TRUE(store->GetBool("seven", false));
        EXPECT_TRUE(store->GetBool("minus", true));
        EXPECT_FALSE(store->GetBool("minus", false));
        EXPECT_FALSE(store->GetBool("off", true));
        EXPECT_TRUE(store->GetBool("missing", true));
        store->SetFloat("f", 0.1f);
        EXPECT_FLOAT_EQ(store->GetFloat("f", 9.0f), 0.1f);
        store->SetString("text", "12x");
        // The number must fill the whole text: "12x" gives the default 5, not its leading 12.
        EXPECT_EQ(store->GetInt("text", 5), 5);
        EXPECT_EQ(store->GetInt("missing", 4), 4);

        Kavro::PlayerSecret p;
        p.gold = 77;
        store->SetObject("record", p);
        EXPECT_EQ(store->GetObject("record", Kavro::PlayerSecret{}).gold, 77);
        store->SetString("record", "");
        EXPECT_EQ(store->GetObject("record", p).gold, 77);  // empty text gives the default
        EXPECT_TRUE(store->HasKey("seven"));
        EXPECT_FALSE(store->HasKey("missing"));
    }
    // Secure numbers are their decimal text.
    EXPECT_EQ(secure.GetString("seven", ""), "7");
    // The float is written as 0.1, not with the extra digits of its binary value, such as
    // 0.100000001.
    EXPECT_EQ(secure.GetString("f", ""), "0.1");
    EXPECT_FALSE(secure.HasKey("record"));  // an empty string reads as absent
}

}  // namespace
