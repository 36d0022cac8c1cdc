// The analytics SDK stand-in.
#include "platform/sdk/FirebaseSdk.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <set>

#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/EventRules.h"
#include "platform/sdk/SdkTimer.h"
#include "platform/time/Clock.h"

namespace engine::sdk {

namespace {

struct State {
    FirebaseSdk::Script script;
    bool ready = false;
    int64_t accepted = 0;
    uint64_t generation = 0;  // a Reset makes answers of an earlier start-up moot
    std::set<std::string> warned;
};

State& S() {
    static State s;
    return s;
}

const EventRules& Rules() {
    static const EventRules rules{40, false, true, {"firebase_", "google_", "ga_"}, 25, 100};
    return rules;
}

// One warning per event name, so that a burst of a bad event does not flood the log.
void WarnOnce(std::string_view name, const std::string& why) {
    if (!S().warned.insert(std::string(name)).second) return;
    Log::Warning("firebase: event \"" + std::string(name) + "\" refused: " + why);
}

}  // namespace

void FirebaseSdk::set_script(Script script) {
    S().script = script;
}

void FirebaseSdk::Reset() {
    const uint64_t next = S().generation + 1;
    S() = State{};
    S().generation = next;
}

void FirebaseSdk::CheckAndFixDependenciesAsync(
    std::function<void(bool available, const std::string& status)> callback) {
    const Script script = S().script;
    if (!script.answers) return;
    const uint64_t generation = S().generation;
    SdkTimer::After(script.startSeconds, [callback = std::move(callback), script, generation] {
        MainThreadDispatcher::Enqueue([callback, script, generation] {
            if (generation != S().generation) return;
            S().ready = script.dependenciesAvailable;
            if (callback)
                callback(script.dependenciesAvailable,
                         script.dependenciesAvailable ? "Available" : "UnavailableOther");
        });
    });
}

bool FirebaseSdk::ready() {
    return S().ready;
}

std::string FirebaseSdk::appId() {
    return "1:000000000000:desktop:dominopuzzle";
}

bool FirebaseSdk::LogEvent(std::string_view name, const SdkParameters& params) {
    if (!S().ready) {
        WarnOnce(name, "the SDK is not ready");
        return false;
    }
    if (const std::string why = Rules().CheckName(name); !why.empty()) {
        WarnOnce(name, why);
        return false;
    }
    std::string notes;
    const SdkParameters clean = Rules().Clean(params, notes);
    if (!notes.empty()) WarnOnce(name, notes);
    const double* value = nullptr;
    double number = 0;
    for (const auto& [k, v] : clean) {
        if (k != "value") continue;
        if (const auto* d = std::get_if<double>(&v)) number = *d;
        if (const auto* i = std::get_if<int64_t>(&v)) number = static_cast<double>(*i);
        value = &number;
    }
    AnalyticsFile::Append("firebase", AnalyticsFile::EventLine(name, clean, value).Finish());
    ++S().accepted;
    return true;
}

bool FirebaseSdk::SetUserProperty(std::string_view name, std::string_view value) {
    if (!S().ready) return false;
    if (!Rules().CheckName(name).empty() || name.size() > 24) {
        WarnOnce(name, "not a user property name");
        return false;
    }
    JsonLine line;
    line.Add("property", name)
        .Add("value", value.substr(0, 36))
        .Add("time", Clock::UtcNow().ToIsoString())
        .Add("session", AnalyticsFile::Session());
    AnalyticsFile::Append("firebase", std::move(line).Finish());
    ++S().accepted;
    return true;
}

int64_t FirebaseSdk::acceptedCount() {
    return S().accepted;
}

}  // namespace engine::sdk
