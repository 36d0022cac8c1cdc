// The analytics SDK stand-in.
#include "platform/sdk/FirebaseSdk.h"

#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/JsonLine.h"
#include "platform/sdk/SdkEventGate.h"
#include "platform/time/Clock.h"

namespace engine::sdk {

namespace {

// Plays a dependency check from a script and writes accepted events and user properties as lines
// of the "firebase" analytics file. CheckAndFixDependenciesAsync hands its answer to the gate, and
// that answer sets `ready`, which LogEvent and SetUserProperty both require. Events are admitted
// by the gate as a whole, while properties are checked here against the gate's rules and a tighter
// length. One static State and one static gate hold everything, and Reset clears both.
struct State {
    FirebaseSdk::Script script;
    bool ready = false;
};

State& S() {
    static State s;
    return s;
}

SdkEventGate& Gate() {
    static SdkEventGate gate{"firebase",
                             EventRules{40, false, true, {"firebase_", "google_", "ga_"}, 25, 100}};
    return gate;
}

}  // namespace

void FirebaseSdk::set_script(Script script) {
    S().script = script;
}

void FirebaseSdk::Reset() {
    S() = State{};
    Gate().Reset();
}

void FirebaseSdk::CheckAndFixDependenciesAsync(
    std::function<void(bool available, const std::string& status)> callback) {
    const Script script = S().script;
    // A silent script leaves `ready` false and drops the callback without calling it.
    if (!script.answers) return;
    Gate().AnswerLater(script.startSeconds, [callback = std::move(callback), script] {
        // Set before the callback, so events logged from inside it are already accepted when the
        // check succeeded.
        S().ready = script.dependenciesAvailable;
        if (callback)
            callback(script.dependenciesAvailable,
                     script.dependenciesAvailable ? "Available" : "UnavailableOther");
    });
}

bool FirebaseSdk::ready() {
    return S().ready;
}

std::string FirebaseSdk::appId() {
    return "1:000000000000:desktop:dominopuzzle";
}

bool FirebaseSdk::LogEvent(std::string_view name, const SdkParameters& params) {
    const auto clean = Gate().Admit(S().ready, "the SDK is not ready", name, params);
    if (!clean) return false;
    // Stays null unless a parameter is named "value". Otherwise it points at `number`, which must
    // outlive the EventLine call below. An integer such as 3 is passed on as 3.0.
    const double* value = nullptr;
    double number = 0;
    for (const auto& [k, v] : *clean) {
        if (k != "value") continue;
        if (const auto* d = std::get_if<double>(&v)) number = *d;
        if (const auto* i = std::get_if<int64_t>(&v)) number = static_cast<double>(*i);
        value = &number;
    }
    AnalyticsFile::Append("firebase", AnalyticsFile::EventLine(name, *clean, value).Finish());
    Gate().CountAccepted();
    return true;
}

bool FirebaseSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (!S().ready) return false;
    // CheckName alone would let 40 characters through; properties stop at 24.
    if (!Gate().rules().CheckName(name).empty() || name.size() > 24) {
        Gate().WarnOnce(name, "not a user property name");
        return false;
    }
    JsonLine line;
    line.Add("property", name)
        .Add("value", value.substr(0, 36))
        .Add("time", Clock::UtcNow().ToIsoString())
        .Add("session", AnalyticsFile::Session());
    AnalyticsFile::Append("firebase", std::move(line).Finish());
    Gate().CountAccepted();
    return true;
}

int64_t FirebaseSdk::acceptedCount() {
    return Gate().accepted();
}

}  // namespace engine::sdk
