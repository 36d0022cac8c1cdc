// Stand-in for the ad mediation SDK: it starts up late, loads ads after a delay and fills a
// set share of requests, shows one full-window ad at a time (the game's ad layer draws it and
// presses its close button), shows a bottom banner, and reports a paid impression per ad shown.
// Its answers are timed on the game's real-time clock and handed over through
// MainThreadDispatcher, so a headless run (fixed frames) gets them on the same frame every run.
// Settings live in assets/MediationSdk.json; tests and the driver change them with set_settings.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::sdk {

struct MediationSettings {
    double initSeconds = 0.5;          // start-up time
    double loadSeconds = 1.0;          // from a load request to its answer
    double fillRate = 1.0;             // share of loads that fill, 0..1
    double interstitialSeconds = 5.0;  // before the close button shows
    double rewardedSeconds = 10.0;     // to watch before the reward
    double bannerHeight = 50.0;        // density-independent pixels
    double bannerRefreshSeconds = 30.0;
    double revenueBanner = 0.0004;  // US dollars per impression
    double revenueInterstitial = 0.012;
    double revenueRewarded = 0.02;
    std::string networkName = "DesktopHouseAds";
    std::string countryCode = "us";
    bool network = true;       // the device's network reachability
    int failNextLoads = 0;     // scripted: that many loads answer an error (code 204)
    bool silentLoads = false;  // scripted: loads never answer
    int failNextShows = 0;     // scripted: that many shows fail to display (code -23)
};

class MediationSdk {
public:
    enum class Format { Banner, Interstitial, Rewarded };
    struct AdInfo {
        std::string adUnitIdentifier, networkName, placement, adFormat, countryCode;
        double revenue = 0.0;
    };
    // The SDK's callbacks, each run on the main thread.
    struct Listener {
        std::function<void(const std::string&)> onLoaded;
        std::function<void(const std::string&, int)> onLoadFailed;
        std::function<void(const std::string&, int)> onDisplayFailed;
        std::function<void(const std::string&)> onHidden;
        std::function<void(const std::string&)> onRewardReceived;
        std::function<void(const std::string&, const AdInfo&)> onRevenuePaid;
    };
    // The full-window ad on screen, for the ad layer.
    struct Showing {
        bool active = false;
        Format format = Format::Interstitial;
        std::string unitId;
        double elapsed = 0.0;
        double duration = 0.0;
        bool rewarded = false;  // the reward was handed over
    };

    // Reads the asset unless settings were set since the last Reset.
    static bool LoadSettings(const std::string& assetName = "MediationSdk");
    static void set_settings(const MediationSettings& settings);
    static MediationSettings& settings();
    static void Reset();

    static void SetSdkKey(const std::string& key);
    static void SetVerboseLogging(bool on);
    // `onInitialized` runs once, later, on the main thread; nothing starts without a key.
    static void Initialize(std::function<void()> onInitialized);
    static bool IsInitialized();
    static void SetHasUserConsent(bool consent);
    static void SetListener(Listener listener);
    static void SetLocalExtraParameter(const std::string& unitId, const std::string& key,
                                       const std::string& value);
    static std::string LocalExtraParameter(const std::string& unitId, const std::string& key);

    static void LoadAd(Format format, const std::string& unitId);
    static bool IsReady(const std::string& unitId);
    static void ShowAd(Format format, const std::string& unitId, const std::string& placement);

    static void CreateBanner(const std::string& unitId, bool top);
    static void ShowBanner(const std::string& unitId);
    static void HideBanner(const std::string& unitId);
    static bool IsBannerVisible();
    static float AdaptiveBannerHeight();  // density-independent pixels
    static float ScreenDensity();

    static const Showing& showing();
    // The close button: an interstitial after its countdown, a rewarded ad at any time (the
    // reward only once watched to the end).
    static bool CanClose();
    static void Close();
    // The app is quitting while an ad shows: it goes away without a reward or a callback.
    static void Interrupt();

    // Once a frame (the services hub): hands over due answers and counts the shown ad down.
    static void Tick();
    static int64_t impressions();
    static int64_t loadRequests();
};

}  // namespace engine::sdk
