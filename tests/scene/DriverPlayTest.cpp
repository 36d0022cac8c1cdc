// The whole game played through the driver: level 1 by its stored winning line with tile and
// deck taps, the answers checked at each step, and the same session recorded and replayed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/GameStep.h"
#include "app/Recorder.h"
#include "app/Replayer.h"
#include "app/StateDigest.h"
#include "board/LevelFile.h"
#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "scene/GameScene.h"
#include "support/GameStatics.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Plays the game through the driver's JSON commands and checks the answers, the saved data, the
// sounds and the state checksums. GameRun prepares the process-wide state and builds the scene,
// and a Driver is then made on that scene, so the run has to outlive the driver. The fixture
// supplies a folder for each test, a fixed clock and the Ask and Ok helpers. PlayLevelOne is the
// shared script for the tests on winning, on recording and on checksums. With the seed and the
// clock fixed, a run can be repeated and compared.
void ResetStatics() {
    testing_support::ResetGameStatics();
}

// One run of the game, from a fresh data folder, a seed and a clock, as `domino` starts it.
class GameRun {
public:
    // The order matters: the statics are cleared and the data folder emptied first, then the
    // paths, seed and clock are set, and only then is the scene loaded, so that loading already
    // works with this run's values.
    GameRun(const fs::path& data, uint32_t seed, const app::ClockSetting& clock) {
        ResetStatics();
        fs::remove_all(data);
        fs::create_directories(data);
        engine::Application::set_persistentDataPath(data.string());
        engine::PlayerPrefs::UseFile((data / engine::PlayerPrefs::kFileName).string());
        engine::Random::InitState(seed);
        clock.Apply();
        scene.emplace();
        scene->Load(scene::BuildGameScene);
    }
    ~GameRun() {
        // The scene is destroyed while the statics it may use are still there, and the real clock
        // comes back last for whatever test follows.
        scene.reset();
        ResetStatics();
        engine::Clock::UseSystemClock();
    }
    // Optional so that the constructor can finish its setup before the scene exists and the
    // destructor can drop the scene ahead of the reset.
    std::optional<engine::Scene> scene;
};

