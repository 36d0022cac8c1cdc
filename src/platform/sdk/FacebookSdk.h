// Stand-in for the social network's SDK: initialisation that completes later on the SDK's
// own thread (its completion handler runs on the main thread, through MainThreadDispatcher),
// app events and purchases accepted once initialised, each a line of
// `analytics/facebook.jsonl`.
//
// Its rules: event names of 1 to 40 letters, digits, "_", "-" and spaces, starting with a
// letter or a digit; parameter names likewise; at most 25 parameters; text values up to 100
// characters. A refused event is logged once per name as a warning.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/SdkParameter.h"

namespace engine::sdk {

class FacebookSdk {
public:
    struct Script {
        bool initSucceeds = true;
        bool answers = true;
        double startSeconds = 0.0;
    };
    static void set_script(Script script);
    static void Reset();

    // `onInitComplete` runs on the main thread when initialisation has ended, either way.
    static void Init(std::function<void()> onInitComplete);
    static bool IsInitialized();
    static void ActivateApp();
    static void SetAdvertiserTrackingEnabled(bool enabled);
    static void SetAdvertiserIDCollectionEnabled(bool enabled);
    static bool advertiserTracking();

    // The line is named `name`, its "value" the value to sum (null without one).
    static bool LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                            const SdkParameters& params);
    // A line named "fb_mobile_purchase" with the amount as its value and "currency".
    static bool LogPurchase(double amount, std::string_view currency,
                            const SdkParameters& params = {});
    static std::string sdkVersion() { return "desktop-1.0"; }
    static std::string appId() { return "000000000000000"; }
    static int64_t acceptedCount();
};

}  // namespace engine::sdk
