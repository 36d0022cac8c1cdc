// The remote store against a real server on 127.0.0.1: fetched values over the cache over the
// test values, the cache carried into the next run, and documents that answer garbage.
#include "services/FirebaseRemoteConfigModule.h"

#include <gtest/gtest.h>

#include <mutex>

#include "data/JsonDotNetModule.h"
#include "data/PlayerPrefsModule.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/web/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

namespace {

using engine::sdk::RemoteConfigSdk;
using Kavro::FirebaseRemoteConfigModule;

// A warning holding `text` somewhere (the lines name keys and sizes around it).
bool Warned(const testing_support::LogCapture& log, const std::string& text) {
    // Other message types are passed over, so the same text logged as an error does not count as a
    // match.
    for (const engine::LogMessage& m : log.messages)
        if (m.type == engine::LogType::Warning && m.condition.find(text) != std::string::npos)
            return true;
    return false;
}

// SDK setup driven by one flag: Init answers before it returns, and GetState and IsReady report
// the same flag, so the three cannot disagree. Setting ready to false is enough to make the SDK
// look unready to a module that already exists.
struct ReadySdk : Kavro::ISetUpSdkService {
    void Init(std::function<void(bool)> callback) override { callback(ready); }
    Kavro::SdkState GetState() override {
        return ready ? Kavro::SdkState::Initialized : Kavro::SdkState::NotInit;
    }
    bool IsReady() override { return ready; }
    bool ready = true;
};

// Each test talks to its own local server. The request handler runs on a thread of the HTTP
// library, so body and status are touched only under the mutex: Serve writes them from the test,
// the handler copies them into the response.
class RemoteConfigTest : public testing_support::ServicesTest {
protected:
    void SetUp() override {
        // The handler looks at body and status when a request arrives, so a later Serve changes
        // the next answer without registering the route again.
        server.server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            res.status = status;
            res.set_content(body, "application/json");
        });
        // A fatal failure in SetUp keeps the test body from running, so no test fetches from a
        // server that did not start.
        ASSERT_TRUE(server.Start());
        // The URL is static state of the SDK, shared by the modules a test creates, so it has to
        // be set again for each new server.
        RemoteConfigSdk::set_url(server.Url("/config"));
    }
    // The fixture's members are destroyed after TearDown, so requests still under way are
    // cancelled while the store and the server exist.
    void TearDown() override { engine::WebRequest::CancelAll(); }

    // Text and status change under one lock, so a request cannot get the new body with the old
    // status.
    void Serve(std::string text, int code = 200) {
        std::lock_guard lock(mutex);
        body = std::move(text);
        status = code;
    }
    // Builds a new module over the fixture's single store, so a second module finds what the first
    // one cached. Of the declared entries, "switch" has the test value true, "coins" is fetched
    // under the other name "coins_remote" and has the test value 5, and "record" has no test
    // value.
    std::unique_ptr<FirebaseRemoteConfigModule> Module(bool isTest = false) {
        return std::make_unique<FirebaseRemoteConfigModule>(
            json, &sdk, store, isTest,
            std::vector<Kavro::RemoteConfigData>{{"switch", "", "", "true"},
                                                 {"coins", "coins_remote", "", "5"},
                                                 {"record", "", "", ""}});
    }
    // Loads and runs frames (web client and main-thread queue) until the callback (real time).
    bool LoadAndWait(FirebaseRemoteConfigModule& remote) {
        bool called = false;
        remote.Load([&] { called = true; });
        // Load has just returned and nothing has been pumped yet, so a callback that ran by now
        // must have run inside Load.
        EXPECT_FALSE(called) << "never from inside Load";
        // The steady clock does not jump with the system time, so the limit of 15 seconds holds;
        // past it the function returns false and the caller's ASSERT_TRUE ends the test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!called && std::chrono::steady_clock::now() < end) {
            engine::WebRequest::Poll();
            engine::MainThreadDispatcher::RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return called;
    }

    testing_support::LocalHttpServer server;
    std::mutex mutex;
    std::string body = "{}";
    int status = 200;
    Kavro::JsonDotNetModule json;
    // Must stay below json, because members are built in declaration order and this initializer
    // uses json.
    Kavro::PlayerPrefsModule store{json};
    ReadySdk sdk;
};

TEST_F(RemoteConfigTest, FetchedValuesWinOverTheCacheWhichOutlivesTheRun) {
    auto remote = Module();
    // A cache key is "Remote" followed by the declared name, so this plants a value as an earlier
    // run would have left it.
    store.SetString("Remoteswitch", "True");
    EXPECT_TRUE(remote->GetBool("switch", false)) << "before a fetch the cache answers";
    EXPECT_EQ(remote->GetInt("coins", 1), 1) << "no fetch, no cache, not test mode";

    // "coins" with 99 is a decoy: a module that looked up the declared name instead of
    // "coins_remote" would return 99, not 12.
    Serve(R"({"switch": false, "coins_remote": 12, "coins": 99, "rate": 0.25})");
    ASSERT_TRUE(LoadAndWait(*remote));
    // The cache still said true before the fetch and the default is true as well, so false can
    // only come from the fetched document.
    EXPECT_FALSE(remote->GetBool("switch", true));
    EXPECT_EQ(remote->GetInt("coins", 1), 12) << "the declared remote key is read";
    EXPECT_FLOAT_EQ(remote->GetFloat("rate", 1.0f), 0.25f) << "undeclared keys answer too";
    EXPECT_EQ(store.GetString("Remotecoins", ""), "12") << "declared keys are cached";
    EXPECT_FALSE(store.HasKey("Remoterate")) << "only declared keys are cached";

    // The next run, offline: the cache answers, then (test mode, nothing cached) test values.
    RemoteConfigSdk::Reset();
    // The new module has fetched nothing; 12 and false come from the store, where the first
    // module's fetch also replaced the planted "True".
    auto next = Module();
    EXPECT_EQ(next->GetInt("coins", 1), 12);
    EXPECT_FALSE(next->GetBool("switch", true));
    store.SetString("Remotecoins", "");
    EXPECT_EQ(Module(true)->GetInt("coins", 1), 5);
    // The cache holds false for "switch" and the default is false too, so true shows that in test
    // mode the test value goes before the cache.
    EXPECT_TRUE(Module(true)->GetBool("switch", false)) << "test mode: the test value first";
}

