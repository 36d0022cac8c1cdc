// The HTTP client over libcurl's multi interface: transfers advance in Poll, never blocking.
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <memory>
#include <unordered_map>

#include "platform/app/Log.h"
#include "platform/web/CurlLibrary.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

// One request from start to callback. Curl keeps raw pointers into it (its private data, the
// callbacks' user data, the error buffer), so it lives on the heap and must not move while its
// handle is in use.
struct Transfer {
    WebRequest::Id id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // Curl does not copy the body it is given, so the bytes stay here until the transfer ends.
    std::string postBody;
    WebRequest::Callback callback;
    WebResponse response;
    size_t maxBodyBytes = 0;
    // Set by OnBody, so that Classify can tell this stop from other write errors.
    bool overCap = false;
    std::string what;  // "GET host/path" for log lines: no query, no headers, no body
    SteadyClock::time_point started;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // A transfer has handles only once the library is open.
        if (easy) CurlLibrary::Get()->easy_cleanup(easy);
        if (headerList) CurlLibrary::Get()->slist_free_all(headerList);
    }
};

struct Client {
    const CurlLibrary* curl = nullptr;  // opened by the first request for the network
    CURLM* multi = nullptr;
    bool tried = false;
    WebRequest::Id nextId = 1;
    // Owns the requests that are running and also those listed in failedAtStart, until Poll or a
    // cancel takes them out. ActiveCount therefore counts both.
    std::unordered_map<WebRequest::Id, std::unique_ptr<Transfer>> active;
    // Requests that ended without reaching curl, called back at the next Poll in start order.
    std::vector<WebRequest::Id> failedAtStart;
    bool offline = false;

