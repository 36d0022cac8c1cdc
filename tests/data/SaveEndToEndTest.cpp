// The game itself, run twice headless, leaves a store whose "PlayerData" the openssl command
// line deciphers, with the documented settings, into the saved document of the second start;
// a damaged store makes the game start from the defaults with a warning.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

#include "data/SecurityPlayerPrefs.h"
#include "platform/app/Application.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqliteStore.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

using testing_support::RunCommand;
using testing_support::Trim;

namespace {

// Runs the built game as a child process, then reads the store it left by a second route:
// SqliteStore for the rows, openssl for key derivation, hashing and deciphering. The constructor
// loads two phrases and a salt from the settings file; PlayerDataKey and PlayerDataByOpenssl turn
// them into a row key and a parsed document, on which the tests assert. Runs within one test share
// the folder in dir, so a later run sees what an earlier one saved.
class SaveEndToEndTest : public ::testing::Test {
protected:
    SaveEndToEndTest() {
        std::ifstream in(std::string(DOMINO_ASSETS_DIR) + "/" +
                         Kavro::SecurityPlayerPrefs::kSettingsFile);
        const auto j = nlohmann::json::parse(in);
        keyNamePhrase = j["keyNamePassPhrase"];
        valuePhrase = j["valuePassPhrase"];
        saltHex = j["salt"];
    }

    // Runs the game; returns what it printed.
    std::string RunGame(int* status) const {
        // Joining the error stream to the output lets a test find a warning whichever stream it
        // was printed to.
        return RunCommand(std::string(DOMINO_BINARY_DIR) +
                              "/domino --headless --accept-consent --frames 60 --data-dir " +
                              dir.path() + " 2>&1",
                          status);
    }

    // Only builds the command, so the caller picks the output form: "-binary" gives raw bytes to
    // pipe onwards, an empty string gives hex pairs joined by colons.
    std::string Kdf(const std::string& pass, int bytes, const std::string& options) const {
        return "openssl kdf " + options + " -keylen " + std::to_string(bytes) +
               " -kdfopt digest:SHA1 -kdfopt pass:" + pass + " -kdfopt hexsalt:" + saltHex +
               " -kdfopt iter:1000 PBKDF2";
    }

    // The stored key of "PlayerData", worked out by the command line alone.
    std::string PlayerDataKey() const {
        // It is the Base64 text of the 16 derived bytes, not the bytes themselves, that is
        // appended to the record name before hashing.
        const std::string keySalt =
            Trim(RunCommand(Kdf(keyNamePhrase, 16, "-binary") + " | openssl base64 -A"));
        // With -r the digest comes first on the line and the input's name after it, so the first
        // 32 characters are the hex MD5.
        return Trim(RunCommand("printf '%s' 'PlayerData" + keySalt + "' | openssl dgst -md5 -r"))
            .substr(0, 32);
    }

    std::map<std::string, engine::PrefValue> Store() const {
        engine::SqliteStore store;
        std::map<std::string, engine::PrefValue> values;
        store.Open(file, values);
        return values;
    }

    // "PlayerData" deciphered by the command line: the document, its hash checked.
    std::optional<nlohmann::ordered_json> PlayerDataByOpenssl() const {
        const auto values = Store();
        const auto it = values.find(PlayerDataKey());
        if (it == values.end()) return std::nullopt;
        std::string stream;
        // Dropping the colons leaves 96 hex digits for the 48 bytes: the first 64 are the 256-bit
        // key, the next 32 the 128-bit IV.
        for (char c : Trim(RunCommand(Kdf(valuePhrase, 48, ""))))
            if (c != ':') stream += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string plain =
            RunCommand("printf '%s' '" + std::get<std::string>(it->second) +
                       "' | openssl enc -d -aes-256-cbc -base64 -A -K " + stream.substr(0, 64) +
                       " -iv " + stream.substr(64, 32));
        // The last 32 characters are the MD5 of the text before them, so anything shorter, such as
        // empty output, cannot be a record.
        if (plain.size() < 32) return std::nullopt;
        const std::string doc = plain.substr(0, plain.size() - 32);
        // A file avoids shell quoting, which an apostrophe in the document would end. The unnamed
        // stream closes at the end of this statement, before openssl reads the file.
        std::ofstream(dir.File("doc.json"), std::ios::binary) << doc;
        const std::string md5 =
            Trim(RunCommand("openssl dgst -md5 -r " + dir.File("doc.json"))).substr(0, 32);
        if (md5 != plain.substr(plain.size() - 32)) return std::nullopt;
        // With exceptions off, malformed JSON gives a discarded value instead of throwing, so
        // callers check is_object() as well as the optional.
        return nlohmann::ordered_json::parse(doc, nullptr, false);
    }

