// Our remote-config service: one JSON document of key -> value fetched from a URL through the
// web client, parsed and checked off the frame, and activated as the values the game reads.
//
// The document is a JSON object; strings are kept as they are, numbers and booleans as their
// JSON text ("12", "0.5", "true"), objects and arrays as their JSON text (for records). A null,
// an empty key or a value over kMaxValueBytes is dropped with one warning; a body that is not a
// JSON object fails the fetch and keeps the values already activated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::sdk {

enum class RemoteFetchStatus { Success, Failure, Pending };

struct RemoteFetchResult {
    RemoteFetchStatus status = RemoteFetchStatus::Failure;
    std::string reason;  // why it failed, empty on success
};

class RemoteConfigSdk {
public:
    using Callback = std::function<void(const RemoteFetchResult&)>;
    static constexpr size_t kMaxDocumentBytes = 256 * 1024;
    static constexpr size_t kMaxValueBytes = 16 * 1024;

    // Where the document lives; empty: nowhere, every fetch fails with "no URL".
    static void set_url(std::string url);
    static const std::string& url();

    // Fetches the document and activates it. The callback runs once, on the main thread, never
    // from inside this call; a fetch started while another runs answers Pending.
    static void FetchAndActivate(Callback callback);

    // The activated values, empty until a fetch succeeds.
    static const std::map<std::string, std::string>& Values();
    // Unix seconds of the last successful fetch, 0 before it.
    static int64_t LastFetchTime();

    // Reads a document into `out`; false (with `error`) when it is not a JSON object.
    // Members that cannot be values are skipped with a warning each.
    static bool ParseDocument(std::string_view body, std::map<std::string, std::string>& out,
                              std::string& error);

    // Forgets the URL, the values and a fetch in flight (tests).
    static void Reset();
};

}  // namespace engine::sdk
