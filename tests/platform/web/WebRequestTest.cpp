// The web client against real servers on 127.0.0.1: answers, refusals, garbage, silence.
#include "platform/web/WebRequest.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

namespace {

using engine::WebRequest;
using engine::WebRequestOptions;
using engine::WebResponse;
using engine::WebResult;

// A bare TCP listener: optionally answers every connection with `reply` and closes it; with no
// reply it never accepts, so a client connects (the kernel's backlog) and hears nothing.
class RawServer {
public:
    // The listener is bound and its port known before the thread starts, so a caller can use Url()
    // as soon as the constructor returns. The backlog takes connections from then on, even before
    // the first accept.
    explicit RawServer(std::optional<std::string> reply) : m_Reply(std::move(reply)) {
        m_Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free one, which getsockname reads back below; a fixed port
        // could already be taken.
        addr.sin_port = 0;
        ::bind(m_Fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_Fd, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&addr), &len);
        m_Port = ntohs(addr.sin_port);
        if (m_Reply) {
            // The thread keeps `this`. The atomic member makes the class neither copyable nor
            // movable, so the pointer holds until the destructor has joined the thread.
            m_Thread = std::thread([this] {
                while (!m_Stop) {
                    const int client = ::accept(m_Fd, nullptr, nullptr);
                    // This is the way out of a blocked accept: the shutdown in the destructor
                    // makes it fail.
                    if (client < 0) return;
                    char buffer[4096];
                    // What the request says does not matter, but it is read before the close:
                    // closing a socket with unread data can reset the connection and lose the
                    // reply.
                    [[maybe_unused]] auto got = ::recv(client, buffer, sizeof buffer, 0);
                    // MSG_NOSIGNAL turns a write to a client that has gone into an error;
                    // otherwise SIGPIPE would end the whole test process.
                    [[maybe_unused]] auto sent =
                        ::send(client, m_Reply->data(), m_Reply->size(), MSG_NOSIGNAL);
                    ::close(client);
                }
            });
        }
    }
    // The order matters: set the flag, wake the thread with the shutdown, join it, and close last.
    // Closing before the join could leave the thread calling accept on a descriptor number that
    // has since been given to something else.
    ~RawServer() {
        m_Stop = true;
        ::shutdown(m_Fd, SHUT_RDWR);
        // A silent server never started a thread, and joining one that is not joinable would
        // throw.
        if (m_Thread.joinable()) m_Thread.join();
        ::close(m_Fd);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/x"; }

private:
    std::optional<std::string> m_Reply;
    int m_Fd = -1;
    int m_Port = 0;
    // Written by the thread that destroys the server and read by the accept loop, hence atomic.
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

class WebRequestTest : public testing::Test {
protected:
    // All routes are in place before the server starts, so no request can arrive while the table
    // is still being filled. The ASSERT at the end keeps the test body from running without a
    // server.
    void SetUp() override {
        server.server.Get("/time", [](const httplib::Request& req, httplib::Response& res) {
            // Sends the received token back as a response header, which lets a test check what the
            // client really sent.
            res.set_header("X-Seen-Token", req.get_header_value("Authorization"));
            res.set_content("1767607200", "text/plain");
        });
        // Answers with the content type and the body joined by a bar, so one comparison covers
        // both.
        server.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.server.Get("/denied", [](const httplib::Request&, httplib::Response& res) {
            res.status = 401;
            res.set_content("{\"error\":\"bad token\"}", "application/json");
        });
        server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server.server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // No Content-Length: the cap must hold while the body streams in.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string piece(8 * 1024, 'y');
                // 16 pieces of 8 KiB make 128 KiB, far over the 1000 bytes that the capped request
                // allows.
                for (int i = 0; i < 16; ++i) sink.write(piece.data(), piece.size());
                sink.done();
                return true;
            });
        });
        ASSERT_TRUE(server.Start());
    }
    // The client's state is static and outlives each test. A request left open, as in the silent
    // server test, holds a callback with references to locals that are gone, and a later Poll
    // could run it. The offline switch would likewise carry over into the next test.
    void TearDown() override {
        WebRequest::CancelAll();
        WebRequest::set_offline(false);
    }

    // Polls as the frame loop would until `done` or `seconds` of real time pass.
    static bool PollUntil(const std::function<bool()>& done, double seconds = 10.0) {
        // The steady clock keeps the limit right even if the system time is changed during the
        // wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Poll goes before the check because callbacks run inside it, and they set what `done`
            // looks at.
            WebRequest::Poll();
            if (done()) return true;
            // The short sleep leaves processor time to the server threads instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Runs one GET to the end and returns its answer.
    WebResponse Fetch(const std::string& url, WebRequestOptions options = {}) {
        std::optional<WebResponse> got;
        WebRequest::Get(url, options, [&](const WebResponse& r) { got = r; });
        EXPECT_TRUE(PollUntil([&] { return got.has_value(); })) << url;
        // If no answer came, the EXPECT above has already failed the test; the default response
        // lets the caller carry on without reading an empty optional.
        return got.value_or(WebResponse{});
    }

    testing_support::LocalHttpServer server;
    testing_support::LogCapture logs;  // failures warn; keep the test output clean
};