TEST_F(RemoteConfigTest, BadAnswersKeepTheLastGoodValuesAndSayWhy) {
    auto remote = Module();
    // This good fetch sets the 12 that the failures below must leave alone.
    Serve(R"({"coins_remote": 12})");
    ASSERT_TRUE(LoadAndWait(*remote));

    // Each row gives an answer and a part of the warning it must cause. The server error carries a
    // well-formed document with 3, so using the body in spite of status 500 would show as 3
    // instead of 12.
    const struct {
        const char* name;
        std::string body;
        int status;
        const char* logged;
    } cases[] = {
        {"not JSON", "<html>oops", 200, "not JSON"},
        {"not an object", "[1, 2]", 200, "not an object"},
        {"server error", R"({"coins_remote": 3})", 500, "ProtocolError"},
        {"over the document cap", std::string(RemoteConfigSdk::kMaxDocumentBytes + 10, ' '), 200,
         "DataProcessingError"},
    };
    // The same module goes through the rows, so each one also checks that the failures before it
    // did no lasting harm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row keeps a warning from an earlier row from satisfying this one.
        testing_support::LogCapture log;
        Serve(c.body, c.status);
        ASSERT_TRUE(LoadAndWait(*remote)) << "a failed fetch still calls back";
        EXPECT_TRUE(Warned(log, c.logged));
        EXPECT_EQ(remote->GetInt("coins", 1), 12);
    }
}

TEST_F(RemoteConfigTest, MembersThatCannotBeValuesAreDroppedOneByOne) {
    auto remote = Module(true);
    testing_support::LogCapture log;
    // The "big" text is one byte longer than kMaxValueBytes.
    Serve(R"({"coins_remote": "lots", "big": ")" +
          std::string(RemoteConfigSdk::kMaxValueBytes + 1, 'x') +
          R"(", "nothing": null, "layout": {"a": [1, 2]}, "kept": "yes"})");
    ASSERT_TRUE(LoadAndWait(*remote));
    EXPECT_TRUE(Warned(log, "\"big\" holds"));
    EXPECT_TRUE(Warned(log, "\"nothing\" is null"));
    EXPECT_EQ(remote->GetString("big", "none"), "none");
    EXPECT_EQ(remote->GetString("kept", ""), "yes") << "good members of a bad document stay";
    // The spaces in the served object are gone, so the text was written anew from the parsed
    // value, not cut out of the document.
    EXPECT_EQ(remote->GetString("layout", ""), R"({"a":[1,2]})") << "records as JSON text";

    // Test mode answers "coins" from its test value; off test mode the fetched text is read,
    // is not a number, and the caller's default answers, with one warning however often.
    EXPECT_EQ(remote->GetInt("coins", 1), 5);
    auto live = Module();
    // The server still answers with the same document, so "coins" is fetched as "lots" here too.
    ASSERT_TRUE(LoadAndWait(*live));
    // Opened only after the load, so the warnings about "big" and "nothing" are not counted among
    // those of the reads.
    testing_support::LogCapture reads;
    EXPECT_EQ(live->GetInt("coins", 7), 7);
    EXPECT_EQ(live->GetInt("coins", 7), 7);
    EXPECT_EQ(reads.Count(engine::LogType::Warning), 1);
}

TEST_F(RemoteConfigTest, WithoutAUrlOrAReadySdkNothingIsFetched) {
    RemoteConfigSdk::set_url("");
    auto remote = Module(true);
    testing_support::LogCapture log;
    ASSERT_TRUE(LoadAndWait(*remote)) << "no URL: calls back on the next frame";
    // The second load must call back as well, although the log may not grow for it.
    ASSERT_TRUE(LoadAndWait(*remote));
    EXPECT_EQ(engine::WebRequest::ActiveCount(), 0u);
    // Counts messages of whatever type, so an extra line that is not a warning would fail here
    // too.
    EXPECT_EQ(log.messages.size(), 1u) << "one line for the missing URL, not one per load";
    EXPECT_EQ(remote->GetInt("coins", 1), 5);

    // The same module called back twice above, so the flag is the only thing that changes for the
    // next Load.
    sdk.ready = false;
    bool called = false;
    remote->Load([&] { called = true; });
    engine::MainThreadDispatcher::RunPending();
    EXPECT_FALSE(called) << "not ready: no callback, so no loaded event follows";
}

}  // namespace
