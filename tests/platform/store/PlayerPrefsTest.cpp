// The preference store: typed values, deletion, what survives a restart, and a broken file.
#include "platform/store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::PlayerPrefs;

namespace {

// Points the static preference store at a fresh file for each test and checks what can be read
// back after a save and a reload. Reload stands in for a restart: it drops what is in memory, so
// later reads show what reached the file. Members are built before the constructor body and
// destroyed after the destructor body, so the store gets its path once the folder exists and is
// moved off it before the folder goes.
class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest() { PlayerPrefs::UseFile(file); }
    ~PlayerPrefsTest() override { PlayerPrefs::UseFile(""); }

    testing_support::TempFolder dir;
    std::string file = dir.File("prefs.sqlite");
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartOnlyAfterSave) {
    PlayerPrefs::SetInt("level", 42);
    PlayerPrefs::SetFloat("volume", 0.25f);
    // The length 33 takes in the literal's 32 characters and its closing NUL, so the value has a
    // NUL in the middle and one at the end. The quote would end an SQL string if the value were
    // pasted into a statement.
    PlayerPrefs::SetString("name", std::string("Player\0 1'); DROP TABLE prefs;--", 33));
    PlayerPrefs::SetString("empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Both writes come after the save and must be lost: level reads 42 again, not 43.
    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::SetInt("level", 43);

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 42);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), std::string("Player\0 1'); DROP TABLE prefs;--", 33));
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("unsaved", -1), -1);

    // A key read as another type than it holds gives the caller's default.
    EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("level", "d"), "d");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("level", 1.5f), 1.5f);

    // The file is in WAL mode (header bytes 18 and 19 are 2).
    std::ifstream in(file, std::ios::binary);
    // Filled with zeros, so a short or failed read cannot pass for the expected 2s.
    std::string header(100, '\0');
    in.read(header.data(), 100);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(PlayerPrefsTest, DeletionsReachTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "three");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::SetInt("b", 20);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 20);

    // A key set after DeleteAll but before the save must outlive it, so the order of the two calls
    // has to be kept when writing.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 5);

    // A key deleted and written again in one save keeps the new value.
    PlayerPrefs::DeleteKey("after");
    PlayerPrefs::SetInt("after", 6);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 6);
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::string garbage(8192, 'x');
    // The fixture has already named this file to the store, so the test relies on the file being
    // opened at first use, here the HasKey call. The log capture must exist by then to count the
    // warning.
    std::ofstream(file, std::ios::binary) << garbage;
    testing_support::LogCapture log;

    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    // The unreadable bytes are kept in full under a new name, so nothing is lost by starting over.
    std::ifstream kept(file + ".broken", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

    PlayerPrefs::SetInt("fresh", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

}  // namespace
