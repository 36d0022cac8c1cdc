// The worker that runs the latest job: only the last posted job's result is handed back, a
// waiting job is replaced, a dropped or failing job answers nothing, and the worker stops
// cleanly with a job still running.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/app/LatestJobRunner.h"

namespace {

using engine::LatestJobRunner;

TEST(LatestJobRunnerTest, OnlyTheLastPostedJobIsAnswered) {
    LatestJobRunner<int> runner;
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    // The first job holds the worker while two more are posted: the second never runs.
    runner.Post([&] {
        while (!release) std::this_thread::yield();
        ++ran;
        return 1;
    });
    runner.Post([&] {
        ++ran;
        return 2;
    });
    runner.Post([&] {
        ++ran;
        return 3;
    });
    EXPECT_TRUE(runner.Pending());
    release = true;
    EXPECT_EQ(runner.Take(/*wait=*/true), 3);
    EXPECT_FALSE(runner.Take(false)) << "a result is handed over once";
    EXPECT_FALSE(runner.Pending());
    EXPECT_LE(ran.load(), 2) << "the job that waited behind the first was replaced";
}

TEST(LatestJobRunnerTest, DroppedAndFailingJobsAnswerNothing) {
    LatestJobRunner<int> runner;
    runner.Post([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 7;
    });
    runner.Drop();
    EXPECT_FALSE(runner.Take(/*wait=*/true));
    runner.Post([]() -> int { throw 1; });
    EXPECT_FALSE(runner.Take(/*wait=*/true));
    EXPECT_FALSE(runner.Pending());
    runner.Post([] { return 9; });
    EXPECT_EQ(runner.Take(/*wait=*/true), 9) << "the worker goes on after a failure";
}

TEST(LatestJobRunnerTest, StopsWithAJobStillRunning) {
    std::atomic<bool> started{false}, finished{false};
    {
        LatestJobRunner<int> runner;
        runner.Post([&] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            finished = true;
            return 1;
        });
        while (!started) std::this_thread::yield();
    }
    EXPECT_TRUE(finished) << "the worker is joined, not left running past its owner";
}

}  // namespace
