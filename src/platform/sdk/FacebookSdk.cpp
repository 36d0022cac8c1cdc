// The social SDK stand-in.
#include "platform/sdk/FacebookSdk.h"

#include <set>

#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/EventRules.h"
#include "platform/sdk/SdkTimer.h"

namespace engine::sdk {

namespace {

struct State {
    FacebookSdk::Script script;
    bool initialized = false;
    bool tracking = false;
    int64_t accepted = 0;
    uint64_t generation = 0;
    std::set<std::string> warned;
};

State& S() {
    static State s;
    return s;
}

const EventRules& Rules() {
    static const EventRules rules{40, true, false, {}, 25, 100};
    return rules;
}

void WarnOnce(std::string_view name, const std::string& why) {
    if (!S().warned.insert(std::string(name)).second) return;
    Log::Warning("facebook: event \"" + std::string(name) + "\" refused: " + why);
}

}  // namespace

void FacebookSdk::set_script(Script script) {
    S().script = script;
}

void FacebookSdk::Reset() {
    const uint64_t next = S().generation + 1;
    S() = State{};
    S().generation = next;
}

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    const Script script = S().script;
    if (!script.answers) return;
    const uint64_t generation = S().generation;
    SdkTimer::After(script.startSeconds, [cb = std::move(onInitComplete), script, generation] {
        MainThreadDispatcher::Enqueue([cb, script, generation] {
            if (generation != S().generation) return;
            S().initialized = script.initSucceeds;
            if (cb) cb();
        });
    });
}

bool FacebookSdk::IsInitialized() {
    return S().initialized;
}

void FacebookSdk::ActivateApp() {}

void FacebookSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    S().tracking = enabled;
}

void FacebookSdk::SetAdvertiserIDCollectionEnabled(bool) {}

bool FacebookSdk::advertiserTracking() {
    return S().tracking;
}

bool FacebookSdk::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                              const SdkParameters& params) {
    if (!S().initialized) {
        WarnOnce(name, "the SDK is not initialised");
        return false;
    }
    if (const std::string why = Rules().CheckName(name); !why.empty()) {
        WarnOnce(name, why);
        return false;
    }
    std::string notes;
    const SdkParameters clean = Rules().Clean(params, notes);
    if (!notes.empty()) WarnOnce(name, notes);
    AnalyticsFile::Append(
        "facebook",
        AnalyticsFile::EventLine(name, clean, valueToSum ? &*valueToSum : nullptr).Finish());
    ++S().accepted;
    return true;
}

bool FacebookSdk::LogPurchase(double amount, std::string_view currency,
                              const SdkParameters& params) {
    SdkParameters withCurrency = params;
    withCurrency.emplace_back("currency", std::string(currency));
    return LogAppEvent("fb_mobile_purchase", amount, withCurrency);
}

int64_t FacebookSdk::acceptedCount() {
    return S().accepted;
}

}  // namespace engine::sdk
