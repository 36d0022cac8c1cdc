// Stand-in for the header-bidding SDK whose bids ride along with mediation requests: started
// with an app id, it answers a banner or video bid request for a slot with a bid token, or an
// error when not started or scripted to fail. Answers come through MainThreadDispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine::sdk {

class PreBidSdk {
public:
    static void Reset();
    static void Initialize(const std::string& appId);
    static bool IsInitialized();
    static void set_failNext(int count);
    // callback(ok, response or error text).
    static void RequestBid(const std::string& slotId, int width, int height, bool video,
                           std::function<void(bool, const std::string&)> callback);
    static int64_t requestCount();
};

}  // namespace engine::sdk
