// The remote-config document: fetched through the web client, checked member by member.
#include "platform/sdk/RemoteConfigSdk.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/web/WebRequest.h"

namespace engine::sdk {

namespace {

// A fetch goes from FetchAndActivate through WebRequest to a completion handler, which has
// ParseDocument fill a fresh map and swaps it in only when the whole document was accepted. One
// fetch runs at a time, guarded by the fetching flag. The state is shared by all calls, and its
// generation number ties a web answer to the state that asked for it.
struct State {
    std::string url;
    std::map<std::string, std::string> values;
    int64_t lastFetchTime = 0;
    bool fetching = false;
    WebRequest::Id request = 0;
    // Bumped by Reset, so that a late answer of a forgotten fetch changes nothing.
    uint64_t generation = 0;
};

State& S() {
    static State state;
    return state;
}

// Used for the answers known before any request is made: queueing them keeps the callback from
// running inside FetchAndActivate, as it would if called directly.
void Answer(RemoteConfigSdk::Callback callback, RemoteFetchStatus status, std::string reason) {
    MainThreadDispatcher::Enqueue(
        [callback = std::move(callback), result = RemoteFetchResult{status, std::move(reason)}] {
            if (callback) callback(result);
        });
}

}  // namespace

void RemoteConfigSdk::set_url(std::string url) {
    S().url = std::move(url);
}

const std::string& RemoteConfigSdk::url() {
    return S().url;
}

const std::map<std::string, std::string>& RemoteConfigSdk::Values() {
    return S().values;
}

int64_t RemoteConfigSdk::LastFetchTime() {
    return S().lastFetchTime;
}

bool RemoteConfigSdk::ParseDocument(std::string_view body, std::map<std::string, std::string>& out,
                                    std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
    // tested before anything else is asked of it.
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) {
        error = "the document is not JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = std::string("the document is a JSON ") + doc.type_name() + ", not an object";
        return false;
    }
    // Cleared only once the body is known to be an object, so a failed parse leaves the caller's
    // map as it was.
    out.clear();
    for (const auto& [key, value] : doc.items()) {
        if (key.empty()) {
            Log::Warning("Remote config: a member with an empty key is ignored");
            continue;
        }
        if (value.is_null()) {
            Log::Warning("Remote config: \"" + key + "\" is null; the key is ignored");
            continue;
        }
        // Strings are taken out directly because dump() would add quotes and escapes: the member
        // "a": "x" gives x, while 12 gives 12 and [1, 2] gives [1,2].
        std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // The limit applies to the converted text and is inclusive: 16384 bytes are kept, 16385
        // are not.
        if (text.size() > kMaxValueBytes) {
            Log::Warning("Remote config: \"" + key + "\" holds " + std::to_string(text.size()) +
                         " bytes, over the limit of " + std::to_string(kMaxValueBytes) +
                         "; the key is ignored");
            continue;
        }
        out.emplace(key, std::move(text));
    }
    return true;
}

void RemoteConfigSdk::FetchAndActivate(Callback callback) {
    State& s = S();
    if (s.url.empty()) {
        Answer(std::move(callback), RemoteFetchStatus::Failure, "no URL");
        return;
    }
    if (s.fetching) {
        Answer(std::move(callback), RemoteFetchStatus::Pending, "a fetch is running");
        return;
    }
    s.fetching = true;
    WebRequestOptions options;
    options.timeoutSeconds = 10;
    options.maxBodyBytes = kMaxDocumentBytes;
    const uint64_t generation = s.generation;
    s.request = WebRequest::Get(
        s.url, options, [callback = std::move(callback), generation](const WebResponse& r) {
            State& st = S();
            // Returns before touching the fetching flag, which may by now belong to a newer fetch.
            // The forgotten fetch's callback is not run either.
            if (generation != st.generation) return;
            st.fetching = false;
            // The result starts out as Failure, so the error paths need to fill in only the
            // reason.
            RemoteFetchResult result;
            if (r.result != WebResult::Success) {
                result.reason =
                    std::string(ToString(r.result)) + (r.error.empty() ? "" : ": " + r.error);
            } else {
                std::map<std::string, std::string> values;
                if (ParseDocument(r.body, values, result.reason)) {
                    st.values = std::move(values);
                    st.lastFetchTime = std::chrono::duration_cast<std::chrono::seconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count();
                    result.status = RemoteFetchStatus::Success;
                }
            }
            if (callback) callback(result);
        });
}

void RemoteConfigSdk::Reset() {
    State& s = S();
    if (s.fetching) WebRequest::Cancel(s.request);
    s = State{};
    // The counter lives outside State because the assignment above sets the generation back to 0.
    // Incrementing that field instead would give 1 after every Reset, and an answer from before
    // the second Reset would pass as current.
    static uint64_t generations = 0;
    s.generation = ++generations;
}

}  // namespace engine::sdk
