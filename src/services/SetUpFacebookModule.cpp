// The social SDK's start-up states.
#include "services/SetUpFacebookModule.h"

#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/FacebookSdk.h"

namespace Kavro {

using engine::sdk::FacebookSdk;

// Asks the SDK itself rather than m_State, so it is also true when the SDK was started elsewhere
// and Init has not run here.
bool SetUpFacebookModule::IsReady() {
    return FacebookSdk::IsInitialized();
}

// A call made while starting, or after a successful start, is logged and its callback is neither
// kept nor called.
void SetUpFacebookModule::Init(std::function<void(bool)> callback) {
    if (m_State == SdkState::Initialized) {
        engine::Log::Error("Call Init Facebook but initialized");
        return;
    }
    if (m_State == SdkState::Initializing) {
        engine::Log::Error("Call Init Facebook while initializing");
        return;
    }
    // The SDK may already be running without this module having started it; the state then catches
    // up and no second start is made.
    if (FacebookSdk::IsInitialized()) {
        m_State = SdkState::Initialized;
        FacebookSdk::ActivateApp();
        engine::Log::Info("Facebook init done");
        engine::MainThreadDispatcher::Enqueue([callback, alive = std::weak_ptr<char>(m_Alive)] {
            if (!alive.expired() && callback) callback(true);
        });
        return;
    }
    // Set before the SDK call, so an answer arriving inside that call is not overwritten.
    m_State = SdkState::Initializing;
    FacebookSdk::Init([this, callback, alive = std::weak_ptr<char>(m_Alive)] {
        if (alive.expired()) return;
        if (FacebookSdk::IsInitialized()) {
            m_State = SdkState::Initialized;
            FacebookSdk::ActivateApp();
            engine::Log::Info("Facebook init done");
        } else {
            // Back to NotInit, so a later Init may try again.
            m_State = SdkState::NotInit;
            engine::Log::Error("Facebook init fail");
        }
        engine::Log::Warning("Facebook SDK Version: " + FacebookSdk::sdkVersion());
        const std::string appId = FacebookSdk::appId();
        engine::Log::Warning("Facebook AppID: " + (appId.empty() ? std::string("null") : appId));
        const bool ready = FacebookSdk::IsInitialized();
        // The result is captured by value, and the lifetime is checked once more because the
        // module may go while the callback waits in the queue.
        engine::MainThreadDispatcher::Enqueue([callback, ready, alive] {
            if (!alive.expired() && callback) callback(ready);
        });
    });
}

}  // namespace Kavro
