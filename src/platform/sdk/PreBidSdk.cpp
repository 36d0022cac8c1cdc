// The bid stand-in: a token per request, numbered, so tests can tell requests apart.
#include "platform/sdk/PreBidSdk.h"

#include "platform/app/MainThreadDispatcher.h"

namespace engine::sdk {

namespace {

// Bid requests are numbered and answered with a token built from their kind, slot and size, or
// with an error text. The outcome is settled inside RequestBid from the state at that moment; only
// its delivery waits in MainThreadDispatcher, so a later Initialize or set_failNext does not alter
// an answer already queued.
struct State {
    std::string appId;
    int failNext = 0;
    int64_t requests = 0;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void PreBidSdk::Reset() {
    S() = State{};
}

void PreBidSdk::Initialize(const std::string& appId) {
    S().appId = appId;
}

bool PreBidSdk::IsInitialized() {
    return !S().appId.empty();
}

void PreBidSdk::set_failNext(int count) {
    S().failNext = count;
}

void PreBidSdk::RequestBid(const std::string& slotId, int width, int height, bool video,
                           std::function<void(bool, const std::string&)> callback) {
    State& s = S();
    const int64_t n = ++s.requests;
    bool ok = true;
    std::string answer;
    // A request refused here still takes a number but leaves failNext alone, so scripted failures
    // are spent on requests that would otherwise get a bid.
    if (s.appId.empty() || slotId.empty()) {
        ok = false;
        answer = "error: not started or no slot";
    } else if (s.failNext > 0) {
        --s.failNext;
        ok = false;
        answer = "error: no bid";
    } else {
        answer = std::string(video ? "video" : "banner") + ":" + slotId + ":" +
                 std::to_string(width) + "x" + std::to_string(height) + ":bid-" + std::to_string(n);
    }
    MainThreadDispatcher::Enqueue([cb = std::move(callback), ok, answer] {
        if (cb) cb(ok, answer);
    });
}

int64_t PreBidSdk::requestCount() {
    return S().requests;
}

}  // namespace engine::sdk
