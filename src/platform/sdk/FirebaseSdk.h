// Stand-in for the analytics service's SDK with its start-up dependency check: the check
// answers later from the SDK's own thread (through MainThreadDispatcher), events and user
// properties are accepted only once it has answered "available", and every accepted one is
// a line of `analytics/firebase.jsonl`.
//
// Its rules (those of the real service, which drops what breaks them): event and parameter
// names of 1 to 40 letters, digits and "_", starting with a letter, not starting with
// "firebase_", "google_" or "ga_"; at most 25 parameters; text values up to 100 characters
// (longer ones are cut). A refused event is logged once per name as a warning.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/sdk/SdkParameter.h"

namespace engine::sdk {

class FirebaseSdk {
public:
    // How the next start-up goes (tests script failures and silence).
    struct Script {
        bool dependenciesAvailable = true;
        bool answers = true;        // false: the check never calls back
        double startSeconds = 0.0;  // real time before the answer
    };
    static void set_script(Script script);
    // Back to never started, with the default script (tests).
    static void Reset();

    // `callback(available, status)` runs on the main thread once the check has answered.
    static void CheckAndFixDependenciesAsync(
        std::function<void(bool available, const std::string& status)> callback);
    static bool ready();
    static std::string appId();

    static bool LogEvent(std::string_view name, const SdkParameters& params);
    static bool SetUserProperty(std::string_view name, std::string_view value);
    // Events and properties accepted since the last Reset.
    static int64_t acceptedCount();
};

}  // namespace engine::sdk
