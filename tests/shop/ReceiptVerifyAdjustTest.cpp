// The purchase report against a real server on 127.0.0.1: the body and headers it sends, what
// it does with each kind of answer, and that it never holds a purchase back.
#include "shop/ReceiptVerifyAdjust.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/web/WebRequest.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

namespace {

using Kavro::LocalizePriceInfo;
using Kavro::PurchasedProduct;
using Kavro::ReceiptReportContext;
using Kavro::ReceiptVerifyAdjust;
using nlohmann::ordered_json;
using testing_support::LocalHttpServer;
using testing_support::LogCapture;

// A receipt as the store hands it over: JSON whose Payload and purchase are JSON text.
std::string StoreReceipt() {
    // The receipt is JSON nested in text twice. Each dump() turns an inner object into a string
    // that the next level escapes, so a reader has to parse the outer text, then Payload, then its
    // "json" member to reach purchaseToken. The SECRET markers give the log checks something
    // unmistakable to search for.
    const ordered_json purchase = {{"orderId", "GPA.1"},
                                   {"packageName", "com.dominopuzzle.game"},
                                   {"productId", "com.domino.velmora.gold.1"},
                                   {"purchaseToken", "tok-SECRET-123456"}};
    const ordered_json payload = {
        {"json", purchase.dump()}, {"signature", "sig-SECRET-abcdef"}, {"skuDetails", ""}};
    return ordered_json{
        {"Store", "GooglePlay"}, {"TransactionID", "GPA.1"}, {"Payload", payload.dump()}}
        .dump();
}

// Everything but the url is fixed, which lets a test compare the whole request body with a
// literal.
ReceiptReportContext Context(const std::string& url) {
    ReceiptReportContext c;
    c.url = url;
    c.idfa = "0f1e2d3c-4b5a-4968-8776-655443322110";
    c.eventToken = "evt123";
    c.appToken = "app456";
    c.adid = "0123456789abcdef0123456789abcdef";
    c.deviceModel = "Desk 1";
    c.os = "Linux 6.1";
    c.ipAddress = "192.168.1.20";
    // The amount carries a thousands comma on purpose: the report must turn "1,234.5" into the
    // number 1234.5. The last string is split because a hex escape takes in every hex digit after
    // it and would swallow the "1".
    c.price = LocalizePriceInfo{"1,234.5", "EUR",
                                "\xE2\x82\xAC"
                                "1,234.50"};
    c.createdAt = "2026-01-05T10:00:00.0000000Z";
    return c;
}

// Filled by the request handler, which httplib runs on a thread of its own, hence the lock.
struct Seen {
    std::mutex lock;
    std::vector<std::string> bodies;
    std::string contentType;
};

class ReceiptVerifyAdjustTest : public ::testing::Test {
protected:
    // Drops requests still under way, so a test that ended early leaves nothing for the next one
    // to poll.
    ~ReceiptVerifyAdjustTest() override { engine::WebRequest::CancelAll(); }

