// The spreadsheet relay against a real HTTP server on 127.0.0.1: its request, the rows it
// turns into the allowlist, the answers it refuses, and the gate it opens.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "devtools/CheatCode.h"
#include "devtools/CheatCodeSettings.h"
#include "devtools/GoogleSheetToCSV.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/web/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using _KavroModules::GoogleSheetToCSV;

// Runs the relay component against an HTTP server inside the test process and checks both the
// request it sends and what it makes of the answer. The server's handler records the body and
// content type of a request, then picks its reply by mode. Fetch sends one request with the
// fixture's settings and polls until the callback reports, so a test changes mode or settings
// first and reads lastBody afterwards. The last test leaves the request to a CheatCode on the
// relay's own object.
class GoogleSheetToCSVTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        server.server.Post(
            GoogleSheetToCSV::kPath, [this](const httplib::Request& req, httplib::Response& res) {
                lastBody = req.body;
                lastType = req.get_header_value("Content-Type");
                switch (mode.load()) {
                    case 0:
                        // A row counts when its first cell is filled, and its value is the cell at
                        // index 3. The third row has no name, so id-nobody must not come out; the
                        // heading row gets no special treatment and yields "Device".
                        res.set_content(R"([["Name","","","Device"],["Ann","","","id-ann"],)"
                                        R"(["","","","id-nobody"],["Bo","","","id-bo"]])",
                                        "application/json");
                        break;
                    case 1:
                        res.set_content("<html>not rows</html>", "text/html");
                        break;
                    case 2:
                        res.status = 401;
                        res.set_content(R"({"error":"bad token"})", "application/json");
                        break;
                    case 3:
                        // 307200 bytes, against the 65536 that SetUp allows.
                        res.set_content(std::string(300 * 1024, '['), "application/json");
                        break;
                    case 4:
                        // The wait outlasts the 0.5 s relay timeout. The body is valid JSON, so
                        // lateness is what this mode tests.
                        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                        res.set_content("[]", "application/json");
                        break;
                }
            });
        // A fatal failure here ends SetUp and skips the test body, which would otherwise use a
        // null relay.
        ASSERT_TRUE(server.Start());
        settings.relayHost = "http://127.0.0.1:" + std::to_string(server.port());
        settings.relayToken = "test-token-123";
        settings.sheetUrl = "https://sheets.example/d/abc";
        settings.relayTimeoutSeconds = 0.5;
        settings.relayMaxBytes = 64 * 1024;
        relay = scene.CreateGameObject("Relay")->AddComponent<GoogleSheetToCSV>();
    }
    // Requests are driven through static calls, so one left running could reach into the next
    // test.
    void TearDown() override { engine::WebRequest::CancelAll(); }

    struct Outcome {
        bool ok;
        std::vector<std::string> ids;
    };
    // Returns an empty optional if no callback came within 10 s, which keeps silence apart from a
    // reported failure. The callback writes a local without a lock, so it has to run on this
    // thread, inside RequestIdfaList or Poll.
    std::optional<Outcome> Fetch() {
        std::optional<Outcome> got;
        relay->RequestIdfaList(settings, [&](bool ok, const std::vector<std::string>& ids) {
            got = Outcome{ok, ids};
        });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!got && std::chrono::steady_clock::now() < end) {
            engine::WebRequest::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return got;
    }

    testing_support::LocalHttpServer server;
    // Atomic because the handler reads it on a server thread while the test thread sets it.
    std::atomic<int> mode{0};
    std::string lastBody, lastType;
    _KavroModules::CheatCodeSettings settings;
    GoogleSheetToCSV* relay = nullptr;
};

TEST_F(GoogleSheetToCSVTest, PostsTheTokenAndSheetAndReadsColumnThreeOfNamedRows) {
    const auto got = Fetch();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(got->ids, (std::vector<std::string>{"Device", "id-ann", "id-bo"}));
    const auto body = nlohmann::json::parse(lastBody);
    // Comparing parsed objects ignores key order but still fails on an extra or absent key.
    EXPECT_EQ(body, (nlohmann::json{{"token", "test-token-123"},
                                    {"sheetUrl", "https://sheets.example/d/abc"},
                                    {"format", "jsonarray"}}));
    EXPECT_EQ(lastType, "application/json");
}

TEST_F(GoogleSheetToCSVTest, RefusedAnswersFailWithALogLineThatHoldsNoToken) {
    struct Case {
        int mode;
        const char* what;
    };
    for (const Case c :
         {Case{1, "garbage"}, Case{2, "401"}, Case{3, "huge"}, Case{4, "never comes in time"}}) {
        // Made anew for each case, so a line logged by an earlier case can't satisfy the check
        // below.
        testing_support::LogCapture log;
        mode = c.mode;
        const auto started = std::chrono::steady_clock::now();
        const auto got = Fetch();
        ASSERT_TRUE(got) << c.what << ": no callback";
        EXPECT_FALSE(got->ok) << c.what;
        EXPECT_TRUE(got->ids.empty()) << c.what;
        EXPECT_TRUE(log.Mentions("GetIDFAListCoroutine Fail to get csv: ")) << c.what;
        EXPECT_FALSE(log.Mentions("test-token-123")) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << c.what;
    }
}

TEST_F(GoogleSheetToCSVTest, WithoutAHostNothingIsSent) {
    settings.relayHost.clear();
    // The handler overwrites lastBody on every request, so this marker survives only if none
    // arrived.
    lastBody = "untouched";
    const auto got = Fetch();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(lastBody, "untouched");
}

TEST_F(GoogleSheetToCSVTest, ARowWithTheDevicesIdOpensTheGate) {
    engine::Screen::SetSize(1080, 1920);
    auto* menu = relay->gameObject()->AddComponent<_KavroModules::CheatCode>();
    menu->settings = std::make_shared<_KavroModules::CheatCodeSettings>(settings);
    menu->allowlistFolder = "/nonexistent";
    std::string id;  // unknown when the screen opens
    // Captures id by reference, so the menu sees the later value without being given a new
    // function.
    menu->deviceId = [&] { return id; };
    Frames(1);
    for (int i = 0; i < 8; ++i) menu->OnPointerRelease({1000, 1800});
    ASSERT_EQ(menu->state(), _KavroModules::CheatCode::ShowCheatCodeState::ShowPasswordInput);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (relay->busy() && std::chrono::steady_clock::now() < end) {
        engine::WebRequest::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Frames(1);
    EXPECT_FALSE(menu->accessGranted()) << "the id is not known yet";
    // "id-bo" is among the fetched rows, so the next frame takes the menu from the password screen
    // to the cheat screen with no password entered.
    id = "id-bo";
    Frames(1);
    EXPECT_TRUE(menu->accessGranted());
    EXPECT_EQ(menu->state(), _KavroModules::CheatCode::ShowCheatCodeState::ShowCheatCode);
}

}  // namespace
