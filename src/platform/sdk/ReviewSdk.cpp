// The review stand-in.
#include "platform/sdk/ReviewSdk.h"

#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/SdkTimer.h"

namespace engine::sdk {

namespace {

// Both review calls settle their error code from the script at once, then send the answer through
// SdkTimer and on to MainThreadDispatcher, so callbacks come later. Changing the script affects
// only calls made afterwards.
struct State {
    ReviewSdk::Script script;
    int64_t launches = 0;
    int64_t nextToken = 1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void ReviewSdk::set_script(Script script) {
    S().script = script;
}

void ReviewSdk::Reset() {
    S() = State{};
}

void ReviewSdk::RequestReviewFlow(std::function<void(const std::string&, int)> callback) {
    const int error = S().script.requestError;
    // A scripted error yields an empty token and does not use up a number, so the first successful
    // request after a Reset gets "review-1" however many failed before it.
    const std::string token = error ? "" : "review-" + std::to_string(S().nextToken++);
    SdkTimer::After(0.0, [callback = std::move(callback), token, error] {
        MainThreadDispatcher::Enqueue([callback, token, error] {
            if (callback) callback(token, error);
        });
    });
}

void ReviewSdk::LaunchReviewFlow(const std::string& token, std::function<void(int)> callback) {
    // An empty token gives -1 whatever the script says, so passing on the result of a failed
    // request is not counted as a launch.
    const int error = token.empty() ? -1 : S().script.launchError;
    if (error == 0) {
        ++S().launches;
        Log::Info("review: the store's rating sheet would show now");
    }
    SdkTimer::After(0.0, [callback = std::move(callback), error] {
        MainThreadDispatcher::Enqueue([callback, error] {
            if (callback) callback(error);
        });
    });
}

int64_t ReviewSdk::launchCount() {
    return S().launches;
}

}  // namespace engine::sdk