    // Reports one purchase; the verdict must be in before any frame has run.
    void Report(ReceiptVerifyAdjust& verifier, const ReceiptReportContext& c,
                bool startedByPlayer = true) {
        // The context is captured by copy, since the verifier keeps this callback after Report has
        // returned.
        verifier.context = [c](const std::string&) { return c; };
        int verdicts = 0;
        verifier.CheckReceipt({"com.domino.velmora.gold.1", StoreReceipt()}, startedByPlayer,
                              [&](bool valid) {
                                  EXPECT_TRUE(valid);
                                  ++verdicts;
                              });
        // Exactly one verdict, and no Poll has run yet, so it can't depend on what the server
        // answers.
        EXPECT_EQ(verdicts, 1);
    }
    // The frames that follow, until the request has ended.
    static void PollUntilDone() {
        // A request that never ends fails the check below after 5 seconds instead of hanging the
        // run. The steady clock keeps that limit independent of changes to the system time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine::WebRequest::ActiveCount() > 0 && std::chrono::steady_clock::now() < until) {
            // Requests finish only while they are polled; in this test the loop takes the place of
            // the game's frames.
            engine::WebRequest::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(engine::WebRequest::ActiveCount(), 0u);
    }
    // The handler runs after this function has returned, so status and body are copied into it.
    // Seen is held by reference and must stay alive as long as requests can arrive.
    static void Answer(LocalHttpServer& server, Seen& seen, int status, std::string body) {
        server.server.Post(
            "/verify", [&seen, status, body](const httplib::Request& req, httplib::Response& res) {
                {
                    std::lock_guard<std::mutex> hold(seen.lock);
                    // Bodies are appended, not overwritten, so a second post would show up in the
                    // count.
                    seen.bodies.push_back(req.body);
                    seen.contentType = req.get_header_value("Content-Type");
                }
                res.status = status;
                res.set_content(body, "application/json");
            });
    }
};

TEST_F(ReceiptVerifyAdjustTest, PostsTheReceiptAndAttributionFieldsInOrder) {
    LocalHttpServer server;
    Seen seen;
    // An answer with data.transactionId is the shape that counts as a success; the table in the
    // next test has a body without it.
    Answer(server, seen, 200, R"({"data":{"transactionId":"t1","amount":1.99,"itemId":3}})");
    ASSERT_TRUE(server.Start());
    LogCapture log;
    ReceiptVerifyAdjust verifier;
    Report(verifier, Context(server.Url("/verify")));
    PollUntilDone();

    ASSERT_EQ(seen.bodies.size(), 1u);
    EXPECT_EQ(seen.contentType, "application/json");
    // Parsed as ordered_json on both sides, so that spacing is ignored but member order is not.
    // Note that user_agent is itself JSON text inside a string, and that revenue is a number
    // although the price came in as text.
    const ordered_json body = ordered_json::parse(seen.bodies[0]);
    const ordered_json expected = ordered_json::parse(R"({
        "receipt": {"packageName": "com.dominopuzzle.game",
                    "productId": "com.domino.velmora.gold.1",
                    "purchaseToken": "tok-SECRET-123456", "signature": "sig-SECRET-abcdef"},
        "adjust": {"idfa": "0f1e2d3c-4b5a-4968-8776-655443322110", "event_token": "evt123",
                   "app_token": "app456", "adid": "0123456789abcdef0123456789abcdef",
                   "user_agent": "{\"deviceModel\":\"Desk 1\",\"os\":\"Linux 6.1\"}",
                   "environment": null, "s2s": 0, "ip_address": "192.168.1.20",
                   "created_at": "2026-01-05T10:00:00.0000000Z", "revenue": 1234.5,
                   "currency": "EUR", "callback_params": null, "partner_params": null}})");
    // ordered_json compares member order too.
    EXPECT_EQ(body, expected);
    EXPECT_TRUE(log.Mentions("Success: {\"data\""));
    // A good answer must log no warning at all.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    // The receipt's secrets and the advertising id never reach the log whole.
    for (const char* secret :
         {"tok-SECRET-123456", "sig-SECRET-abcdef", "0f1e2d3c-4b5a-4968-8776-655443322110"})
        EXPECT_FALSE(log.Mentions(secret)) << secret;
    // Shows that the report was in fact logged; without this line the secret checks above would
    // also pass on an empty log.
    EXPECT_TRUE(log.Mentions("Verify Adjust Data: "));
}

