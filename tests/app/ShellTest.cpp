// The program's shell, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "support/TempFolder.h"

namespace {

struct ProcessResult {
    int status = -1;
    std::string output;
};

ProcessResult RunDomino(const std::string& args, const std::string& env = "") {
    const std::string cmd = env + " " DOMINO_BINARY_DIR "/domino " + args + " 2>&1";
    ProcessResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(ShellTest, HeadlessRunsSixHundredFramesQuickly) {
    testing_support::TempFolder folder{"shell"};
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult r =
        RunDomino("--headless --accept-consent --frames 600 --seed 1 --data-dir " + folder.str());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 0) << r.output;
    // Paced at 60 Hz the run would take ten seconds; unpaced it takes a fraction of one, even
    // under sanitizers on a loaded machine.
    EXPECT_LT(seconds, 8.0) << "no sleeping between headless frames";
}

TEST(ShellTest, WindowWithoutDisplayFailsWithOneClearLine) {
    const ProcessResult r =
        RunDomino("--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
}

TEST(ShellTest, VersionAndBadArguments) {
    const ProcessResult v = RunDomino("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_NE(v.output.find("Domino Puzzle"), std::string::npos);
    EXPECT_NE(RunDomino("--frames -3 --headless").status, 0);
    EXPECT_NE(RunDomino("--no-such-flag").status, 0);
}

// The last "domino: window: D frames drawn ...; N frames run" line -> {D, N}.
std::pair<long, long> WindowCounts(const std::string& output) {
    const auto at = output.rfind("domino: window: ");
    if (at == std::string::npos) return {-1, -1};
    long drawn = -1, run = -1;
    std::sscanf(output.c_str() + at, "domino: window: %ld frames drawn", &drawn);
    const auto runAt = output.find(" frames run", at);
    if (runAt == std::string::npos) return {drawn, -1};
    auto begin = output.rfind(' ', runAt - 1);
    run = std::stol(output.substr(begin + 1, runAt - begin - 1));
    return {drawn, run};
}

TEST(ShellTest, AWindowAtRestSleepsAndARecordingKeepsEveryFrame) {
    testing_support::TempFolder folder{"shell"};
    // Leak checking stays off in these children: what SDL's video layer loads at run time
    // keeps allocations the checker reports from unknown modules.
    const std::string env =
        "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
    // A player past the first two levels, whose hints bob a hand until the player taps: the
    // developer's win button ends them through the driver.
    const std::string data = folder.str() + "/rest";
    const std::string win =
        R"({"cmd":"settle"}\n{"cmd":"press","path":"Canvas/ScreenInGame/btnLevelWin"}\n)"
        R"({"cmd":"settle"}\n{"cmd":"press","path":"Canvas/ScreenLevelWin/RewardPanel/noThanksBtn"}\n)";
    const ProcessResult past =
        RunDomino("--headless --accept-consent --driver --seed 1 --data-dir " + data,
                  "printf '" + win + win + "' | " + env + " DOMINO_TEST_BUTTONS=1");
    ASSERT_EQ(past.status, 0) << past.output;
    ASSERT_EQ(past.output.find("\"ok\":false"), std::string::npos) << past.output;
    // Level 3 opens in about a second, then nothing moves until the player does.
    const ProcessResult rest =
        RunDomino("--seconds 6 --frame-stats --seed 1 --data-dir " + data, env);
    ASSERT_EQ(rest.status, 0) << rest.output;
    const auto [drawn, run] = WindowCounts(rest.output);
    EXPECT_GT(drawn, 10) << rest.output;
    EXPECT_LT(drawn, run) << rest.output;
    EXPECT_LT(run, 6 * 60 / 2) << "a window at rest keeps running frames: " << rest.output;
    // A recording runs every frame at 1/60 s, as its replay will (drawing only what changed).
    const ProcessResult rec =
        RunDomino("--seconds 2 --frame-stats --accept-consent --seed 1 --record " + folder.str() +
                      "/a.rec --data-dir " + folder.str() + "/rec",
                  env);
    ASSERT_EQ(rec.status, 0) << rec.output;
    const auto [recDrawn, recRun] = WindowCounts(rec.output);
    EXPECT_EQ(recRun, 120) << rec.output;
    EXPECT_GT(recDrawn, 10) << rec.output;
    EXPECT_LE(recDrawn, 120) << rec.output;
}

// One recording, made headless through the driver, replays to the end both headless and in a
// window: the game's state does not depend on which renderer measures its text.
TEST(ShellTest, AHeadlessRecordingReplaysTheSameInAWindow) {
    testing_support::TempFolder folder{"shell"};
    const std::string rec = folder.str() + "/level1.rec";
    // Level 1 won by its stored line (its tiles taken in the order of level_001.line.json),
    // the win screen declined, and level 2 begun.
    std::string commands = R"({"cmd":"settle"})"
                           "\n";
    for (const char* step : {"Domino5", "Domino0", "Domino3", "Domino1", "Domino2", "Domino4"})
        commands += std::string(R"({"cmd":"tap_tile","tile":")") + step +
                    R"("})"
                    "\n" +
                    R"({"cmd":"settle"})"
                    "\n";
    commands += R"({"cmd":"wait","seconds":5})"
                "\n";
    commands += R"({"cmd":"press","path":"Canvas/ScreenLevelWin/RewardPanel/noThanksBtn"})"
                "\n";
    commands += R"({"cmd":"settle"})"
                "\n"
                R"({"cmd":"tap_deck"})"
                "\n";
    commands += R"({"cmd":"wait","seconds":2})"
                "\n"
                R"({"cmd":"state"})"
                "\n";
    const std::string script = folder.str() + "/commands.jsonl";
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(commands.c_str(), f);
    std::fclose(f);
    const ProcessResult made = RunDomino(
        "--headless --accept-consent --driver --seed 7 --clock 2026-01-05T10:00:00 "
        "--record " +
        rec + " < " + script);
    ASSERT_EQ(made.status, 0) << made.output;
    ASSERT_NE(made.output.find("\"level\":2"), std::string::npos)
        << "the recording reaches level 2: " << made.output;

    const std::string env =
        "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
    for (const std::string& how : {std::string("--headless"), std::string("")}) {
        SCOPED_TRACE(how.empty() ? "window" : "headless");
        const ProcessResult replay = RunDomino(how + " --replay " + rec, env);
        EXPECT_EQ(replay.status, 0) << replay.output;
        EXPECT_NE(replay.output.find("\"complete\":true"), std::string::npos) << replay.output;
    }
}

}  // namespace
