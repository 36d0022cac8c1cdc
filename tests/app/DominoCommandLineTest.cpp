// The program itself: `domino --headless --driver` over pipes, and `--record` then `--replay`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/render/PngFile.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::ChildProcess;

// Starts the built domino program as a child process and checks its JSON answers, one per line,
// and its exit status. Each test gets an empty scratch folder from the fixture for its
// screenshots, recordings and logs. The replay tests first let one process write a recording and
// exit, then start others on that file or on altered copies of it.
const std::string kDomino = std::string(DOMINO_BINARY_DIR) + "/domino";

class DominoCommandLineTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side apart, and the folder is cleared
    // first in case an earlier run left one with the same id.
    DominoCommandLineTest()
        : folder(fs::temp_directory_path() / ("domino-cli-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~DominoCommandLineTest() override { fs::remove_all(folder); }

    // Writes one line and reads one line, so a command that gets no answer would put later calls
    // out of step. A missing answer becomes an error object, which makes the caller's comparison
    // fail with the command in its message.
    json Ask(ChildProcess& p, const std::string& line) {
        p.WriteLine(line);
        const auto answer = p.ReadLine();
        if (!answer) return {{"ok", false}, {"error", "no answer to " + line}};
        return json::parse(*answer);
    }

    fs::path folder;
};

TEST_F(DominoCommandLineTest, DriverAnswersEveryLineAndQuitsCleanly) {
    ChildProcess p(
        {kDomino, "--headless", "--driver", "--seed", "5", "--clock", "2026-01-05T23:59:30+01:00"});
    ASSERT_TRUE(p.started());
    EXPECT_EQ(Ask(p, "not json")["ok"], false);
    EXPECT_EQ(Ask(p, R"({"cmd":"teleport"})")["error"], "unknown command \"teleport\"");
    EXPECT_EQ(Ask(p, R"({"cmd":"frames","n":30})"), json::parse(R"({"ok":true,"frame":30})"));
    // Advancing by zero reads the clock without moving it. The 30 frames before it, at 60 a
    // second, account for the half second, and the comparison stops at hundredths.
    const std::string now = Ask(p, R"({"cmd":"clock","advance":0})").value("now", "");
    EXPECT_EQ(now.substr(0, 22), "2026-01-05T23:59:30.50")
        << "half a second of frames later: " << now;
    EXPECT_EQ(now.substr(now.size() - 6), "+01:00");
    const std::string shot = (folder / "shot.png").string();
    EXPECT_EQ(Ask(p, json{{"cmd", "screenshot"}, {"path", shot}}.dump())["ok"], true);
    engine::PixelBuffer pixels;
    ASSERT_TRUE(engine::PngFile::Read(shot, pixels));
    EXPECT_EQ(pixels.width, 1080);
    EXPECT_EQ(pixels.height, 1920);
    EXPECT_EQ(Ask(p, R"({"cmd":"screenshot","path":"/nonexistent-folder/x.png"})")["error"],
              "could not write /nonexistent-folder/x.png");
    // Still frame 30: the clock and screenshot commands ran no frames.
    EXPECT_EQ(Ask(p, R"({"cmd":"quit"})"), json::parse(R"({"ok":true,"frame":30,"quit":true})"));
    EXPECT_FALSE(p.ReadLine(2000)) << "nothing follows the quit answer";
    EXPECT_EQ(p.Wait(), 0);
}

TEST_F(DominoCommandLineTest, ARecordedSessionReplaysAndATamperedOneSaysWhere) {
    const std::string rec = (folder / "session.rec").string();
    {
        ChildProcess p({kDomino, "--headless", "--driver", "--seed", "11", "--record", rec});
        for (const char* c : {R"({"cmd":"frames","n":45})", R"({"cmd":"tap","x":540,"y":1500})",
                              R"({"cmd":"key","key":"Escape"})", R"({"cmd":"wait","seconds":0.5})"})
            EXPECT_EQ(Ask(p, c)["ok"], true) << c;
        p.CloseInput();  // the end of the input ends the session like a quit
        EXPECT_EQ(p.Wait(), 0);
    }
    {
        ChildProcess replay({kDomino, "--headless", "--replay", rec});
        const auto result = replay.ReadLine();
        ASSERT_TRUE(result);
        // 45 frames, 2 for the tap, 2 for the key and 30 for the half-second wait make 79.
        EXPECT_EQ(json::parse(*result), json::parse(R"({"ok":true,"frames":79,"complete":true})"));
        EXPECT_EQ(replay.Wait(), 0);
    }
    {
        // The replay hands over to the driver where the recorded run ended.
        ChildProcess replay({kDomino, "--headless", "--replay", rec, "--driver"});
        // The replay writes its own result line before the driver takes over, so that line is read
        // first. Without an answer, the empty object has no "ok" and the check fails instead of
        // throwing.
        EXPECT_EQ(json::parse(replay.ReadLine().value_or("{}"))["ok"], true);
        EXPECT_EQ(Ask(replay, R"({"cmd":"frames","n":1})")["frame"], 80);
        replay.CloseInput();
        EXPECT_EQ(replay.Wait(), 0);
    }

    std::ifstream in(rec);
    std::string header((std::istreambuf_iterator<char>(in)), {});
    // Swaps nine characters for nine, leaving the rest of the recording as it was. With another
    // seed the run no longer matches what was recorded, and the replay reports the first frame
    // that differs.
    header.replace(header.find("\"seed\":11"), 9, "\"seed\":12");
    std::ofstream(folder / "tampered.rec") << header;
    ChildProcess tampered({kDomino, "--headless", "--replay", (folder / "tampered.rec").string()});
    const auto result = tampered.ReadLine();
    ASSERT_TRUE(result);
    EXPECT_EQ(json::parse(*result)["error"], "the replay diverged at frame 1");
    EXPECT_EQ(tampered.Wait(), 1);

    // A recording that cannot be played at all answers the same way, with status 2.
    header.replace(header.find("\"clockUtcTicks\":"), 16,
                   "\"clockUtcTicks\":9223372036854775807,\"was\":");
    // The old tick count now belongs to the added "was" key, so the text is still valid JSON and
    // it is the clock value, the largest signed 64-bit number, that gets refused. The changed seed
    // is still in this copy too.
    std::ofstream(folder / "broken.rec") << header;
    ChildProcess broken({kDomino, "--headless", "--replay", (folder / "broken.rec").string()},
                        (folder / "stderr.txt").string());
    const auto refused = broken.ReadLine();
    ASSERT_TRUE(refused);
    const json answer = json::parse(*refused);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_NE(answer["error"].get<std::string>().find("outside the years 1 to 9999"),
              std::string::npos)
        << *refused;
    // Status 1 means a replay that ran and diverged, 2 one that was refused before it could run.
    EXPECT_EQ(broken.Wait(), 2);
}

TEST_F(DominoCommandLineTest, AReplayNeverWritesOverAnExistingSave) {
    const std::string rec = (folder / "r.rec").string();
    {
        ChildProcess p({kDomino, "--headless", "--driver", "--record", rec});
        p.CloseInput();
        // The recording is complete once this process has exited; without it the replay below
        // would have nothing to play.
        ASSERT_EQ(p.Wait(), 0);
    }
    const fs::path save = folder / "save";
    fs::create_directories(save);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the replay starts.
    std::ofstream(save / "player.db") << "precious";
    const std::string log = (folder / "stderr.txt").string();
    ChildProcess replay({kDomino, "--headless", "--replay", rec, "--data-dir", save.string()}, log);
    EXPECT_EQ(json::parse(replay.ReadLine().value_or("{}"))["ok"], false);
    EXPECT_EQ(replay.Wait(), 2);
    std::ifstream err(log);
    std::string message((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(message.find("must be empty"), std::string::npos) << message;
    // Reads the file again after the replay has exited: a refusal alone would not show that the
    // save was left untouched.
    std::ifstream kept(save / "player.db");
    std::string bytes((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(bytes, "precious");
}

}  // namespace
