// Level 1 played through the driver as QA would, then the analytics files read back: every
// level event of the run with its parameters, in each sink's own form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/GameStep.h"
#include "board/LevelFile.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/sdk/SdkStandIns.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "scene/GameScene.h"
#include "support/GameStatics.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Runs at both ends of the fixture: before the scene is built, so nothing left by an earlier test
// reaches this run, and after it is gone, so this run leaves nothing for the next.
void ResetStatics() {
    testing_support::ResetGameStatics();
}

// Reads one JSON document from each line. A file that is not there gives an empty vector, because
// the first getline fails, so a sink that wrote nothing shows up later as a wrong count. A blank
// or broken line makes parse throw, which fails the test.
std::vector<json> Lines(const fs::path& file) {
    std::vector<json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
}

// Keeps the order of the lines. Reading the name with a default lets a line that has no name, as a
// user property may, be passed over instead of throwing.
std::vector<json> Named(const std::vector<json>& lines, const std::string& name) {
    std::vector<json> out;
    for (const auto& l : lines)
        if (l.value("name", "") == name) out.push_back(l);
    return out;
}

class AnalyticsFilesTest : public ::testing::Test {
protected:
    AnalyticsFilesTest() {
        // The order matters: statics are emptied first, then the data folder, preferences file,
        // random seed and clock are put in place, and last the scene is loaded, so the game's
        // start already runs on them. The fixed seed and clock make the run repeatable.
        ResetStatics();
        engine::Application::set_persistentDataPath(data.path());
        engine::PlayerPrefs::UseFile(data.File(engine::PlayerPrefs::kFileName));
        engine::Random::InitState(7);
        app::ClockSetting::Parse("2026-01-05T10:00:00Z")->Apply();
        scene.emplace();
        scene->Load(scene::BuildGameScene);
    }
    ~AnalyticsFilesTest() override {
        // The scene goes before the statics its objects may still use. Left to the member's own
        // destruction, it would go after this body, when the statics are already reset. The clock
        // is process-wide, so it is handed back for later tests.
        scene.reset();
        ResetStatics();
        engine::Clock::UseSystemClock();
    }
    // Sends one command and returns the parsed answer. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value; after a refusal the test therefore runs
    // on with that answer.
    json Ok(app::Driver& d, const json& cmd) {
        json answer = json::parse(d.Handle(cmd.dump()));
        EXPECT_EQ(answer["ok"], true) << cmd.dump() << " -> " << answer.dump();
        return answer;
    }

    // Declared before the scene, so it is destroyed after it and the folder outlasts what writes
    // there.
    testing_support::TempFolder data{"analytics-files"};
    std::optional<engine::Scene> scene;
};

TEST_F(AnalyticsFilesTest, LevelOneLeavesEveryLevelEventWithItsParametersInTheFiles) {
    app::Driver d(*scene);
    Ok(d, {{"cmd", "settle"}});
    Kavro::LevelFile::Problems problems;
    const auto line = Kavro::LevelFile::LoadLine(
        std::string(DOMINO_ASSETS_DIR) + "/levels/level_001.line.json", problems);
    ASSERT_TRUE(line);
    // Replays the level's stored solution. Settling after each step lets the board come to rest
    // before the next tap; a step for tile 12 taps the object named "Domino12".
    for (const Kavro::LineStep& step : line->steps) {
        if (step.IsDraw()) {
            Ok(d, {{"cmd", "tap_deck"}});
        } else {
            Ok(d, {{"cmd", "tap_tile"}, {"tile", "Domino" + std::to_string(step.tile)}});
        }
        Ok(d, {{"cmd", "settle"}});
    }
    // Level 2 shows that the line really won level 1. Without this stop, a lost run would surface
    // further down as puzzling differences in the files.
    ASSERT_EQ(Ok(d, {{"cmd", "state"}})["level"], 2);
    Ok(d, {{"cmd", "wait"}, {"seconds", 2}});
    Ok(d, {{"cmd", "quit"}});  // the quit step flushes the files

    const fs::path folder = data.File("analytics");
    const auto logging = Lines(folder / "logging.jsonl");
    const auto firebase = Lines(folder / "firebase.jsonl");
    const auto facebook = Lines(folder / "facebook.jsonl");

    // The pipeline, as the logging sink saw every push, in order.
    std::vector<std::string> order;
    for (const auto& l : logging) order.push_back(l["name"]);
    // A fresh install first reports its draw in the game's A/B test.
    const std::vector<std::string> expected = {"AB_20240920", "play_level_first_time",
                                               "play_level", "play_level_1", "game_over"};
    // Compares the whole list, so an extra, missing, repeated or reordered event fails here,
    // before parameters are looked at.
    EXPECT_EQ(order, expected);

    for (const auto& sink : {logging, firebase, facebook}) {
        const auto starts = Named(sink, "play_level");
        // Exactly one, and an ASSERT, because the lines below index element 0, which an empty
        // vector does not have.
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0]["params"]["level"], 1);
        EXPECT_EQ(starts[0]["params"]["count"], 1);
        EXPECT_EQ(starts[0]["params"]["Dx"], 1);
        EXPECT_EQ(starts[0]["params"]["Dy"], 1);
        EXPECT_EQ(starts[0]["params"]["cumulative_revenue"], 0);
        EXPECT_EQ(starts[0]["session"], 1);
        ASSERT_EQ(Named(sink, "play_level_first_time").size(), 1u);
        ASSERT_EQ(Named(sink, "play_level_1").size(), 1u);
        const auto over = Named(sink, "game_over");
        ASSERT_EQ(over.size(), 1u);
        EXPECT_EQ(over[0]["params"]["level"], 1);
        EXPECT_GE(over[0]["params"]["time"].get<int>(), 1) << "the level took seconds";
        EXPECT_EQ(over[0]["params"]["session_count"], 1) << "won in its first session";
    }
    // Each service's own form of the result: a flag to the social SDK, 1 to the analytics one.
    EXPECT_EQ(Named(logging, "game_over")[0]["params"]["result"], true);
    EXPECT_EQ(Named(facebook, "game_over")[0]["params"]["result"], true);
    // The JSON library does not treat true and 1 as equal, so this line and the two above it do
    // tell the two forms apart.
    EXPECT_EQ(Named(firebase, "game_over")[0]["params"]["result"], 1);
    EXPECT_EQ(Named(firebase, "game_over")[0]["params"]["currency"], "USD");
    EXPECT_EQ(Named(firebase, "game_over")[0]["value"], 1) << "the level number";
    // The level reached is the analytics user property.
    bool property = false;
    // The value is read only on lines whose property is "Level": the lines are const here, and
    // indexing a const JSON object by a key it lacks is undefined. The value is text, "1", not the
    // number 1.
    for (const auto& l : firebase)
        property |= l.value("property", "") == "Level" && l["value"] == "1";
    EXPECT_TRUE(property);
    // None of level 1's events is in the event table's attribution rows.
    EXPECT_FALSE(fs::exists(folder / "adjust.jsonl"));
}

}  // namespace