TEST_F(ReceiptVerifyAdjustTest, EveryKindOfAnswerIsOnlyLogged) {
    // Each row pairs one kind of answer with the text it must leave in the log. Report checks the
    // verdict in every row too, so even a refusal or a dead server lets the purchase stand.
    const struct {
        const char* name;
        int status;  // 0: no server at all
        std::string body;
        int delayMs;
        const char* logged;
    } cases[] = {
        {"created", 201, R"({"data":{"transactionId":"t","amount":1,"itemId":1}})", 0, "Success: "},
        {"refused login", 401, R"({"statusCode":401,"messenger":"no"})", 0, "Login FAIL"},
        {"server error", 500, "oops", 0, "Status Code: 500"},
        {"garbage", 200, "<html>not json", 0, "Invalid json response"},
        {"json of another shape", 200, "[1,2]", 0, "has no data.transactionId"},
        {"huge body", 200, std::string(200 * 1024, 'x'), 0, "Status Code: 200"},
        {"silent until the time-out", 200, "{}", 1500, "no answer"},
        {"no server", 0, "", 0, "no answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        std::atomic<int> hits{0};
        // Counts arrivals before the delay, so the row that times out still scores one hit.
        server.server.Post("/verify", [&](const httplib::Request&, httplib::Response& res) {
            ++hits;
            if (c.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(c.delayMs));
            res.status = c.status;
            res.set_content(c.body, "application/json");
        });
        ASSERT_TRUE(server.Start());
        const std::string url = server.Url("/verify");
        // The server is started even for the "no server" row: its url then names a port that was
        // just closed, and the connection fails.
        if (c.status == 0) server.Stop();
        LogCapture log;
        ReceiptVerifyAdjust verifier;
        // Shorter than the 1.5 second delay of the silent row, so that one ends by time-out and
        // the test stays quick.
        verifier.timeoutSeconds = 0.4;
        Report(verifier, Context(url));
        PollUntilDone();
        EXPECT_TRUE(log.Mentions(c.logged));
        // One hit for each reachable server also means that a failed report is not sent again.
        EXPECT_EQ(hits.load(), c.status == 0 ? 0 : 1);
        // Compares two bools, so it works both ways: 401 must log the login failure and no other
        // row may.
        EXPECT_EQ(c.status == 401, log.Mentions("Login FAIL"));
    }
}

TEST_F(ReceiptVerifyAdjustTest, SendsNothingForRestoresOrWithoutAnAddress) {
    LocalHttpServer server;
    Seen seen;
    Answer(server, seen, 200, "{}");
    ASSERT_TRUE(server.Start());
    ReceiptVerifyAdjust verifier;
    {
        LogCapture log;
        // A restore still gets its valid verdict inside Report, but no report is even built, as
        // the missing log line shows.
        Report(verifier, Context(server.Url("/verify")), /*startedByPlayer=*/false);
        EXPECT_EQ(engine::WebRequest::ActiveCount(), 0u);
        EXPECT_FALSE(log.Mentions("Verify Adjust Data"));
    }
    {
        LogCapture log;
        // With an empty address the report is built and logged, then dropped before any request
        // starts.
        Report(verifier, Context(""));
        EXPECT_EQ(engine::WebRequest::ActiveCount(), 0u);
        EXPECT_TRUE(log.Mentions("Verify Adjust Data: "));
        EXPECT_TRUE(log.Mentions("no verification address configured"));
    }
    // Covers both blocks: the server was up throughout and received nothing.
    EXPECT_TRUE(seen.bodies.empty());
}

TEST_F(ReceiptVerifyAdjustTest, UnknownPriceAndBrokenReceiptStillMakeAReport) {
    // BuildBody is called directly and sends nothing, so the url can stay empty.
    ReceiptReportContext c = Context("");
    c.price.reset();
    LogCapture log;
    const ordered_json body =
        ordered_json::parse(ReceiptVerifyAdjust::BuildBody({"x", "not json at all"}, c));
    // Without a price the report falls back to 0 and USD instead of leaving the fields out.
    EXPECT_EQ(body["adjust"]["revenue"], 0.0);
    EXPECT_EQ(body["adjust"]["currency"], "USD");
    // The product id is read from the receipt's purchase, not from the "x" passed beside it, so an
    // unreadable receipt leaves it empty.
    EXPECT_EQ(body["receipt"]["productId"], "");
    EXPECT_TRUE(log.Mentions("is not JSON"));

    // All commas go before the number is read, so "1,234,567.5" gives 1234567.5. Text, a negative
    // amount and an empty string each count as 0.
    const struct {
        const char* price;
        double revenue;
    } prices[] = {{"1.99", 1.99}, {"10", 10.0}, {"1,234,567.5", 1234567.5},
                  {"abc", 0.0},   {"-3", 0.0},  {"", 0.0}};
    for (const auto& p : prices) {
        c.price = LocalizePriceInfo{p.price, "USD", ""};
        // The receipt "{}" is valid JSON without any of the expected members, and the body must
        // still be built from it.
        const ordered_json b = ordered_json::parse(ReceiptVerifyAdjust::BuildBody({"x", "{}"}, c));
        EXPECT_DOUBLE_EQ(b["adjust"]["revenue"].get<double>(), p.revenue) << p.price;
    }
}

}  // namespace
