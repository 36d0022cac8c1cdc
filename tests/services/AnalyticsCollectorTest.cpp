// The optional collector: the sinks' lines POSTed in batches to a real server on 127.0.0.1,
// a refusing collector tried again later without losing lines.
#include "platform/sdk/AnalyticsCollector.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/web/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

namespace {

using engine::sdk::AnalyticsCollector;

// The handler runs on the server's own threads while the test drives frames on the main one, so
// the received bodies are shared between threads and read under the mutex.
class AnalyticsCollectorTest : public testing_support::ServicesTest {
protected:
    void SetUp() override {
        server.server.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // A refusal returns before the body is stored, so Received counts only the lines the
            // server accepted.
            if (refuse) {
                res.status = 503;
                return;
            }
            bodies.push_back(nlohmann::json::parse(req.body));
            res.set_content("{}", "application/json");
        });
        ASSERT_TRUE(server.Start());
    }
    // Ends requests still under way while the server and the members its handler uses are alive,
    // since those are destroyed only after TearDown.
    void TearDown() override { engine::WebRequest::CancelAll(); }
    // Frames with the web client polled, as the frame loop does, until `done` (real time).
    bool Until(const std::function<bool()>& done) {
        // The limit is on the steady clock because the requests travel over a real socket; a
        // delivery that never comes fails the test after 15 seconds instead of hanging it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            engine::WebRequest::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so that a condition met during the last pass before the deadline still
        // counts.
        return done();
    }
    // Adds up lines, not requests, so the result does not depend on how they were split into
    // batches. It takes the mutex itself and must not be called with it held.
    size_t Received() {
        std::lock_guard lock(mutex);
        size_t n = 0;
        for (const auto& b : bodies) n += b["lines"].size();
        return n;
    }

    testing_support::LocalHttpServer server;
    std::mutex mutex;
    std::vector<nlohmann::json> bodies;
    bool refuse = false;
};

TEST_F(AnalyticsCollectorTest, LinesOfEverySinkArriveInBatches) {
    auto config = testing_support::TestServicesConfig();
    // The address is known only once SetUp has started the server, and it goes into the config
    // before the hub boots from it.
    config->analyticsCollectorUrl = server.Url("/collect");
    BootHub(config);
    for (int i = 0; i < 120; ++i) Hub()->PushEvent("buy", 1.0f, nullptr);
    // 120 pushes make 480 lines: four full batches go at once, the rest within seconds.
    ASSERT_TRUE(Until([&] { return Received() == 480; })) << Received();
    // Locked only after the wait is over: Received takes the same mutex, which is not recursive,
    // so holding it earlier would deadlock.
    std::lock_guard lock(mutex);
    EXPECT_EQ(bodies[0]["lines"].size(), AnalyticsCollector::kBatch);
    std::set<std::string> sinks;
    for (const auto& b : bodies)
        for (const auto& l : b["lines"]) sinks.insert(l["sink"].get<std::string>());
    EXPECT_EQ(sinks, (std::set<std::string>{"logging", "facebook", "firebase", "adjust"}));
    EXPECT_EQ(bodies[0]["lines"][0]["event"]["name"], "buy");
}

TEST_F(AnalyticsCollectorTest, ARefusingCollectorKeepsTheLinesWithOneWarning) {
    refuse = true;
    auto config = testing_support::TestServicesConfig();
    config->analyticsCollectorUrl = server.Url("/collect");
    BootHub(config);
    testing_support::LogCapture log;
    for (int i = 0; i < 30; ++i) Hub()->PushEvent("buy", 1.0f, nullptr);
    // Counts messages by their beginning instead of asking whether one exists, so that a second
    // refusal would show as 2.
    auto warnings = [&] {
        int n = 0;
        for (const auto& m : log.messages)
            n += m.condition.starts_with("analytics collector: ProtocolError");
        return n;
    };
    ASSERT_TRUE(Until([&] { return warnings() >= 1; }));
    // 30 pushes to four sinks make 120 lines, and the refused ones are back in the queue by the
    // time the warning is logged.
    EXPECT_EQ(AnalyticsCollector::waiting(), 120u) << "nothing is lost";
    // Further frames with polling give a retry made without any pause the chance to raise a second
    // warning.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        engine::WebRequest::Poll();
    }
    EXPECT_EQ(warnings(), 1) << "no retry before the back-off";
    EXPECT_EQ(Received(), 0u);
}

TEST_F(AnalyticsCollectorTest, OnlyWebUrlsAreUsed) {
    testing_support::LogCapture log;
    EXPECT_FALSE(AnalyticsCollector::set_url("file:///tmp/x"));
    EXPECT_TRUE(AnalyticsCollector::url().empty());
    // With no address accepted, an offered line is dropped and not queued, so the queue cannot
    // grow while nothing would empty it.
    AnalyticsCollector::Offer("logging", "{}");
    EXPECT_EQ(AnalyticsCollector::waiting(), 0u);
    EXPECT_TRUE(AnalyticsCollector::set_url(""));
}

}  // namespace
