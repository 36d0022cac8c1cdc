// The analytics service's start-up states.
#include "services/SetUpFirebaseModule.h"

#include "platform/app/Log.h"
#include "platform/sdk/FirebaseSdk.h"

namespace Kavro {

using engine::sdk::FirebaseSdk;

void SetUpFirebaseModule::Init(std::function<void(bool)> callback) {
    // Stored before the state is looked at, so a call made during start-up replaces the waiting
    // callback: the one answer goes to the latest caller.
    m_CallBack = std::move(callback);
    switch (m_State) {
        // A failure is final for this object: later calls are answered false at once, with no new
        // dependency check.
        case SdkState::FailInit:
            engine::Log::Error("Call Init Firebase but already fail initialized");
            if (m_CallBack) m_CallBack(false);
            return;
        case SdkState::Initialized:
            engine::Log::Error("Call Init Firebase but initialized");
            engine::Log::Info("Firebase App ID:" + FirebaseSdk::appId());
            if (m_CallBack) m_CallBack(true);
            return;
        case SdkState::Initializing:
            engine::Log::Error("Call Init Firebase while initializing");
            return;
        case SdkState::NotInit:
            break;
    }
    // Marked before the check starts, so an answer given inside the call still has the last word
    // on the state.
    m_State = SdkState::Initializing;
    FirebaseSdk::CheckAndFixDependenciesAsync(
        [this, alive = std::weak_ptr<char>(m_Alive)](bool available, const std::string& status) {
            // Guards this, m_State and m_CallBack, which are gone once the module is destroyed.
            if (alive.expired()) return;
            if (available) {
                m_State = SdkState::Initialized;
                engine::Log::Warning("Firebase App ID:" + FirebaseSdk::appId());
                if (m_CallBack) m_CallBack(true);
            } else {
                m_State = SdkState::FailInit;
                engine::Log::Error("Could not resolve all Firebase dependencies: " + status);
                if (m_CallBack) m_CallBack(false);
            }
        });
}

}  // namespace Kavro
