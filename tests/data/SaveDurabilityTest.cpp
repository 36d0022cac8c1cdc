// A writer killed with SIGKILL at random moments always leaves a store that opens and holds
// one complete record from one save.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "data/JsonDotNetModule.h"
#include "data/PlayerSecret.h"
#include "data/SecurePlayerPrefsModule.h"
#include "platform/store/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

// Starts the writer with its output on a pipe; returns its pid and the read end.
pid_t StartWriter(const std::string& dataDir, int& readFd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string program = DOMINO_BINARY_DIR "/save_loop";
    std::string flag = "--data-dir";
    std::string dir = dataDir;
    char* argv[] = {program.data(), flag.data(), dir.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    readFd = fds[0];
    return pid;
}

void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

TEST(SaveDurabilityTest, AKilledWriterLeavesOneCompleteRecord) {
    testing_support::TempFolder dir;
    const std::string file = dir.File(engine::PlayerPrefs::kFileName);
    Kavro::JsonDotNetModule json;
    Kavro::SecurePlayerPrefsModule secure(json);

    // A first run that has certainly saved once, then a second one timed from spawn to its
    // first save (the first also creates the file): the kills fall both into the writer's
    // start-up and into the saves that follow it, however slow the build (sanitizers).
    int fd = -1;
    pid_t pid = -1;
    int64_t startUs = 0;
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        const auto spawned = std::chrono::steady_clock::now();
        pid = StartWriter(dir.path(), fd);
        ASSERT_GT(pid, 0);
        char line[64] = {};
        ASSERT_GT(::read(fd, line, sizeof line - 1), 0);
        startUs = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - spawned)
                      .count();
        Kill(pid);
        ::close(fd);
    }

    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int64_t> delayUs(startUs / 2, startUs + 40000);
    int32_t lastSeen = 0;
    for (int run = 0; run < 50; ++run) {
        pid = StartWriter(dir.path(), fd);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        Kill(pid);
        ::close(fd);

        testing_support::LogCapture log;
        engine::PlayerPrefs::UseFile(file);
        const int32_t n = engine::PlayerPrefs::GetInt("save_loop.n", -1);
        const auto p = secure.GetObject("PlayerData", Kavro::PlayerSecret{});
        engine::PlayerPrefs::UseFile("");

        EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0)
            << "run " << run;
        if (n < 0) {
            // Killed before its first save ever finished (a slow, loaded machine): the store
            // must then hold nothing at all, not half a record.
            EXPECT_EQ(lastSeen, 0) << "run " << run;
            EXPECT_EQ(p.gold, Kavro::PlayerSecret{}.gold) << "run " << run;
            EXPECT_EQ(p.level, Kavro::PlayerSecret{}.level) << "run " << run;
            continue;
        }
        EXPECT_GE(n, lastSeen) << "run " << run;
        EXPECT_EQ(p.gold, n) << "run " << run;
        EXPECT_EQ(p.level, n) << "run " << run;
        EXPECT_EQ(p.playerProfileName.size(), 6u + static_cast<size_t>(n % 50)) << "run " << run;
        ASSERT_TRUE(p.playerAlbumData) << "run " << run;
        ASSERT_EQ(p.playerAlbumData->size(), 100u);
        for (const auto& [album, pieces] : *p.playerAlbumData)
            for (const auto& [piece, count] : pieces) ASSERT_EQ(count, n) << album << "/" << piece;
        lastSeen = n;
    }
    // The writer made progress between kills, or the test proved nothing. (How much depends
    // on the machine's load, so no figure is asked for.)
    EXPECT_GT(lastSeen, 1);
}

}  // namespace
