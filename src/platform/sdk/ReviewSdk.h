// Stand-in for the store's in-app review: a review token is asked for and arrives later (on
// the main thread, through MainThreadDispatcher); launching the review with it "shows" the
// store's own sheet, which on the desktop is a log line and a count that tests read. As with
// the real service, the game cannot tell whether the player rated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine::sdk {

class ReviewSdk {
public:
    struct Script {
        int requestError = 0;  // 0: the token comes; else this error code
        int launchError = 0;
    };
    static void set_script(Script script);
    static void Reset();

    // callback(token, errorCode): a non-empty token when errorCode is 0.
    static void RequestReviewFlow(std::function<void(const std::string&, int)> callback);
    // callback(errorCode), 0 when the sheet was shown.
    static void LaunchReviewFlow(const std::string& token, std::function<void(int)> callback);
    static int64_t launchCount();
};

}  // namespace engine::sdk
