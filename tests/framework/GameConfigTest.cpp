// The configuration's rules over its defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/GameConfig.h"
#include "platform/json/JsonAsset.h"
#include "support/LogCapture.h"

namespace {

// Checks the game configuration in two parts: rules computed from default field values, and JSON
// read over those defaults. Load finds an asset by name, while Read takes an already parsed asset,
// so bad input can come from a string literal. A fault shows as a logged message with the default
// left in place, which is why the loading tests start a LogCapture before reading.
TEST(GameConfigTest, InterstitialDelayByLevel) {
    const Kavro::GameConfig config;
    struct Case {
        int level;
        float seconds;
    };
    // The levels sit on both sides of each step: up to 5, 6 to 10, 11 to 20, and from 21 on.
    for (const Case& c : {Case{1, 999999.0f}, Case{5, 999999.0f}, Case{6, 300.0f}, Case{10, 300.0f},
                          Case{11, 120.0f}, Case{20, 120.0f}, Case{21, 60.0f}, Case{500, 60.0f}})
        EXPECT_EQ(config.GetTimeDelayShowInterAds(c.level), c.seconds) << "level " << c.level;
}

TEST(GameConfigTest, TutorialDelayLevels) {
    Kavro::GameConfig config;
    EXPECT_TRUE(config.LevelDelayTutorial(1));
    EXPECT_TRUE(config.LevelDelayTutorial(2));
    EXPECT_FALSE(config.LevelDelayTutorial(3));
    config.listLevelTutorialDelay = {7};
    // Assigning the list replaces the default {1, 2} instead of adding to it, so level 1 is no
    // longer delayed.
    EXPECT_FALSE(config.LevelDelayTutorial(1));
    EXPECT_TRUE(config.LevelDelayTutorial(7));
}

TEST(GameConfigTest, ThirdUndoPriceFromDefaults) {
    const Kavro::GameConfig config;
    const int usedInLevel = 2;
    // A third undo follows two used ones, so it costs the base price plus twice the step.
    EXPECT_EQ(config.goldBaseUndoHelper + usedInLevel * config.gNextUndoHelper, 200);
}

}  // namespace

namespace {

using testing_support::LogCapture;

// Both fragments must occur in one message of the given type; two messages with one fragment each
// do not count.
bool Mentions(const LogCapture& log, engine::LogType type, const std::string& a,
              const std::string& b) {
    for (const auto& m : log.messages)
        if (m.type == type && m.condition.find(a) != std::string::npos &&
            m.condition.find(b) != std::string::npos)
            return true;
    return false;
}

TEST(GameConfigLoadTest, ShippedAssetMatchesTheDefaults) {
    LogCapture log;
    const auto loaded = Kavro::GameConfig::Load();
    const Kavro::GameConfig defaults;
    // A missing file would also leave every default in place and pass the comparisons below, so
    // the log must be empty as well.
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(loaded->verticalRevertTile, defaults.verticalRevertTile);
    EXPECT_EQ(loaded->listLevelTutorialDelay, defaults.listLevelTutorialDelay);
    EXPECT_EQ(loaded->gNextGoldTileHelper, defaults.gNextGoldTileHelper);
    EXPECT_FLOAT_EQ(loaded->timeEffectMove, defaults.timeEffectMove);
}

TEST(GameConfigLoadTest, MissingFileKeepsDefaultsAndNamesThePath) {
    LogCapture log;
    const auto config = Kavro::GameConfig::Load("NoSuchConfig");
    EXPECT_TRUE(Mentions(log, engine::LogType::Error, "NoSuchConfig.json", "cannot open"));
    EXPECT_EQ(config->levelBackHome, 5);
}

TEST(GameConfigLoadTest, BadMembersKeepTheirDefaultsOthersAreRead) {
    LogCapture log;
    Kavro::GameConfig config;
    config.Read(engine::JsonAsset::Parse(
        R"({"version": 1, "levelBackHome": "seven", "firstLevelAds": 9,
            "verticalTile": [0, 45], "listLevelTutorialDelay": [3, "x"], "maxSpinWheelDay": 3.0,
            "timeEffectMove": 1e40})",
        "cfg.json"));
    EXPECT_EQ(config.levelBackHome, 5);
    EXPECT_TRUE(Mentions(log, engine::LogType::Warning, "cfg.json", "'levelBackHome'"));
    // Two numbers do not make a vector, so the whole default stays rather than a mix of old and
    // new components.
    EXPECT_EQ(config.verticalTile, engine::Vector3(0, 90, 0));
    EXPECT_TRUE(Mentions(log, engine::LogType::Warning, "cfg.json", "'verticalTile'"));
    // One bad element refuses the entire list; the valid 3 before it is not kept.
    EXPECT_EQ(config.listLevelTutorialDelay, (std::vector<int>{1, 2}));
    EXPECT_EQ(config.firstLevelAds, 9);
    EXPECT_EQ(config.maxSpinWheelDay, 3);
    // 1e40 is above the largest float, about 3.4e38, so narrowing it unchecked could give
    // infinity.
    EXPECT_FALSE(std::isinf(config.timeEffectMove)) << "an out-of-range number is refused";
}

TEST(GameConfigLoadTest, BrokenFileKeepsEveryDefault) {
    LogCapture log;
    Kavro::GameConfig config;
    // The text stops after a comma with no closing brace, so even the complete levelBackHome of 9
    // must not be taken.
    config.Read(engine::JsonAsset::Parse(R"({"levelBackHome": 9,)", "broken.json"));
    EXPECT_EQ(config.levelBackHome, 5);
    EXPECT_TRUE(Mentions(log, engine::LogType::Error, "broken.json", "not valid JSON"));
}

}  // namespace