    // The multi handle, made on first use; null when libcurl is not there.
    CURLM* Network() {
        // One attempt for the whole run: if the library or its setup fails, `multi` stays null and
        // later requests fail without trying again.
        if (!tried) {
            tried = true;
            curl = CurlLibrary::Get();
            if (curl && curl->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
                multi = curl->multi_init();
        }
        return multi;
    }
    void Remove(CURL* easy) const {
        // `easy` is null for a request that failed before it got a handle.
        if (easy && multi) curl->multi_remove_handle(multi, easy);
    }
    ~Client() {
        // The order matters to curl: handles leave the multi handle, clearing the map then frees
        // them, and only after that do the multi handle and the library's global state go.
        for (auto& [id, t] : active) Remove(t->easy);
        active.clear();
        if (multi) {
            curl->multi_cleanup(multi);
            curl->global_cleanup();
        }
    }
};

Client& TheClient() {
    static Client client;
    return client;
}

// "https://host:1/a/b?token=x" -> "host:1/a/b"; what a log line may show of a URL.
std::string LogName(const std::string& method, const std::string& url) {
    std::string rest = url;
    if (const auto scheme = rest.find("://"); scheme != std::string::npos) {
        rest = rest.substr(scheme + 3);
    }
    // Only an '@' before the first slash ends a user name; one in the path stays. Without a slash,
    // find gives npos, which is larger than any position, so "user:pw@host" is cut as well.
    if (const auto at = rest.find('@'); at != std::string::npos && at < rest.find('/')) {
        rest = rest.substr(at + 1);  // user:password@ never reaches the log
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    return method + " " + rest;
}

bool IsWebUrl(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.starts_with("http://") || head.starts_with("https://");
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never outgrows the cap: with a cap of 1000 and 900
    // bytes held, a block of 200 is refused whole, while one of 100 still fits.
    if (t->response.body.size() + n > t->maxBodyBytes) {
        t->overCap = true;
        return 0;  // curl stops the transfer with a write error
    }
    t->response.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    // Each answer of a redirect chain starts with its status line: keep the last answer's.
    if (line.starts_with("HTTP/")) {
        t->response.headers.clear();
        return n;
    }
    const auto colon = line.find(':');
    // The blank line that ends the headers comes through here. It still returns n, because any
    // other count makes curl abort the transfer.
    if (colon == std::string_view::npos) return n;
    std::string name(line.substr(0, colon));
    // Names are stored in lower case, so look them up as "content-type" whatever the server wrote.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    while (!value.empty() &&
           (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) {
        value.remove_suffix(1);
    }
    // A header sent twice keeps its last value.
    t->response.headers[name] = std::string(value);
    return n;
}

// Turns curl's code and the HTTP status into the result and error text that the callback sees.
// Poll calls it while the easy handle is still alive, since the status is read from it.
void Classify(const CurlLibrary& curl, Transfer& t, CURLcode code) {
    WebResponse& r = t.response;
    long status = 0;
    // Read for failures too; it stays 0 when no answer arrived.
    curl.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    if (code == CURLE_OK) {
        // 204 is a success; 404 is a ProtocolError with the error "HTTP 404", and its body is kept
        // for the callback.
        if (status >= 200 && status < 300) {
            r.result = WebResult::Success;
        } else {
            r.result = WebResult::ProtocolError;
            r.error = "HTTP " + std::to_string(status);
        }
        return;
    }
    // Comes before the switch because a stop by OnBody arrives as a write error, which would
    // otherwise count as a ConnectionError. The other code means the size the server announced was
    // already over the limit. The partial body is dropped.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        r.result = WebResult::DataProcessingError;
        r.error = "answer larger than " + std::to_string(t.maxBodyBytes) + " bytes";
        r.body.clear();
        return;
    }
    // The buffer holds the more exact message, but curl may leave it empty; the general text for
    // the code then stands in.
    const std::string detail = t.errorBuffer[0] ? t.errorBuffer : curl.easy_strerror(code);
    switch (code) {
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:  // also what an answer that is not HTTP gives
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_TOO_MANY_REDIRECTS:
            r.result = WebResult::DataProcessingError;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            r.result = WebResult::ConnectionError;
            r.error = "timed out";
            return;
        default:
            r.result = WebResult::ConnectionError;
            break;
    }
    r.error = detail;
}

// A non-null `body` is what makes the request a POST, and its string is moved from; `method` only
// serves the log name. Nothing is sent here: the transfer begins to move at the next Poll.
WebRequest::Id Start(const char* method, const std::string& url, std::string* body,
                     const WebRequestOptions& options, WebRequest::Callback callback) {
    Client& c = TheClient();
    auto t = std::make_unique<Transfer>();
    // Ids count up from 1, so 0 is never handed out first and can mark "no request".
    t->id = c.nextId++;
    t->callback = std::move(callback);
    t->maxBodyBytes = options.maxBodyBytes;
    t->what = LogName(method, url);
    t->started = SteadyClock::now();
    const WebRequest::Id id = t->id;

    // A failed start still gets an id and a place in `active`, so its callback runs from Poll and
    // not inside this call. The lambda moves `t` away, so each use must return at once.
    auto failNow = [&](std::string why) {
        t->response.result = WebResult::ConnectionError;
        t->response.error = std::move(why);
        c.active.emplace(id, std::move(t));
        c.failedAtStart.push_back(id);
        return id;
    };
    // Tested before Network(), so that offline runs and bad URLs never load libcurl.
    if (c.offline) return failNow("offline");
    if (!IsWebUrl(url)) return failNow("not an http or https URL");
    if (!c.Network()) return failNow("no HTTP client");
    const CurlLibrary& curl = *c.curl;
    t->easy = curl.easy_init();
    if (!t->easy) return failNow("no HTTP client");

    CURL* e = t->easy;
    curl.easy_setopt(e, CURLOPT_URL, url.c_str());
    // Poll reads this pointer back to find the Transfer of a finished handle.
    curl.easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl.easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    curl.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // 2.5 seconds become 2500 ms. The floor of 1 is needed because 0 would switch curl's overall
    // time limit off.
    const long timeoutMs = std::max(1L, static_cast<long>(options.timeoutSeconds * 1000.0));
    curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // This limit works on the size the server announces; OnBody guards the answers that announce
    // none.
    curl.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl.easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl.easy_setopt(e, CURLOPT_HEADERDATA, t.get());

    bool hasContentType = false;
    for (const auto& [name, value] : options.headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        hasContentType = hasContentType || lower == "content-type";
        // A header must not smuggle a second one in.
        if (name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            // The easy handle and the headers collected so far stay with the Transfer, whose
            // destructor frees them.
            return failNow("bad header " + name);
        }
        // Curl copies the string, so the temporary may go. The returned head must be stored, as
        // the first append creates the list.
        t->headerList = curl.slist_append(t->headerList, (name + ": " + value).c_str());
    }
    if (body) {
        // JSON is only the default: a content type from the caller wins, in whatever letter case
        // it was written.
        if (!hasContentType) {
            t->headerList = curl.slist_append(t->headerList, "Content-Type: application/json");
        }
        // No "100 continue" round trip before the body.
        t->headerList = curl.slist_append(t->headerList, "Expect:");
        // Moved into the Transfer before its address is taken; a pointer into the caller's string
        // would not last.
        t->postBody = std::move(*body);
        curl.easy_setopt(e, CURLOPT_POST, 1L);
        curl.easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.data());
        // With the size given, curl does not look for a terminating zero, so a body may contain
        // zero bytes.
        curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(t->postBody.size()));
    }
    if (t->headerList) curl.easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

    if (curl.multi_add_handle(c.multi, e) != CURLM_OK) return failNow("no HTTP client");
    // `t` is given up only after curl has accepted the handle, because the failure path above
    // still needs it.
    c.active.emplace(id, std::move(t));
    return id;
}

}  // namespace

