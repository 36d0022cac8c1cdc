// Batches of analytics lines to the studio's collector.
#include "platform/sdk/AnalyticsCollector.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>

#include "platform/app/Log.h"
#include "platform/web/WebRequest.h"

namespace engine::sdk {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Queues analytics lines and posts them in batches to one URL. Offer appends to the queue, and
// Poll, which has to be called repeatedly, decides when a batch is due and sends it from the
// front. One request runs at a time, and its lines stay queued until the reply reports success; a
// failure keeps them and delays the next try. Queue, timing and request state live in one static
// object that Reset replaces.
struct Line {
    std::string sink;
    std::string json;
};

struct State {
    std::string url;
    std::deque<Line> waiting;
    SteadyClock::time_point firstWaiting;
    SteadyClock::time_point retryAt;
    double backoff = 0;
    bool inFlight = false;
    bool warnedFull = false;
    bool failing = false;
    WebRequest::Id request = 0;
    std::shared_ptr<int> generation = std::make_shared<int>(0);
};

State& S() {
    static State s;
    return s;
}

// Takes the first n lines, with n no larger than the queue. Nothing is escaped here: each json
// must already be a complete JSON value, and a sink must need no escaping.
std::string Body(const std::deque<Line>& lines, size_t n) {
    std::string body = "{\"lines\":[";
    for (size_t i = 0; i < n; ++i) {
        if (i) body += ",";
        body += "{\"sink\":\"" + lines[i].sink + "\",\"event\":" + lines[i].json + "}";
    }
    return body + "]}";
}

}  // namespace

bool AnalyticsCollector::set_url(const std::string& url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    // An empty or refused URL turns collecting off: Offer then discards new lines, and Poll leaves
    // those already queued where they are.
    S().url = web ? url : std::string();
    if (!url.empty() && !web) Log::Warning("analytics collector: not an http(s) URL; none is used");
    return web || url.empty();
}

const std::string& AnalyticsCollector::url() {
    return S().url;
}

void AnalyticsCollector::Offer(std::string_view sink, const std::string& line) {
    State& s = S();
    if (s.url.empty()) return;
    // The age of a batch counts from the line that ends an empty queue, so later lines do not push
    // the sending back.
    if (s.waiting.empty()) s.firstWaiting = SteadyClock::now();
    if (s.waiting.size() >= kMaxWaiting) {
        s.waiting.pop_front();
        if (!s.warnedFull) {
            s.warnedFull = true;
            Log::Warning("analytics collector: more than 5000 lines wait; the oldest are dropped");
        }
    }
    s.waiting.push_back({std::string(sink), line});
}

void AnalyticsCollector::Poll() {
    State& s = S();
    if (s.url.empty() || s.inFlight || s.waiting.empty()) return;
    const auto now = SteadyClock::now();
    if (s.backoff > 0 && now < s.retryAt) return;
    const double waited = std::chrono::duration<double>(now - s.firstWaiting).count();
    // A small batch waits for more lines or for its time to run out. After a failure neither
    // matters: once retryAt has passed, whatever is queued goes.
    if (s.backoff == 0 && s.waiting.size() < kBatch && waited < kMaxWaitSeconds) return;

    const size_t n = std::min(s.waiting.size(), kBatch);
    s.inFlight = true;
    WebRequestOptions options;
    options.timeoutSeconds = 10;
    options.maxBodyBytes = 64 * 1024;
    // Reset drops the only shared owner, so a reply that still arrives finds this expired and
    // cannot touch the new state.
    std::weak_ptr<int> generation = s.generation;
    s.request =
        WebRequest::Post(s.url, Body(s.waiting, n), options, [n, generation](const WebResponse& r) {
            if (generation.expired()) return;
            State& st = S();
            st.inFlight = false;
            if (r.result == WebResult::Success) {
                const size_t sent = std::min(n, st.waiting.size());
                st.waiting.erase(st.waiting.begin(), st.waiting.begin() + sent);
                st.firstWaiting = SteadyClock::now();
                st.backoff = 0;
                st.failing = false;
                return;
            }
            // Failures in a row wait 10, 20, 40, 80, 160 and then 300 seconds; a success sets the
            // delay back to 0.
            st.backoff = st.backoff == 0 ? 10.0 : std::min(300.0, st.backoff * 2);
            st.retryAt = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                  std::chrono::duration<double>(st.backoff));
            if (!st.failing)
                Log::Warning(std::string("analytics collector: ") + ToString(r.result) +
                             "; lines are kept for later");
            st.failing = true;
        });
}

size_t AnalyticsCollector::waiting() {
    return S().waiting.size();
}

void AnalyticsCollector::Reset() {
    // Cancelled first, because the request's id is lost with the old state.
    if (S().inFlight) WebRequest::Cancel(S().request);
    S() = State{};
}

}  // namespace engine::sdk
