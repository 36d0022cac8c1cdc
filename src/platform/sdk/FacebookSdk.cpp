// The social SDK stand-in.
#include "platform/sdk/FacebookSdk.h"

#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/SdkEventGate.h"

namespace engine::sdk {

namespace {

// Plays an SDK start-up from a script and writes accepted app events as lines of the "facebook"
// analytics file. Init hands its answer to the gate, the answer sets `initialized`, and from then
// on LogAppEvent lets the gate admit events, appends them and counts them. LogPurchase goes
// through LogAppEvent too. The flags live in one static State and the event rules and count in one
// static gate, so Reset has to clear both.
struct State {
    FacebookSdk::Script script;
    bool initialized = false;
    bool tracking = false;
};

State& S() {
    static State s;
    return s;
}

SdkEventGate& Gate() {
    // In field order: names up to 40 characters, spaces and hyphens allowed, a digit may come
    // first, no reserved prefixes, 25 parameters, 100 characters of text.
    static SdkEventGate gate{"facebook", EventRules{40, true, false, {}, 25, 100}};
    return gate;
}

}  // namespace

void FacebookSdk::set_script(Script script) {
    S().script = script;
}

void FacebookSdk::Reset() {
    S() = State{};
    Gate().Reset();
}

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    // A copy, so a script set while the answer is pending does not change that answer.
    const Script script = S().script;
    if (!script.answers) return;
    Gate().AnswerLater(script.startSeconds, [cb = std::move(onInitComplete), script] {
        // Set before the callback, which can therefore log events at once when the start
        // succeeded.
        S().initialized = script.initSucceeds;
        if (cb) cb();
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
    const auto clean = Gate().Admit(S().initialized, "the SDK is not initialised", name, params);
    if (!clean) return false;
    AnalyticsFile::Append(
        "facebook",
        AnalyticsFile::EventLine(name, *clean, valueToSum ? &*valueToSum : nullptr).Finish());
    Gate().CountAccepted();
    return true;
}

bool FacebookSdk::LogPurchase(double amount, std::string_view currency,
                              const SdkParameters& params) {
    // The caller's list is const, so the currency goes on the end of a copy.
    SdkParameters withCurrency = params;
    withCurrency.emplace_back("currency", std::string(currency));
    return LogAppEvent("fb_mobile_purchase", amount, withCurrency);
}

int64_t FacebookSdk::acceptedCount() {
    return Gate().accepted();
}

}  // namespace engine::sdk
