// Where a desktop studio may collect its analytics: when a collector URL is set, every line
// the stand-ins write is also POSTed there in batches through the web client, as
// {"lines":[{"sink":"firebase","event":{...}}, ...]}. A batch goes when 100 lines wait or 5
// seconds after the first of them; one request at a time. A batch the collector refuses or
// does not answer is kept and tried again later (10 s, doubling up to 5 minutes), with one
// warning per run of failures; at most 5,000 lines wait, the oldest going first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::sdk {

class AnalyticsCollector {
public:
    // An http(s) URL, or empty for none (the default). False for anything else (then none).
    static bool set_url(const std::string& url);
    static const std::string& url();
    // Main thread: a line just written for `sink`.
    static void Offer(std::string_view sink, const std::string& line);
    // Main thread, once a frame: starts the next batch when it is due.
    static void Poll();
    static size_t waiting();
    // Forgets the URL and every waiting line (tests).
    static void Reset();

    static constexpr size_t kBatch = 100;
    static constexpr double kMaxWaitSeconds = 5.0;
    static constexpr size_t kMaxWaiting = 5000;
};

}  // namespace engine::sdk
