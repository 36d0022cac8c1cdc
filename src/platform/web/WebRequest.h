// The one HTTP client of the program: GET and POST with headers, a time-out and a cap on the
// answer's size, run by libcurl's multi interface and advanced once a frame, so that no frame
// ever waits on the network.
//
// How to use it (main thread only):
//
//     engine::WebRequestOptions options;
//     options.headers = {{"Authorization", "Bearer " + token}};
//     options.timeoutSeconds = 5;
//     engine::WebRequest::Get("https://example.test/helper/get_time_utc", options,
//         [](const engine::WebResponse& r) {
//             if (r.result != engine::WebResult::Success) { /* r.error says why */ return; }
//             ParseTime(r.body);  // the body is whatever the server sent: check it
//         });
//
// - Every request ends in exactly one call of its callback, on the main thread, from Poll()
//   (the frame loop calls it once a frame, before the frame's logic). Never from inside Get or
//   Post, even when the request fails at once (bad URL, offline switch): callers may set up
//   their state after starting a request.
// - A callback may start new requests or cancel others; a cancelled request's callback never
//   runs. An exception thrown by a callback is logged and the other callbacks still run.
// - `result` sorts the outcome the way callers branch on it:
//     Success              the server answered with a 2xx status;
//     ConnectionError      no answer: refused, unknown host, time-out, TLS failure, offline;
//     ProtocolError        the server answered with a status outside 2xx (the body is kept);
//     DataProcessingError  an answer that is not HTTP, or a body over `maxBodyBytes`.
//   A 2xx body can still be garbage: parsing it is the caller's job.
// - Only http and https URLs are fetched (redirects too, at most three); anything else fails
//   with ConnectionError without touching the network.
// - Failures are logged as one warning naming the method, host and path: never the query,
//   the headers or the bodies, which may carry tokens or receipts.
// - The time-out counts real time from the start of the request to the end of the answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

const char* ToString(WebResult result);

struct WebResponse {
    WebResult result = WebResult::InProgress;
    long status = 0;  // the HTTP status, 0 when no answer came
    std::string body;
    // Answer headers with lower-case names; a repeated header keeps its last value.
    std::map<std::string, std::string> headers;
    std::string error;   // why it failed, empty on success
    double seconds = 0;  // from the start of the request to its end
};

struct WebRequestOptions {
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 10.0;
    size_t maxBodyBytes = 1 << 20;  // answers beyond this fail with DataProcessingError
};

class WebRequest {
public:
    using Id = uint64_t;
    using Callback = std::function<void(const WebResponse&)>;

    static Id Get(const std::string& url, const WebRequestOptions& options, Callback callback);
    // Sends `body` as it is; without a Content-Type header in `options` it goes as
    // "application/json".
    static Id Post(const std::string& url, std::string body, const WebRequestOptions& options,
                   Callback callback);
    // Stops a request that has not ended; its callback never runs. Unknown ids are ignored.
    static void Cancel(Id id);
    // Stops every request without calling back (the end of the process, tests).
    static void CancelAll();

    // Advances every transfer without blocking and calls back those that ended.
    static void Poll();
    // Requests started and not yet called back.
    static size_t ActiveCount();

    // While on, every new request fails with ConnectionError "offline" (tests, the cheat menu).
    static void set_offline(bool offline);
    static bool offline();
};

}  // namespace engine
