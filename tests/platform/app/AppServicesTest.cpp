// The shared random generator, the main-thread queue, the log hook and URL opening.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/app/Random.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::Random;

// Four groups of tests for services reached through static calls: random numbers, work handed to
// the main thread, log messages, and application links and paths. Their state lives outside any
// test object, so a seed, a queued item or an installed callback can outlast the call that set it.
// Tests therefore reseed, drain the queue or take their callback out themselves.
TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 10));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<size_t>(i)]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4) << "the integer maximum is exclusive";
        seen.insert(v);
        const float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
    }
    // The range holds 4 - (-3) = 7 integers, -3 to 3. With 2000 draws, missing one of them is
    // practically impossible, so fewer than seven means a value cannot be reached.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(MainThreadDispatcherTest, WorkFromOtherThreadsRunsInOrderOnNextRun) {
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            engine::MainThreadDispatcher::Enqueue([&order, i] { order.push_back(i); });
    });
    // Joining first means all 100 items are queued, so an empty vector shows that queueing runs
    // nothing on the worker.
    worker.join();
    EXPECT_TRUE(order.empty());
    engine::MainThreadDispatcher::Enqueue([&] {
        // Queued while running: waits for the next run.
        engine::MainThreadDispatcher::Enqueue([&] { order.push_back(-1); });
    });
    // This run executes the hundred numbers and then the outer item, which only queues the inner
    // one. The size stays at 100, and -1 appears after the second run.
    engine::MainThreadDispatcher::RunPending();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    engine::MainThreadDispatcher::RunPending();
    EXPECT_EQ(order.back(), -1);
}

TEST(LogTest, HookSeesFilteredMessagesWithOrigin) {
    testing_support::LogCapture capture;
    engine::Log::set_filterLogType(engine::LogType::Warning);
    engine::Log::Info("quiet detail");
    engine::Log::Error("loud failure");
    // The filter limits what is printed, not what the hook receives, so the Info message below the
    // Warning level is captured too.
    ASSERT_EQ(capture.messages.size(), 2u);
    EXPECT_TRUE(capture.Contains("quiet detail", engine::LogType::Log));
    EXPECT_FALSE(engine::Log::IsPrinted(engine::LogType::Log));
    EXPECT_TRUE(engine::Log::IsPrinted(engine::LogType::Error));
    EXPECT_NE(capture.messages[1].stackTrace.find("AppServicesTest.cpp"), std::string::npos);
    EXPECT_FALSE(capture.messages[1].localTime.empty());
}

TEST(ApplicationTest, OpensOnlyWebAndMailLinks) {
    std::vector<std::string> opened;
    engine::Application::set_urlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    testing_support::LogCapture capture;
    EXPECT_TRUE(engine::Application::OpenURL("https://example.org/privacy"));
    EXPECT_TRUE(engine::Application::OpenURL("mailto:support@example.org"));
    EXPECT_FALSE(engine::Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(engine::Application::OpenURL("--help"));
    // The opener accepts whatever it is given, so the two refusals come from OpenURL itself,
    // before the opener is called.
    EXPECT_EQ(opened.size(), 2u);
    // The opener holds a reference to the local vector, so it must be removed before the test
    // returns.
    engine::Application::set_urlOpener(nullptr);
}

TEST(ApplicationTest, DataFolderIsCreated) {
    testing_support::TempFolder folder{"data"};
    const std::string dir = folder / "nested";
    engine::Application::set_persistentDataPath(dir);
    EXPECT_EQ(engine::Application::persistentDataPath(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
