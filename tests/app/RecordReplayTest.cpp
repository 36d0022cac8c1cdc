// A recorded session replays to the same state, and a replay that differs says at which frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ClockSetting.h"
#include "app/Driver.h"
#include "app/GameStep.h"
#include "app/Recorder.h"
#include "app/Replayer.h"
#include "app/StateDigest.h"
#include "framework/Pool.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Its place depends on every click (where, and a random draw), on keys, pauses and the clock.
// app/fixtures/mover-format*.rec are recordings of `session` below with this Mover, one in each
// older format: a change to either makes those fixtures diverge.
class Mover : public engine::Behaviour {
public:
    void Update() override {
        using engine::Input;
        auto* t = transform();
        if (Input::GetMouseButtonDown(0)) {
            const auto p = Input::mousePosition();
            t->set_localPosition({p.x + engine::Random::Range(0.0f, 1.0f), p.y, 0});
        }
        if (Input::GetKeyDown(engine::KeyCode::Space)) t->set_localEulerAngles({0, 0, 30});
        t->set_localScale({1, 1, float(engine::Clock::UtcNow().Second())});
    }
    void OnApplicationPause(bool pause) override {
        if (pause) transform()->Translate({0, 0, 5});
    }
    engine::Transform* transform() const { return gameObject()->transform(); }
};

// One run of the little game: fresh engine state, seed and clock, then the scene.
struct GameRun {
    GameRun(uint32_t seed, const app::ClockSetting& clock) {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Application::ClearQuit();
        engine::Random::InitState(seed);
        Kavro::Pool::ClearAll();  // a player record left by another test would join the checksums
        clock.Apply();
        scene.CreateGameObject("Mover")->AddComponent<Mover>();
    }
    ~GameRun() {
        app::GameStep::ClearObserver();
        engine::Input::set_feedHook({});
        engine::Clock::UseSystemClock();
    }
    engine::Scene scene;
};