    testing_support::TempFolder dir;
    // Members are initialised in declaration order, so dir must stay above this line.
    std::string file = dir.File(engine::PlayerPrefs::kFileName);
    std::string keyNamePhrase, valuePhrase, saltHex;
};

TEST_F(SaveEndToEndTest, TwoRunsLeaveTheDocumentOfTheSecondStart) {
    int status = -1;
    RunGame(&status);
    ASSERT_EQ(status, 0);
    auto doc = PlayerDataByOpenssl();
    ASSERT_TRUE(doc && doc->is_object());
    EXPECT_EQ((*doc)["session"], 1);

    RunGame(&status);
    ASSERT_EQ(status, 0);
    doc = PlayerDataByOpenssl();
    ASSERT_TRUE(doc && doc->is_object());
    // Reaching 2 needs the first run's record to be read back, not merely written.
    EXPECT_EQ((*doc)["session"], 2);
    EXPECT_EQ((*doc)["lastVersion"], engine::Application::version());
    EXPECT_EQ((*doc)["level"], 1);
    EXPECT_EQ((*doc)["IsFirstTime"], false);
    EXPECT_EQ((*doc)["playerAlbumData"].size(), 100u);

    // The same members in the same order as the golden document.
    std::ifstream golden(std::string(DOMINO_TEST_DIR) + "/data/fixtures/PlayerData.golden.json");
    // ordered_json keeps the members in text order; plain nlohmann::json would sort them by name
    // and hide a change of order.
    const auto expected = nlohmann::ordered_json::parse(golden);
    std::vector<std::string> names, expectedNames;
    for (const auto& [k, v] : doc->items()) names.push_back(k);
    for (const auto& [k, v] : expected.items()) expectedNames.push_back(k);
    EXPECT_EQ(names, expectedNames);
}

TEST_F(SaveEndToEndTest, ADamagedStoreStartsFromTheDefaultsWithAWarning) {
    int status = -1;
    RunGame(&status);
    RunGame(&status);
    ASSERT_EQ((*PlayerDataByOpenssl())["session"], 2);

    // One stored value damaged: the record reads as absent.
    {
        engine::SqliteStore store;
        std::map<std::string, engine::PrefValue> values;
        ASSERT_TRUE(store.Open(file, values));
        // Four more Base64 characters keep the text decodable but add three bytes, so the cipher
        // text is no longer a whole number of 16-byte blocks.
        values[PlayerDataKey()] =
            std::string("AAAA") + std::get<std::string>(values[PlayerDataKey()]);
        ASSERT_TRUE(store.Commit(false, {}, {PlayerDataKey()}, values));
    }
    std::string out = RunGame(&status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("saved record \"PlayerData\" is not readable cipher text; it is kept as "
                       "\"PlayerData.broken\""),
              std::string::npos)
        << out;
    // Had the damaged record still been used, the count would have gone on from 2 to 3.
    EXPECT_EQ((*PlayerDataByOpenssl())["session"], 1);

    // The whole file garbage: it is set aside and the game starts afresh.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(5000, '#');
    // The write-ahead log is a separate file that can hold committed pages of the old database, so
    // it has to go along with the main file.
    std::remove((file + "-wal").c_str());
    out = RunGame(&status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("is unreadable; moved to"), std::string::npos) << out;
    EXPECT_EQ((*PlayerDataByOpenssl())["session"], 1);
}

}  // namespace