class DriverPlayTest : public ::testing::Test {
protected:
    // The process id and the test name make the folder unique, so tests running side by side do
    // not wipe each other's data.
    DriverPlayTest()
        : root(fs::temp_directory_path() /
               ("domino-driver-play-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())),
          clock(*app::ClockSetting::Parse("2026-01-05T10:00:00+01:00")) {}
    // A GameRun lives inside the test body, so it is already gone when the folder is removed.
    ~DriverPlayTest() override { fs::remove_all(root); }

    // Goes through text both ways, as an outside tool would, and returns refusals as they are, for
    // the checks that expect an error.
    static json Ask(app::Driver& d, const json& cmd) { return json::parse(d.Handle(cmd.dump())); }
    // Reports a refused command with its answer but does not stop the test, so one refusal can
    // bring further failures after it.
    static json Ok(app::Driver& d, const json& cmd) {
        json answer = Ask(d, cmd);
        EXPECT_EQ(answer["ok"], true) << cmd.dump() << " -> " << answer.dump();
        return answer;
    }
    static std::vector<std::string> Names(const json& tiles) {
        std::vector<std::string> out;
        for (const auto& t : tiles) out.push_back(t["name"]);
        return out;
    }

    // Plays level 1 by its winning line through the driver, checking every answer on the way.
    void PlayLevelOne(app::Driver& d) {
        Ok(d, {{"cmd", "settle"}});
        json state = Ok(d, {{"cmd", "state"}});
        EXPECT_EQ(state["level"], 1);
        EXPECT_EQ(state["levelInit"], true);
        EXPECT_EQ(state["deck"], 5) << "the first draw moved one deck tile into the hand";
        ASSERT_TRUE(state["hand"].is_object());
        ASSERT_EQ(state["tiles"].size(), 6u);
        for (const auto& t : state["tiles"]) {
            SCOPED_TRACE(t.dump());
            EXPECT_EQ(t["type"], "Normal");
            EXPECT_EQ(t["status"], "Unlocked");
            EXPECT_EQ(t["free"], true);
            EXPECT_TRUE(t["faces"][0].is_string() && t["faces"][1].is_string());
            // Checked as an object first, because the reads of x and y below would throw on
            // anything else.
            ASSERT_TRUE(t["tap"].is_object());
            EXPECT_GT(t["tap"]["x"].get<double>(), 0);
            EXPECT_LT(t["tap"]["y"].get<double>(), 1920);
        }
        EXPECT_EQ(state["focus"], "ScreenInGame");
        // Sent with Ask, since the refusal is the expected answer.
        const json hidden =
            Ask(d, {{"cmd", "press"}, {"path", "Canvas/ScreenInGame/Helpers/undoHelper"}});
        EXPECT_EQ(hidden["error"], "Canvas/ScreenInGame/Helpers/undoHelper is hidden")
            << "the helpers show from a later level on";
        const json missing = Ask(d, {{"cmd", "tap_tile"}, {"tile", "Domino99"}});
        EXPECT_EQ(missing["error"], "no tile \"Domino99\" on the board");
        EXPECT_EQ(missing["frame"], state["frame"]) << "a refused tap moves no time";

        Kavro::LevelFile::Problems problems;
        const auto line = Kavro::LevelFile::LoadLine(
            std::string(DOMINO_ASSETS_DIR) + "/levels/level_001.line.json", problems);
        ASSERT_TRUE(line);
        // A step is either a draw from the deck or the take of a numbered tile; tile 3, for
        // example, is tapped as Domino3.
        for (const Kavro::LineStep& step : line->steps) {
            if (step.IsDraw()) {
                Ok(d, {{"cmd", "tap_deck"}});
            } else {
                const std::string name = "Domino" + std::to_string(step.tile);
                Ok(d, {{"cmd", "tap_tile"}, {"tile", name}});
                // Settles before reading the state, so the taken tile has reached the hand by the
                // time it is checked.
                Ok(d, {{"cmd", "settle"}});
                const json after = Ok(d, {{"cmd", "state"}});
                const auto left = Names(after["tiles"]);
                EXPECT_EQ(std::count(left.begin(), left.end(), name), 0) << name << " was taken";
                EXPECT_EQ(after["hand"]["name"], name) << "the taken tile is the new hand tile";
                // This branch has settled already, so it skips the settle that follows a draw.
                continue;
            }
            Ok(d, {{"cmd", "settle"}});
        }
    }

    fs::path root;
    app::ClockSetting clock;
};

TEST_F(DriverPlayTest, LevelOneIsWonThroughTheDriverAndTheAnswersShowIt) {
    // Made before the run, so errors logged while the game loads are counted too.
    testing_support::LogCapture log;
    GameRun run(root / "data", 7, clock);
    app::Driver d(*run.scene);
    PlayLevelOne(d);

    const json state = Ok(d, {{"cmd", "state"}});
    EXPECT_TRUE(state["tiles"].empty());
    EXPECT_EQ(state["level"], 2);
    EXPECT_GT(state["gold"].get<int>(), 0) << "a won level pays";
    EXPECT_EQ(state["saved"]["level"], 2) << "the win is saved by the end of its frame";
    EXPECT_EQ(state["saved"]["gold"], state["gold"]);

    // The win screen has the focus over the board, and covers its buttons.
    EXPECT_EQ(state["focus"], "ScreenLevelWin");
    EXPECT_EQ(state["screens"], json::array({"ScreenInGame", "ScreenLevelWin"}));
    const json covered =
        Ask(d, {{"cmd", "press"}, {"path", "Canvas/ScreenInGame/TopBar/btnRestart"}});
    // Matches only the start of the covering path, so the test does not depend on which part of
    // the win screen lies over the button.
    EXPECT_NE(covered.value("error", "").find("is covered by Canvas/ScreenLevelWin/"),
              std::string::npos)
        << covered.dump();
    // A tool finds the way on without knowing the scene: the win screen's decline button.
    std::string decline;
    const json tree = Ok(d, {{"cmd", "ui_tree"}});
    for (const auto& o : tree["objects"]) {
        const std::string path = o["path"];
        // Matches the two ends of the path and leaves the middle open, so regrouping the win
        // screen does not break the search. If nothing matches, the assertion after the loop stops
        // the test.
        if (path.starts_with("Canvas/ScreenLevelWin/") && path.ends_with("noThanksBtn")) {
            EXPECT_EQ(o["type"], "Button");
            EXPECT_EQ(o["interactable"], true);
            EXPECT_TRUE(o["text"].is_string());
            decline = path;
        }
    }
    ASSERT_FALSE(decline.empty());
    Ok(d, {{"cmd", "press"}, {"path", decline}});
    Ok(d, {{"cmd", "settle"}});
    const json next = Ok(d, {{"cmd", "state"}});
    EXPECT_EQ(next["focus"], "ScreenInGame");
    EXPECT_EQ(next["level"], 2);
    EXPECT_FALSE(next["tiles"].empty()) << "level 2 is on the board";
    EXPECT_GE(next["gold"].get<int>(), state["gold"].get<int>());

    const json analytics = Ok(d, {{"cmd", "analytics"}});
    // Points into the answer above, which stays alive to the end of the test; if there were
    // several such events, the last would be checked.
    const json* gameOver = nullptr;
    for (const auto& e : analytics["events"])
        if (e["name"] == "game_over") gameOver = &e;
    ASSERT_NE(gameOver, nullptr) << analytics.dump();
    EXPECT_EQ((*gameOver)["params"]["level"], 1);
    EXPECT_EQ((*gameOver)["params"]["result"], true);

    EXPECT_EQ(Ok(d, {{"cmd", "quit"}})["quit"], true);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// A first-time player led by the hints: the tap goes where the finger is, never by tile name.
TEST_F(DriverPlayTest, AFirstTimePlayerFollowsTheHandThroughLevelsOneAndTwo) {
    testing_support::LogCapture log;
    GameRun run(root / "data", 7, clock);
    app::Driver d(*run.scene);
    Ok(d, {{"cmd", "settle"}});
    json state = Ok(d, {{"cmd", "state"}});
    EXPECT_EQ(state["tutorial"]["showing"], json::array({"tutLevel_1"}));
    ASSERT_EQ(state["tutorial"]["hands"].size(), 1u) << state["tutorial"].dump();
    // A copy, not a reference, because state is overwritten before the level is done.
    json hand = state["tutorial"]["hands"][0];
    EXPECT_EQ(hand["name"], "tutorialHandRight");
    const size_t tiles = state["tiles"].size();
    Ok(d, {{"cmd", "tap"}, {"x", hand["x"]}, {"y", hand["y"]}});
    Ok(d, {{"cmd", "settle"}});
    state = Ok(d, {{"cmd", "state"}});
    EXPECT_EQ(state["tiles"].size(), tiles - 1) << "the tap at the finger took a tile";
    EXPECT_TRUE(state["tutorial"]["showing"].empty());
    EXPECT_TRUE(state["tutorial"]["waits"].empty());

    // The rest of the level as a player would: a matching free tile, else the deck. The
    // streak hint comes on the fourth take in a row and points at the bar's last slot.
    int inARow = 1, streakHints = 0;
    // The bound of 40 moves ends the loop even if the board never empties.
    for (int move = 0; move < 40 && !state["tiles"].empty(); ++move) {
        // The references and the pick pointer below look into state, so they are used only until
        // state is read again at the end of the move.
        const json& held = state["hand"];
        const json* pick = nullptr;
        for (const auto& t : state["tiles"]) {
            const json& f = t["faces"];
            const json& h = held["faces"];
            // Two tiles match when they share a face in either position: 3|5 goes on 5|6 because
            // the second face of one equals the first of the other.
            if (t["free"] == true &&
                (f[0] == h[0] || f[0] == h[1] || f[1] == h[0] || f[1] == h[1])) {
                pick = &t;
                break;
            }
        }
        // With no match and an empty deck there is no move left, so the test stops here and prints
        // the state.
        ASSERT_TRUE(pick || state["deck"] > 0) << "stuck: " << state.dump();
        if (pick) {
            Ok(d, {{"cmd", "tap_tile"}, {"tile", (*pick)["name"]}});
            inARow += 1;
        } else {
            Ok(d, {{"cmd", "tap_deck"}});
            inARow = 0;
        }
        Ok(d, {{"cmd", "settle"}});
        state = Ok(d, {{"cmd", "state"}});
        const json& tutorial = state["tutorial"];
        if (std::find(tutorial["showing"].begin(), tutorial["showing"].end(), "tutStrekBonus") !=
            tutorial["showing"].end()) {
            streakHints += 1;
            EXPECT_EQ(inARow, 4);
            ASSERT_EQ(tutorial["hands"].size(), 1u);
            EXPECT_EQ(tutorial["hands"][0]["name"], "rightHandTutorial");
        }
    }
    // Exactly one: the hint must come, and a later streak in the same level must not bring it
    // back.
    EXPECT_EQ(streakHints, 1);
    EXPECT_EQ(state["saved"]["passTutorialStreakBonus"], true);

    // Level 2 opens on the deck hint; the tap at the finger draws.
    std::string decline;
    const json tree = Ok(d, {{"cmd", "ui_tree"}});
    for (const auto& o : tree["objects"]) {
        const std::string path = o["path"];
        if (path.starts_with("Canvas/ScreenLevelWin/") && path.ends_with("noThanksBtn"))
            decline = path;
    }
    ASSERT_FALSE(decline.empty());
    Ok(d, {{"cmd", "press"}, {"path", decline}});
    Ok(d, {{"cmd", "settle"}});
    state = Ok(d, {{"cmd", "state"}});
    ASSERT_EQ(state["level"], 2);
    EXPECT_EQ(state["tutorial"]["showing"], json::array({"tutDeckHelper"}));
    ASSERT_EQ(state["tutorial"]["hands"].size(), 1u);
    hand = state["tutorial"]["hands"][0];
    EXPECT_EQ(hand["name"], "tutorialHandLeft");
    // Kept as a number before the tap, since state is replaced by the answer after it.
    const int deck = state["deck"];
    Ok(d, {{"cmd", "tap"}, {"x", hand["x"]}, {"y", hand["y"]}});
    Ok(d, {{"cmd", "settle"}});
    state = Ok(d, {{"cmd", "state"}});
    EXPECT_EQ(state["deck"], deck - 1);
    EXPECT_TRUE(state["tutorial"]["showing"].empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(DriverPlayTest, SoundsAnswerEveryPlayWithItsFrameAndWhetherTheSwitchMutedIt) {
    GameRun run(root / "data", 7, clock);
    app::Driver d(*run.scene);
    Ok(d, {{"cmd", "settle"}});
    const json state = Ok(d, {{"cmd", "state"}});
    // Any free tile will do, as the test is about the sound of a take and not about a match; the
    // loop keeps the last one it finds.
    std::string free;
    for (const auto& t : state["tiles"])
        if (t["free"] == true) free = t["name"];
    ASSERT_FALSE(free.empty());
    // With the effects switch off a take is still reported, as muted.
    Kavro::Pool::Get<Kavro::PlayerSecret>()->isSoundOn = false;
    const json tap = Ok(d, {{"cmd", "tap_tile"}, {"tile", free}});
    Ok(d, {{"cmd", "settle"}});
    const json answer = Ok(d, {{"cmd", "sounds"}});
    ASSERT_TRUE(answer["sounds"].is_array());
    // Nothing was dropped from the list, so plays from the very start of the game can still be
    // looked up.
    EXPECT_EQ(answer["dropped"], 0);
    const json* music = nullptr;
    const json* shuffle = nullptr;
    const json* flight = nullptr;
    // Each pointer ends on the last play of its id, so the flight found is the one nearest to the
    // tap.
    for (const auto& s : answer["sounds"]) {
        if (s["id"] == "Audio.BACKGROUND") music = &s;
        if (s["id"] == "Audio.DOMINO_SHUFFLE") shuffle = &s;
        if (s["id"] == "Audio.DOMINO_FLY_BOARD_HAND") flight = &s;
    }
    ASSERT_NE(music, nullptr) << answer.dump();
    EXPECT_EQ((*music)["kind"], "music");
    EXPECT_EQ((*music)["muted"], false);
    EXPECT_LE((*music)["frame"].get<int64_t>(), 1) << "the music starts with the game";
    ASSERT_NE(shuffle, nullptr) << answer.dump();
    EXPECT_EQ((*shuffle)["muted"], false) << "the board opened with the effects on";
    ASSERT_NE(flight, nullptr) << answer.dump();
    EXPECT_EQ((*flight)["kind"], "sound");
    EXPECT_EQ((*flight)["muted"], true);
    const int64_t tapFrame = tap["frame"];
    // The sound may carry the frame in the tap's answer or the one before it: a tap answered at
    // frame 200 accepts 199 and 200.
    EXPECT_GE((*flight)["frame"].get<int64_t>(), tapFrame - 1);
    EXPECT_LE((*flight)["frame"].get<int64_t>(), tapFrame);
}

TEST_F(DriverPlayTest, ARecordedLevelReplaysToTheSameFinalState) {
    testing_support::LogCapture log;
    const std::string rec = (root / "level1.rec").string();
    uint32_t recorded = 0;
    int64_t frames = 0;
    {
        GameRun run(root / "data", 7, clock);
        std::string error;
        auto recorder =
            app::Recorder::Open(rec, {engine::Application::version(), 7, clock, "null", {}}, error);
        ASSERT_TRUE(recorder) << error;
        // Attached before the driver sends its first command, so no played frame is left out of
        // the recording.
        recorder->Attach(*run.scene);
        app::Driver d(*run.scene);
        PlayLevelOne(d);
        // The digest and the frame count are taken before the quit and before the run is torn
        // down, as the replay is compared with the game at this point.
        recorded = app::StateDigest::Compute(*run.scene);
        frames = engine::Time::frameCount();
        Ok(d, {{"cmd", "quit"}});
    }
    std::string error;
    auto replayer = app::Replayer::Load(rec, error);
    ASSERT_TRUE(replayer) << error;
    // Uses a data folder of its own, so the replay cannot pick up the level or gold saved by the
    // recorded run.
    GameRun run(root / "replay", replayer->header().seed, replayer->header().clock);
    replayer->Attach(*run.scene);
    while (!replayer->Done()) app::GameStep::Frame(*run.scene, app::GameStep::kFrameSeconds);
    EXPECT_FALSE(replayer->divergedAt());
    EXPECT_EQ(engine::Time::frameCount(), frames);
    // The frame count alone could agree by chance of equal length; the digest compares the state
    // the game ended in.
    EXPECT_EQ(app::StateDigest::Compute(*run.scene), recorded);
    EXPECT_EQ(Kavro::Pool::Get<Kavro::PlayerSecret>()->level, 2) << "the replay won the level too";
}

// The checksum a recording takes after each frame rehashes only the objects marked changed: over
// a whole played level, from the opening to the win, that must give what a full walk gives.
TEST_F(DriverPlayTest, TheChecksumsKeptSharesFollowAWholePlayedLevel) {
    testing_support::LogCapture log;
    GameRun run(root / "data", 7, clock);
    int frames = 0, stale = 0;
    app::GameStep::Observer o;
    o.afterFrame = [&] {
        ++frames;
        // True on frames 30, 60, 90 and so on. Both checksums below get the same flag, since they
        // can be compared only when they cover the same things.
        const bool records = frames % 30 == 0;
        // Kept shares first: the fresh walk renews them all.
        const uint32_t kept =
            app::StateDigest::Compute(*run.scene, app::StateDigest::kLatest, records);
        // The count grows only on a mismatch, and just the first three are reported one by one, so
        // a lasting fault does not flood the output. The total is still checked at the end.
        if (kept != app::StateDigest::ComputeAfresh(*run.scene, records) && ++stale <= 3)
            ADD_FAILURE() << "a kept share is stale after frame " << engine::Time::frameCount();
    };
    // The callback holds references to this test's locals, so it must be cleared before they go; a
    // failed assertion inside PlayLevelOne still returns here and reaches that line.
    app::GameStep::set_observer(std::move(o));
    app::Driver d(*run.scene);
    PlayLevelOne(d);
    app::GameStep::ClearObserver();
    // Guards the next check: if the observer were not called, stale would be 0 without anything
    // having been compared.
    EXPECT_GT(frames, 300);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(Kavro::Pool::Get<Kavro::PlayerSecret>()->level, 2) << "the level was won";
}

}  // namespace