class RecordReplayTest : public ::testing::Test {
protected:
    RecordReplayTest() {
        folder = fs::temp_directory_path() / ("domino-replay-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "run.rec").string();
    }
    ~RecordReplayTest() override { fs::remove_all(folder); }

    // Records a driver session; returns the final state's checksum.
    uint32_t Record(const std::vector<std::string>& commands) {
        const auto clock = *app::ClockSetting::Parse("2026-01-05T23:59:30+01:00");
        GameRun run(7, clock);
        std::string error;
        auto recorder = app::Recorder::Open(
            path, {engine::Application::version(), 7, clock, "null", {}}, error);
        EXPECT_TRUE(recorder) << error;
        recorder->Attach(run.scene);
        app::Driver driver(run.scene);
        for (const auto& c : commands)
            EXPECT_EQ(nlohmann::json::parse(driver.Handle(c))["ok"], true) << c;
        const uint32_t sum = app::StateDigest::Compute(run.scene);
        driver.Handle(R"({"cmd":"quit"})");
        return sum;
    }

    struct Replayed {
        bool done = false;
        std::optional<int64_t> divergedAt;
        int64_t frames = 0;
        uint32_t sum = 0;
    };
    // `liveClicks`: a click is fed by hand before every frame, which the replay must drop.
    Replayed Replay(bool liveClicks = false) { return ReplayFile(path, liveClicks); }
    Replayed ReplayFile(const std::string& file, bool liveClicks = false) {
        std::string error;
        auto replayer = app::Replayer::Load(file, error);
        EXPECT_TRUE(replayer) << error;
        if (!replayer) return {};
        GameRun run(replayer->header().seed, replayer->header().clock);
        replayer->Attach(run.scene);
        while (!replayer->Done()) {
            if (liveClicks) engine::Input::FeedPointerButton(0, true, {1, 1});
            app::GameStep::Frame(run.scene, app::GameStep::kFrameSeconds);
            if (liveClicks) engine::Input::FeedPointerButton(0, false, {1, 1});
        }
        return {true, replayer->divergedAt(), engine::Time::frameCount(),
                app::StateDigest::Compute(run.scene)};
    }

    static std::vector<std::string> Lines(const std::string& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    std::vector<std::string> Lines() { return Lines(path); }
    void Write(const std::vector<std::string>& lines) {
        std::ofstream out(path, std::ios::trunc);
        for (const auto& l : lines) out << l << "\n";
    }

    fs::path folder;
    std::string path;
    const std::vector<std::string> session = {
        R"({"cmd":"frames","n":20})",
        R"({"cmd":"tap","x":100,"y":200})",
        R"({"cmd":"key","key":"Space"})",
        R"({"cmd":"clock","advance":3600})",
        R"({"cmd":"pause","value":true})",
        R"({"cmd":"pause","value":false})",
        R"({"cmd":"wait","seconds":1})",
        R"({"cmd":"tap","x":900,"y":1500})",
        R"({"cmd":"clock","set":"2027-03-01T08:00:00Z"})",
        R"({"cmd":"frames","n":50})",
        R"({"cmd":"pause","value":true})",
    };
};

TEST_F(RecordReplayTest, ARecordedSessionReplaysToTheSameFinalState) {
    const uint32_t recorded = Record(session);
    const Replayed r = Replay(/*liveClicks=*/true);
    ASSERT_TRUE(r.done);
    EXPECT_FALSE(r.divergedAt);
    EXPECT_EQ(r.frames, 20 + 2 + 2 + 60 + 2 + 50);
    EXPECT_EQ(r.sum, recorded) << "the pause after the last frame is replayed as well";
}

TEST_F(RecordReplayTest, ADifferentInputIsCaughtAtTheFrameThatSawIt) {
    Record(session);
    auto lines = Lines();
    // The second click moved by one pixel: 20 frames, a tap, a key, a second of waiting, then
    // the press is fed before frame 85.
    int presses = 0;
    for (auto& l : lines) {
        auto j = nlohmann::ordered_json::parse(l);
        if (j.contains("button") && j["down"] == true && ++presses == 2) {
            EXPECT_EQ(j["f"], 84);
            j["at"][0] = j["at"][0].get<float>() + 1;
            l = j.dump();
        }
    }
    ASSERT_EQ(presses, 2);
    Write(lines);
    testing_support::LogCapture quiet;
    const Replayed r = Replay();
    EXPECT_EQ(r.divergedAt, 85);
    EXPECT_EQ(r.frames, 85) << "the replay stops where it diverged";
    EXPECT_TRUE(
        quiet.Contains("the replay of " + path + " diverged at frame 85", engine::LogType::Error));
}

TEST_F(RecordReplayTest, ADifferentSeedDivergesAtOnce) {
    Record(session);
    auto lines = Lines();
    lines[0].replace(lines[0].find("\"seed\":7"), 8, "\"seed\":8");
    Write(lines);
    testing_support::LogCapture quiet;
    EXPECT_EQ(Replay().divergedAt, 1) << "the generator's state is part of every frame's checksum";
}

TEST_F(RecordReplayTest, ARunCutOffWithoutItsEndStillReplaysWhatWasRecorded) {
    Record(session);
    auto lines = Lines();
    ASSERT_NE(lines.back().find("\"end\""), std::string::npos);
    lines.pop_back();                           // no end line
    lines.back() = lines.back().substr(0, 20);  // and a last line cut in the middle
    Write(lines);
    testing_support::LogCapture quiet;
    std::string error;
    auto replayer = app::Replayer::Load(path, error);
    ASSERT_TRUE(replayer) << error;
    EXPECT_FALSE(replayer->complete());
    const Replayed r = Replay();
    EXPECT_FALSE(r.divergedAt);
    EXPECT_EQ(r.frames, 136) << "played to the last recorded event, the pause after frame 136";
}

// Recordings made before the checksum changed (format 1, FNV-1a; format 2, flat XXH3) still
// replay, and are still checked frame by frame; new ones are written in the latest format.
TEST_F(RecordReplayTest, EachFormatIsCheckedWithItsOwnHash) {
    testing_support::LogCapture quiet;  // the fixtures' version may not be this build's
    for (int format = 1; format < app::RecordFile::kFormat; ++format) {
        SCOPED_TRACE("format " + std::to_string(format));
        const std::string old = std::string(DOMINO_TEST_DIR) + "/app/fixtures/mover-format" +
                                std::to_string(format) + ".rec";
        const auto oldLines = Lines(old);
        ASSERT_FALSE(oldLines.empty()) << old;
        ASSERT_EQ(nlohmann::json::parse(oldLines[0])["format"], format);
        const Replayed r = ReplayFile(old);
        ASSERT_TRUE(r.done);
        EXPECT_FALSE(r.divergedAt) << "an old recording verifies with the hash it was made with";
        EXPECT_EQ(r.frames, 136);

        // One old checksum changed (frame 40's) is caught there: old sums are compared, not
        // passed over.
        auto lines = oldLines;
        int changed = 0;
        for (auto& l : lines) {
            auto j = nlohmann::ordered_json::parse(l);
            if (j.value("from", 0) != 31) continue;
            std::string sums = j["sums"];
            sums[9 * 8] = sums[9 * 8] == '0' ? '1' : '0';
            j["sums"] = sums;
            l = j.dump();
            ++changed;
        }
        ASSERT_EQ(changed, 1);
        Write(lines);
        EXPECT_EQ(Replay().divergedAt, 40);
    }

    // A new recording says it is of the latest format; read as an older one, its checksums are
    // another hash's, and the first frame already differs.
    Record(session);
    const auto newLines = Lines();
    const std::string latest = "\"format\":" + std::to_string(app::RecordFile::kFormat);
    ASSERT_NE(newLines[0].find(latest), std::string::npos) << newLines[0];
    EXPECT_FALSE(Replay().divergedAt);
    for (int format = 1; format < app::RecordFile::kFormat; ++format) {
        auto lines = newLines;
        lines[0].replace(lines[0].find(latest), latest.size(),
                         "\"format\":" + std::to_string(format));
        Write(lines);
        EXPECT_EQ(Replay().divergedAt, 1) << "read as format " << format;
    }
}

}  // namespace