// Most runs never go online: polling, and requests that fail before the network (offline, not a
// web URL), leave libcurl unloaded; the first real request opens it and is answered.
TEST_F(WebRequestTest, TheHttpLibraryLoadsOnlyForTheFirstRequestThatGoesOnline) {
    const auto loaded = [] {
        // RTLD_NOLOAD returns a handle only when the library is already in the process and never
        // loads it, so asking does not change the answer. A handle still counts as a reference,
        // which dlclose gives back.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
        if (handle) dlclose(handle);
        return handle != nullptr;
    };
    if (loaded()) GTEST_SKIP() << "an earlier test of this process went online";
    WebRequest::Poll();
    WebRequest::set_offline(true);
    EXPECT_EQ(Fetch(server.Url("/time")).error, "offline");
    WebRequest::set_offline(false);
    EXPECT_EQ(Fetch("ftp://127.0.0.1/x").error, "not an http or https URL");
    // Checked after both early failures and before the first request that reaches the server, the
    // only place where it can tell the two apart.
    EXPECT_FALSE(loaded());
    const WebResponse r = Fetch(server.Url("/time"));
    EXPECT_TRUE(loaded());
    EXPECT_EQ(r.result, WebResult::Success);
    EXPECT_EQ(r.body, "1767607200");
}

TEST_F(WebRequestTest, GetSendsHeadersAndReturnsTheAnswer) {
    WebRequestOptions options;
    options.headers = {{"Authorization", "Bearer abc"}};
    const WebResponse r = Fetch(server.Url("/time?x=1"), options);
    EXPECT_EQ(r.result, WebResult::Success);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "1767607200");
    // Header names are looked up in lower case, although the server set this one as X-Seen-Token.
    EXPECT_EQ(r.headers.at("x-seen-token"), "Bearer abc");
    EXPECT_EQ(r.headers.at("content-type"), "text/plain");
    EXPECT_TRUE(r.error.empty());
    // By the time the callback's answer is seen here, the request has left the active list.
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, PostSendsItsBodyAsJsonUnlessTold) {
    std::optional<WebResponse> plain, typed;
    WebRequest::Post(server.Url("/echo"), R"({"a":1})", {}, [&](auto& r) { plain = r; });
    WebRequestOptions options;
    options.headers = {{"Content-Type", "text/csv"}};
    WebRequest::Post(server.Url("/echo"), "a,b", options, [&](auto& r) { typed = r; });
    // Both requests are under way together and may finish in either order. This has to be an
    // ASSERT, since the lines below read both optionals.
    ASSERT_TRUE(PollUntil([&] { return plain && typed; }));
    EXPECT_EQ(plain->body, R"(application/json|{"a":1})");
    EXPECT_EQ(typed->body, "text/csv|a,b");
}

TEST_F(WebRequestTest, FailuresAreSortedForTheCaller) {
    RawServer garbage(std::string("\x01\x02 this is not HTTP at all\r\n\r\n"));
    RawServer silent(std::nullopt);
    WebRequestOptions quick;
    // Used for the silent server, and well below the ten seconds that PollUntil waits, so the
    // client gives up first.
    quick.timeoutSeconds = 0.3;
    WebRequestOptions small;
    small.maxBodyBytes = 1000;
    // The result tells how far a request got. A complete answer with an error status is a
    // ProtocolError and keeps its status and body. An answer that is unreadable or too long is a
    // DataProcessingError; over the cap the status 200 stays but the body is empty, not cut short.
    // With no answer at all it is a ConnectionError with status 0.
    struct Case {
        std::string name, url;
        WebRequestOptions options;
        WebResult result;
        long status;
        std::string body;
    } cases[] = {
        {"refused token",
         server.Url("/denied"),
         {},
         WebResult::ProtocolError,
         401,
         "{\"error\":\"bad token\"}"},
        {"no such path", server.Url("/nothing"), {}, WebResult::ProtocolError, 404, ""},
        {"not HTTP", garbage.Url(), {}, WebResult::DataProcessingError, 0, ""},
        {"over the cap", server.Url("/big"), small, WebResult::DataProcessingError, 200, ""},
        {"over the cap, streamed", server.Url("/chunked"), small, WebResult::DataProcessingError,
         200, ""},
        {"no answer", silent.Url(), quick, WebResult::ConnectionError, 0, ""},
        {"nobody listens", "http://127.0.0.1:1/x", {}, WebResult::ConnectionError, 0, ""},
        {"not a web URL", "file:///etc/passwd", {}, WebResult::ConnectionError, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WebResponse r = Fetch(c.url, c.options);
        EXPECT_EQ(r.result, c.result) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        // The error text is set for HTTP statuses such as 404 too, not only for failed
        // connections.
        EXPECT_FALSE(r.error.empty());
    }
}

TEST_F(WebRequestTest, TimeOutEndsTheRequestOnTime) {
    RawServer silent(std::nullopt);
    WebRequestOptions options;
    options.timeoutSeconds = 0.25;
    const WebResponse r = Fetch(silent.Url(), options);
    EXPECT_EQ(r.result, WebResult::ConnectionError);
    EXPECT_EQ(r.error, "timed out");
    // The lower bound sits a little under the 0.25 asked for, to allow for timer rounding. The
    // upper one is loose for slow machines, yet still shorter than PollUntil's own limit.
    EXPECT_GE(r.seconds, 0.2);
    EXPECT_LT(r.seconds, 5.0);
}

TEST_F(WebRequestTest, PollNeverWaitsForASilentServer) {
    RawServer silent(std::nullopt);
    bool called = false;
    WebRequest::Get(silent.Url(), {}, [&](auto&) { called = true; });
    for (int frame = 0; frame < 20; ++frame) {
        // Each Poll is timed alone, so a single one that blocks fails with its frame number
        // instead of being lost in a total.
        const auto start = std::chrono::steady_clock::now();
        WebRequest::Poll();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::milliseconds(50)) << "frame " << frame;
    }
    EXPECT_FALSE(called);
    // The request is still open at this point; TearDown cancels it before `called` could be
    // written to again.
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
}