const char* ToString(WebResult result) {
    switch (result) {
        case WebResult::InProgress:
            return "InProgress";
        case WebResult::Success:
            return "Success";
        case WebResult::ConnectionError:
            return "ConnectionError";
        case WebResult::ProtocolError:
            return "ProtocolError";
        case WebResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enum.
    return "?";
}

WebRequest::Id WebRequest::Get(const std::string& url, const WebRequestOptions& options,
                               Callback callback) {
    return Start("GET", url, nullptr, options, std::move(callback));
}

WebRequest::Id WebRequest::Post(const std::string& url, std::string body,
                                const WebRequestOptions& options, Callback callback) {
    return Start("POST", url, &body, options, std::move(callback));
}

// The callback of a cancelled request is not called. An id that is unknown or already finished is
// ignored.
void WebRequest::Cancel(Id id) {
    Client& c = TheClient();
    const auto it = c.active.find(id);
    if (it == c.active.end()) return;
    // The handle must leave the multi handle before the erase, which destroys the Transfer and
    // frees it.
    c.Remove(it->second->easy);
    c.active.erase(it);
    std::erase(c.failedAtStart, id);
}

void WebRequest::CancelAll() {
    Client& c = TheClient();
    for (auto& [id, t] : c.active) c.Remove(t->easy);
    c.active.clear();
    c.failedAtStart.clear();
}

// Advances the transfers, then calls back those that ended. Callbacks run only inside this call,
// on its thread, so nothing progresses or reports unless it is called regularly.
void WebRequest::Poll() {
    Client& c = TheClient();
    if (c.active.empty()) return;
    std::vector<std::unique_ptr<Transfer>> ended;
    // Failed starts go into `ended` first, so they are called back ahead of network results from
    // the same Poll.
    for (const Id id : c.failedAtStart) {
        if (auto it = c.active.find(id); it != c.active.end()) {
            ended.push_back(std::move(it->second));
            c.active.erase(it);
        }
    }
    c.failedAtStart.clear();

    int running = 0;
    if (c.multi) c.curl->multi_perform(c.multi, &running);
    int left = 0;
    while (CURLMsg* msg = c.multi ? c.curl->multi_info_read(c.multi, &left) : nullptr) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        c.curl->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // Copied out now, because the message is no longer valid once its handle is removed on the
        // next line.
        const CURLcode code = msg->data.result;
        c.curl->multi_remove_handle(c.multi, msg->easy_handle);
        if (!raw) continue;
        auto it = c.active.find(raw->id);
        if (it == c.active.end()) continue;
        Classify(*c.curl, *raw, code);
        // Only the ownership moves; the Transfer keeps its address. Out of `active`, it no longer
        // shows in ActiveCount when its callback runs.
        ended.push_back(std::move(it->second));
        c.active.erase(it);
    }

    // Called back after the bookkeeping: a callback may start or cancel requests.
    const auto now = SteadyClock::now();
    for (auto& t : ended) {
        // Measured up to this Poll, so it includes the wait between the answer's arrival and this
        // call.
        t->response.seconds = std::chrono::duration<double>(now - t->started).count();
        if (t->response.result != WebResult::Success) {
            Log::Warning(t->what + ": " + ToString(t->response.result) + " (" + t->response.error +
                         ")");
        }
        if (!t->callback) continue;
        // An exception is logged and goes no further, so the remaining callbacks of the batch
        // still run.
        try {
            t->callback(t->response);
        } catch (const std::exception& ex) {
            Log::Error(t->what + ": the answer's handler threw: " + ex.what());
        } catch (...) {
            Log::Error(t->what + ": the answer's handler threw");
        }
    }
}

size_t WebRequest::ActiveCount() {
    return TheClient().active.size();
}

void WebRequest::set_offline(bool offline) {
    // Affects requests started from now on; those already running carry on.
    TheClient().offline = offline;
}

bool WebRequest::offline() {
    return TheClient().offline;
}

}  // namespace engine
