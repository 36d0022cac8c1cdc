// Stand-in for the attribution SDK: started once with an app token, then tracks events by
// their event token, optionally with revenue; each tracked event is a line of
// `analytics/adjust.jsonl`, and so is each paid ad impression reported as ad revenue. Tokens are 1
// to 32 letters and digits; revenue must be a finite amount of zero or more in a three-letter
// currency code. Anything else, or an event before the start, is refused with one warning per
// token.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

class AdjustSdk {
public:
    struct Config {
        std::string appToken;
        bool sandbox = false;
        bool allowSuppressLogLevel = true;
        bool preinstallTracking = true;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeeplink = false;
    };
    struct Event {
        std::string token;
        std::optional<double> revenue;
        std::string currency;
        // The game's own name for the event: written to the line for people reading it, never
        // part of what the service gets.
        std::string label;
    };
    // One paid ad impression, as the mediation layer reports it.
    struct AdRevenue {
        std::string source;  // the mediation SDK that paid, e.g. "applovin_max_sdk"
        double revenue = 0;
        std::string currency;
        std::string network, adUnit, placement;
    };

    static void Reset();
    // False when the app token is empty or not letters and digits.
    static bool Start(const Config& config);
    static bool started();
    static const Config& config();
    static bool TrackEvent(const Event& event);
    // False (with one warning per source) before the start, without a source, or for a
    // revenue that is not a finite amount of zero or more in a three-letter currency.
    static bool TrackAdRevenue(const AdRevenue& ad);
    static void TrackThirdPartySharing(bool enabled);
    static bool thirdPartySharing();
    static std::string sdkVersion() { return "desktop-1.0"; }
    static int64_t acceptedCount();
    // The id the service gives this install once started (32 hex digits, kept in `adjust_adid`
    // in the data folder as the service keeps it across runs); empty before the start.
    static std::string adid();
};

}  // namespace engine::sdk
