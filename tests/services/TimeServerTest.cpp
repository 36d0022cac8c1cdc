// The time server's three check modes against a real server on 127.0.0.1 answering a time,
// garbage, times out of range, 500, an empty body and nothing at all; one request at a time;
// and the automatic refresh once a minute of real time.
#include "services/TimeServerModule.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/web/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/TestScene.h"

namespace {

using Kavro::TimeCheckType;
using Kavro::TimeServerModule;

// An empty component; it exists to give the time server module a live behaviour to run on.
struct Runner : engine::Behaviour {};

constexpr int64_t kNewYear2026 = 1767225600;  // 2026-01-01 00:00:00 UTC

class TimeServerTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        // The handler runs on the server's own threads while the test changes the answer, hence
        // the lock around body and status and the atomic counter.
        server.server.Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            std::lock_guard lock(mutex);
            res.status = status;
            res.set_content(body, "text/plain");
        });
        // A fatal failure in SetUp keeps the test body from running without a server.
        ASSERT_TRUE(server.Start());
        runner = scene.CreateGameObject("Runner")->AddComponent<Runner>();
    }
    // A request left open would still hold a callback into locals of a finished test, so it is
    // cancelled before another test polls.
    void TearDown() override { engine::WebRequest::CancelAll(); }

    // Sets text and status under one lock, so the handler cannot send the new body with the old
    // code.
    void Serve(std::string text, int code = 200) {
        std::lock_guard lock(mutex);
        body = std::move(text);
        status = code;
    }
    // One refresh, polled until it calls back (real time); none when it never does.
    std::optional<bool> Refresh(TimeServerModule& time) {
        // Stays empty until the callback runs, which keeps "no callback" apart from an answer of
        // false.
        std::optional<bool> answer;
        time.RequestTimeNow([&](bool ok) { answer = ok; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // An answer given inside RequestTimeNow skips the loop. Otherwise it ends on the answer,
        // when no request is left, or after 15 seconds, so a lost callback cannot hang the run.
        while (!answer && time.IsRequesting() && std::chrono::steady_clock::now() < end) {
            engine::WebRequest::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer;
    }

    testing_support::LocalHttpServer server;
    std::mutex mutex;
    std::string body;
    int status = 200;
    std::atomic<int> hits{0};
    Runner* runner = nullptr;
};

TEST_F(TimeServerTest, TheThreeModesAgainstEveryKindOfAnswer) {
    // A port with nothing behind it: bound for a moment, then closed.
    std::string deadUrl;
    {
        // The server is closed at the end of this block, so the address stays well formed but
        // nobody listens on it.
        testing_support::LocalHttpServer dead;
        ASSERT_TRUE(dead.Start());
        deadUrl = dead.Url("/time");
    }
    struct Case {
        const char* what;
        std::string body;
        int status;
        bool dead;
        bool valid;
    };
    // The first text ends in a line break and must be accepted, while letters after the number
    // must not. 86400 is the second day of 1970 and 99999999999 lies beyond the year 5000. The 500
    // case carries a valid time, so the status alone has to reject it.
    const Case cases[] = {
        {"a time", std::to_string(kNewYear2026) + "\n", 200, false, true},
        {"garbage", "<html>busy</html>", 200, false, false},
        {"a negative time", "-5", 200, false, false},
        {"1970", "86400", 200, false, false},
        {"the far future", "99999999999", 200, false, false},
        {"a number with a tail", "1767225600abc", 200, false, false},
        {"an empty body", "", 200, false, false},
        {"500", std::to_string(kNewYear2026), 500, false, false},
        {"nothing", "", 200, true, false},
    };
    // The device clock stands in 2030 and the server answers 2026, so a result shows which of the
    // two it came from.
    engine::Clock::Set(
        engine::DateTime::FromCivil(2030, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    engine::Clock::SetLocalOffsetMinutes(90);
    for (const Case& c : cases) {
        for (TimeCheckType mode :
             {TimeCheckType::AllOffline, TimeCheckType::AllOnline, TimeCheckType::Mix}) {
            SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(int(mode)));
            Serve(c.body, c.status);
            hits = 0;
            // A new module for each pass, so a time held from an earlier case cannot make a later
            // one succeed.
            TimeServerModule time(*runner);
            time.SetServerURL(c.dead ? deadUrl : server.Url("/time"));
            time.SetCheckType(mode);
            const std::optional<bool> answer = Refresh(time);
            ASSERT_TRUE(answer.has_value()) << "every request ends in a callback";
            if (mode == TimeCheckType::AllOffline) {
                EXPECT_TRUE(*answer);
                EXPECT_EQ(hits, 0) << "offline asks nobody";
            } else {
                // Online reports whether the answer was usable; Mix reports success either way.
                // For "garbage" that is false and true, yet in both modes no server time is held.
                EXPECT_EQ(*answer, c.valid || mode == TimeCheckType::Mix);
                EXPECT_EQ(hits, c.dead ? 0 : 1);
            }
            const bool held = c.valid && mode != TimeCheckType::AllOffline;
            EXPECT_EQ(time.IsHaveTimeNow(), held);
            if (held) {
                EXPECT_EQ(time.GetTimeNow().ToUnixSeconds(), kNewYear2026);
                EXPECT_EQ(time.GetTimeNow().Kind(), engine::DateTimeKind::Utc);
                // The local time is ahead by the offset of 90 minutes, that is 5400 seconds
                // counted in ticks.
                EXPECT_EQ(time.GetTimeNowToLocal().Ticks() - time.GetTimeNow().Ticks(),
                          90 * 60 * engine::DateTime::TicksPerSecond);
            } else {
                EXPECT_EQ(time.GetTimeNow(), engine::Clock::Now()) << "the device clock";
            }
        }
    }
}

TEST_F(TimeServerTest, OneRequestAtATimeAndARefreshForgetsTheLastAnswer) {
    Serve(std::to_string(kNewYear2026));
    TimeServerModule time(*runner);
    time.SetServerURL(server.Url("/time"));
    time.SetCheckType(TimeCheckType::AllOnline);
    // Comparing the optional with true also fails when no callback came at all.
    ASSERT_EQ(Refresh(time), true);
    ASSERT_TRUE(time.IsHaveTimeNow());

    int calls = 0;
    time.RequestTimeNow([&](bool) { ++calls; });
    EXPECT_FALSE(time.IsHaveTimeNow()) << "cleared while the next answer is out";
    // Adds 100 so that the total tells who was called: 1 means the first callback alone, 101 would
    // mean both.
    time.RequestTimeNow([&](bool) { calls += 100; });  // skipped: one is in flight
    while (time.IsRequesting()) {
        engine::WebRequest::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(calls, 1);
    // One request from the first refresh and one from the pair above; the skipped call never
    // reached the server.
    EXPECT_EQ(hits, 2);
}

TEST_F(TimeServerTest, TheAutomaticRefreshRunsOnceAMinuteOfRealTime) {
    TimeServerModule time(*runner);
    time.SetCheckType(TimeCheckType::AllOffline);
    int refreshes = 0;
    // A failed refresh adds 1000, so it cannot be mistaken for a successful one in the counts.
    time.RequestTimeAuto(60.0f, [&](bool ok) { refreshes += ok ? 1 : 1000; });
    EXPECT_EQ(refreshes, 0) << "from the frame after the call";
    Frames(2);
    EXPECT_EQ(refreshes, 1);
    // At sixty frames a second this brings the total to 3482 frames, just short of a minute. The
    // next 180 make 3662 and pass it, and another 3600 make 7262 and pass the second minute.
    Frames(58 * 60);
    EXPECT_EQ(refreshes, 1);
    Frames(3 * 60);
    EXPECT_EQ(refreshes, 2);
    Frames(60 * 60);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(hits, 0);
}

}  // namespace
