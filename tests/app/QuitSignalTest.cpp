// A termination signal ends the game the way the player's quit does: the quit step runs (it
// saves) and the exit code is 0, whether the signal comes while the game is still starting or
// while its window sleeps at rest.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

// Whether the process has its own handler for `sig` yet (the SigCgt mask in /proc).
bool Catches(pid_t pid, int sig) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1u;
    return false;
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(QuitSignalTest, ASigtermDuringStartUpOrAtRestEndsTheGameThroughItsQuitStep) {
    // Leak checking stays off in these children: what SDL's video layer loads at run time keeps
    // allocations the checker reports from unknown modules.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        const char* what;
        bool window;
        int afterMs;  // after the handler is in place; 0: at once, while the scene is built
    };
    for (const Case c : {Case{"headless, starting", false, 0}, Case{"window, starting", true, 0},
                         Case{"window at rest", true, 3000}}) {
        testing_support::TempFolder folder{"quit"};
        const std::string err = folder / "stderr.txt";
        std::vector<std::string> args{DOMINO_BINARY_DIR "/domino",
                                      "--accept-consent",
                                      "--seed",
                                      "1",
                                      "--data-dir",
                                      folder / "data"};
        if (!c.window) args.insert(args.end(), {"--headless", "--seconds", "100000"});
        testing_support::ChildProcess game(args, err);
        ASSERT_TRUE(game.started()) << c.what;
        for (int i = 0; i < 2000 && !Catches(game.pid(), SIGTERM); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(Catches(game.pid(), SIGTERM)) << c.what << ": " << Read(err);
        std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMs));
        kill(game.pid(), SIGTERM);
        EXPECT_EQ(game.Wait(30000), 0) << c.what << ": " << Read(err);
        EXPECT_NE(Read(err).find("signal 15: quitting after this frame"), std::string::npos)
            << c.what << ": " << Read(err);
    }
}

}  // namespace