TEST_F(WebRequestTest, CallbacksRunOnlyFromPollAndOnlyOnce) {
    int calls = 0;
    // Offline, the failure is known without any network, which makes this the case where a
    // callback from inside Get would be most likely.
    WebRequest::set_offline(true);
    WebRequest::Get(server.Url("/time"), {}, [&](const WebResponse& r) {
        ++calls;
        EXPECT_EQ(r.result, WebResult::ConnectionError);
        EXPECT_EQ(r.error, "offline");
    });
    EXPECT_EQ(calls, 0) << "a request that fails at once still calls back from Poll";
    WebRequest::Poll();
    // The second Poll shows that the finished request was removed by the first.
    WebRequest::Poll();
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, CancelledRequestsNeverCallBack) {
    bool cancelled = false, kept = false;
    const auto id = WebRequest::Get(server.Url("/time"), {}, [&](auto&) { cancelled = true; });
    // The same request again, not cancelled: once it has answered, the cancelled one has had as
    // much time to call back.
    WebRequest::Get(server.Url("/time"), {}, [&](auto&) { kept = true; });
    WebRequest::Cancel(id);
    WebRequest::Cancel(id);       // twice is harmless
    WebRequest::Cancel(999'999);  // unknown too
    ASSERT_TRUE(PollUntil([&] { return kept; }));
    EXPECT_FALSE(cancelled);
}

TEST_F(WebRequestTest, ACallbackMayStartTheNextRequestAndAThrowDoesNotStopOthers) {
    std::optional<WebResponse> second;
    bool other = false;
    // The handler changes the set of requests while Poll is working through it, and then throws.
    // The request it started must survive the throw, and the other handler must still run.
    WebRequest::Get(server.Url("/time"), {}, [&](auto&) {
        // `second` belongs to the test and not to this handler, so the reference stays good after
        // the outer callback is gone.
        WebRequest::Get(server.Url("/denied"), {}, [&](auto& r) { second = r; });
        throw std::runtime_error("handler bug");
    });
    WebRequest::Get(server.Url("/time"), {}, [&](auto&) { other = true; });
    ASSERT_TRUE(PollUntil([&] { return second.has_value() && other; }));
    EXPECT_EQ(second->status, 401);
    // Poll catches what a handler throws and logs it as an error; if it got out, it would end this
    // test from within PollUntil.
    EXPECT_GE(logs.Count(engine::LogType::Error), 1);
}

TEST_F(WebRequestTest, FailureLogsNameThePathButNoSecret) {
    // The same secret is put in the query and in a header, so the search below covers both ways
    // into a log line.
    Fetch(server.Url("/denied?token=s3cret"), [] {
        WebRequestOptions o;
        o.headers = {{"Authorization", "Bearer s3cret"}};
        return o;
    }());
    bool named = false;
    for (const auto& m : logs.messages) {
        EXPECT_EQ(m.condition.find("s3cret"), std::string::npos) << m.condition;
        named = named || m.condition.find("GET 127.0.0.1:" + std::to_string(server.port()) +
                                          "/denied") != std::string::npos;
    }
    // Without this check an empty log would pass, as the loop would have nothing to search.
    EXPECT_TRUE(named);
}

TEST_F(WebRequestTest, HeaderThatWouldSmuggleAnotherFails) {
    WebRequestOptions options;
    // The line break would end this header and turn the rest of the value into a second one.
    // Status 0 below shows that the request fails without an answer from the server.
    options.headers = {{"X-Name", "a\r\nX-Admin: yes"}};
    const WebResponse r = Fetch(server.Url("/time"), options);
    EXPECT_EQ(r.result, WebResult::ConnectionError);
    EXPECT_EQ(r.status, 0);
}

}  // namespace
