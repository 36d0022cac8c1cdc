// The mediation stand-in: answers queued by due real time, delivered in request order.
#include "platform/sdk/MediationSdk.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/json/JsonAsset.h"
#include "platform/time/Time.h"

namespace engine::sdk {

namespace {

// Simulates an ad service whose progress depends on Tick being called regularly. Initialize and
// LoadAd queue answers with a due time, and Tick runs those that are due; it also advances the ad
// on screen, grants the reward and renews banner impressions. State changes are made directly,
// while listener calls are handed to MainThreadDispatcher. Everything lives in one static State,
// which the queued functions look up again when they run instead of holding references into it.
struct Pending {
    double due;
    std::function<void()> answer;
};

struct State {
    MediationSettings settings;
    bool scripted = false;  // set_settings was called: the asset no longer overrides
    std::string key;
    bool verbose = false;
    bool initRequested = false;
    bool initialized = false;
    bool consent = false;
    MediationSdk::Listener listener;
    std::vector<Pending> pending;
    // Keyed by ad unit: set by a successful load, cleared by an attempt to show.
    std::map<std::string, bool> ready;
    // Ad unit, then parameter key, then value.
    std::map<std::string, std::map<std::string, std::string>> extras;
    MediationSdk::Showing showing;
    std::string bannerUnit;
    bool bannerVisible = false;
    double bannerShownAt = 0.0;
    int64_t loadsAnswered = 0;
    int64_t impressions = 0;
    int64_t loadRequests = 0;
    // Negative until the first Tick, which then counts no elapsed time.
    double lastTick = -1.0;
};

State& S() {
    static State s;
    return s;
}

double Now() {
    return Time::realtimeSinceStartupAsDouble();
}

const char* FormatName(MediationSdk::Format format) {
    switch (format) {
        case MediationSdk::Format::Banner:
            return "BANNER";
        case MediationSdk::Format::Interstitial:
            return "INTER";
        case MediationSdk::Format::Rewarded:
            return "REWARDED";
    }
    return "";
}

// Fills loads at the set rate without a random draw: the n-th answered load fills when the
// running share of fills would otherwise fall below the rate (rate 0.5: every second one).
bool NextLoadFills() {
    const double rate = std::clamp(S().settings.fillRate, 0.0, 1.0);
    // Advances only for loads that reach this check, so scripted failures do not shift the
    // pattern. At a rate of 0.3 the 4th, 7th and 10th loads fill: for the 4th, floor(1.2) is 1 and
    // floor(0.9) is 0. The clamp makes rates of 1 and above fill every load and rates of 0 and
    // below none.
    const int64_t n = S().loadsAnswered++;
    return std::floor(static_cast<double>(n + 1) * rate) >
           std::floor(static_cast<double>(n) * rate);
}

void PayImpression(MediationSdk::Format format, const std::string& unitId,
                   const std::string& placement) {
    const MediationSettings& set = S().settings;
    MediationSdk::AdInfo info;
    info.adUnitIdentifier = unitId;
    info.networkName = set.networkName;
    info.placement = placement;
    info.adFormat = FormatName(format);
    info.countryCode = set.countryCode;
    info.revenue = format == MediationSdk::Format::Banner         ? set.revenueBanner
                   : format == MediationSdk::Format::Interstitial ? set.revenueInterstitial
                                                                  : set.revenueRewarded;
    // Counted at once, whether or not a listener is set. The closure holds its own copies of the
    // unit and the info, so later settings changes do not alter this payment.
    ++S().impressions;
    MainThreadDispatcher::Enqueue([unitId, info] {
        if (S().listener.onRevenuePaid) S().listener.onRevenuePaid(unitId, info);
    });
}

}  // namespace

bool MediationSdk::LoadSettings(const std::string& assetName) {
    // Reports success without opening the asset, so settings given by code survive a later load.
    if (S().scripted) return true;
    JsonAsset json = JsonAsset::Open(assetName);
    if (!json.ok()) return false;
    MediationSettings& s = S().settings;
    json.Read("initSeconds", s.initSeconds);
    json.Read("loadSeconds", s.loadSeconds);
    json.Read("fillRate", s.fillRate);
    json.Read("interstitialSeconds", s.interstitialSeconds);
    json.Read("rewardedSeconds", s.rewardedSeconds);
    json.Read("bannerHeight", s.bannerHeight);
    json.Read("bannerRefreshSeconds", s.bannerRefreshSeconds);
    json.Read("revenueBanner", s.revenueBanner);
    json.Read("revenueInterstitial", s.revenueInterstitial);
    json.Read("revenueRewarded", s.revenueRewarded);
    json.Read("networkName", s.networkName);
    json.Read("countryCode", s.countryCode);
    json.Read("network", s.network);
    json.Read("failNextLoads", s.failNextLoads);
    json.Read("silentLoads", s.silentLoads);
    json.Read("failNextShows", s.failNextShows);
    return true;
}

void MediationSdk::set_settings(const MediationSettings& settings) {
    S().settings = settings;
    S().scripted = true;
}

MediationSettings& MediationSdk::settings() {
    return S().settings;
}

void MediationSdk::Reset() {
    // Unanswered requests and the listener go too. Calls already handed to the dispatcher still
    // run, but find an empty listener and do nothing.
    S() = State{};
}

void MediationSdk::SetSdkKey(const std::string& key) {
    S().key = key;
}

void MediationSdk::SetVerboseLogging(bool on) {
    S().verbose = on;
}

void MediationSdk::Initialize(std::function<void()> onInitialized) {
    // Comes before `initRequested` is set, so a call without a key can be repeated once SetSdkKey
    // has been called.
    if (S().key.empty()) {
        Log::Error("mediation: no SDK key, not starting");
        return;
    }
    // Only the first request counts; the callback of a repeated one is discarded.
    if (S().initRequested) return;
    S().initRequested = true;
    S().pending.push_back({Now() + S().settings.initSeconds, [cb = std::move(onInitialized)] {
                               // Set while Tick runs the answer, ahead of the callback, so the
                               // callback can already load ads.
                               S().initialized = true;
                               MainThreadDispatcher::Enqueue([cb] {
                                   if (cb) cb();
                               });
                           }});
}

bool MediationSdk::IsInitialized() {
    return S().initialized;
}

void MediationSdk::SetHasUserConsent(bool consent) {
    S().consent = consent;
}

void MediationSdk::SetListener(Listener listener) {
    S().listener = std::move(listener);
}

void MediationSdk::SetLocalExtraParameter(const std::string& unitId, const std::string& key,
                                          const std::string& value) {
    S().extras[unitId][key] = value;
}

std::string MediationSdk::LocalExtraParameter(const std::string& unitId, const std::string& key) {
    // find rather than [], which would add an empty entry for each unknown unit.
    auto unit = S().extras.find(unitId);
    if (unit == S().extras.end()) return "";
    auto it = unit->second.find(key);
    return it == unit->second.end() ? "" : it->second;
}

void MediationSdk::LoadAd(Format format, const std::string& unitId) {
    State& s = S();
    ++s.loadRequests;
    if (s.verbose) Log::Info("mediation: load " + std::string(FormatName(format)) + " " + unitId);
    // The request is counted but never answered: neither onLoaded nor onLoadFailed will follow.
    if (s.settings.silentLoads) return;
    // The outcome is fixed when the load is requested, not when it is answered. A load requested
    // before initialisation therefore fails even if initialisation ends during the wait, and it
    // uses up none of the scripted failures.
    int error = 0;
    if (!s.initialized) {
        error = -1;
    } else if (s.settings.failNextLoads > 0) {
        --s.settings.failNextLoads;
        error = 204;
    } else if (!s.settings.network) {
        error = -1009;
    } else if (!NextLoadFills()) {
        error = 204;
    }
    s.pending.push_back({Now() + s.settings.loadSeconds, [unitId, error] {
                             // Done before the listener is told, so onLoaded can expect the unit
                             // to be ready. A failed load leaves an earlier ready ad in place.
                             if (error == 0) S().ready[unitId] = true;
                             MainThreadDispatcher::Enqueue([unitId, error] {
                                 // Read when the call runs, so a listener replaced in the meantime
                                 // gets the answer instead of the old one.
                                 const Listener& l = S().listener;
                                 if (error == 0 && l.onLoaded) l.onLoaded(unitId);
                                 if (error != 0 && l.onLoadFailed) l.onLoadFailed(unitId, error);
                             });
                         }});
}

bool MediationSdk::IsReady(const std::string& unitId) {
    auto it = S().ready.find(unitId);
    return S().initialized && it != S().ready.end() && it->second;
}

void MediationSdk::ShowAd(Format format, const std::string& unitId, const std::string& placement) {
    State& s = S();
    int error = 0;
    // Order matters: a scripted failure is used up only by a show that would otherwise have
    // succeeded.
    if (s.showing.active)
        error = -23;
    else if (!IsReady(unitId))
        error = -24;
    else if (s.settings.failNextShows > 0) {
        --s.settings.failNextShows;
        error = -23;
    }
    if (error != 0) {
        // A refused show also discards the loaded ad, even when the refusal came from another ad
        // being on screen, so the unit has to be loaded again.
        s.ready[unitId] = false;
        MainThreadDispatcher::Enqueue([unitId, error] {
            if (S().listener.onDisplayFailed) S().listener.onDisplayFailed(unitId, error);
        });
        return;
    }
    // One load serves one show.
    s.ready[unitId] = false;
    s.showing = Showing{};
    s.showing.active = true;
    s.showing.format = format;
    s.showing.unitId = unitId;
    s.showing.duration =
        format == Format::Rewarded ? s.settings.rewardedSeconds : s.settings.interstitialSeconds;
    // Full-screen ads earn their impression when they open, not when they close, so closing a
    // rewarded ad early still pays.
    PayImpression(format, unitId, placement);
}

void MediationSdk::CreateBanner(const std::string& unitId, bool /*top*/) {
    S().bannerUnit = unitId;
}

void MediationSdk::ShowBanner(const std::string& unitId) {
    State& s = S();
    // The test for a visible banner keeps repeated calls from paying again or restarting the
    // refresh interval. The unit must be the one last given to CreateBanner.
    if (!s.initialized || unitId.empty() || unitId != s.bannerUnit || s.bannerVisible) return;
    s.bannerVisible = true;
    s.bannerShownAt = Now();
    PayImpression(Format::Banner, unitId, "");
}

void MediationSdk::HideBanner(const std::string& unitId) {
    // A request for any other unit is ignored and leaves the current banner up.
    if (unitId == S().bannerUnit) S().bannerVisible = false;
}

bool MediationSdk::IsBannerVisible() {
    return S().bannerVisible;
}

float MediationSdk::AdaptiveBannerHeight() {
    return static_cast<float>(S().settings.bannerHeight);
}

float MediationSdk::ScreenDensity() {
    return 1.0f;
}

const MediationSdk::Showing& MediationSdk::showing() {
    return S().showing;
}

bool MediationSdk::CanClose() {
    const Showing& sh = S().showing;
    if (!sh.active) return false;
    // A rewarded ad may be closed at any time, at the price of the reward if it has not run its
    // length. An interstitial has to finish: with a duration of 5 it stays at 4.9 seconds and can
    // close at 5.
    return sh.format == Format::Rewarded || sh.elapsed >= sh.duration;
}

void MediationSdk::Close() {
    if (!CanClose()) return;
    // Copied first, because the next line wipes the showing. With that done before the listener is
    // told, onHidden can open another ad.
    const std::string unitId = S().showing.unitId;
    S().showing = Showing{};
    MainThreadDispatcher::Enqueue([unitId] {
        if (S().listener.onHidden) S().listener.onHidden(unitId);
    });
}

void MediationSdk::Interrupt() {
    // Ends the ad without onHidden, and without a reward if none was granted yet. Close, by
    // contrast, reports to the listener.
    S().showing = Showing{};
}

void MediationSdk::Tick() {
    State& s = S();
    const double now = Now();
    // Zero on the first tick, and never negative, so an ad's elapsed time cannot run backwards.
    const double dt = s.lastTick < 0.0 ? 0.0 : std::max(0.0, now - s.lastTick);
    s.lastTick = now;
    if (!s.pending.empty()) {
        // Answers run in the order they were asked for; one that comes due later holds back
        // nothing behind it that is due now.
        std::vector<Pending> due;
        // Answers still waiting go to the front and due ones to the back, each group in request
        // order. With due times 5, 2, 3 and a clock at 3, the 5 stays and the 2 and 3 are run in
        // that order.
        auto keep = std::stable_partition(s.pending.begin(), s.pending.end(),
                                          [now](const Pending& p) { return p.due > now; });
        std::move(keep, s.pending.end(), std::back_inserter(due));
        // The due answers leave the queue before any of them runs, so each runs once and one that
        // changes `pending` cannot disturb the loop.
        s.pending.erase(keep, s.pending.end());
        for (Pending& p : due) p.answer();
    }
    Showing& sh = s.showing;
    if (sh.active) {
        sh.elapsed += dt;
        // The flag limits the reward to one per showing, though later ticks keep passing the
        // duration test until the ad is closed.
        if (sh.format == Format::Rewarded && !sh.rewarded && sh.elapsed >= sh.duration) {
            sh.rewarded = true;
            // The unit id is copied because the showing may have been cleared by the time the
            // listener is called.
            MainThreadDispatcher::Enqueue([unitId = sh.unitId] {
                if (S().listener.onRewardReceived) S().listener.onRewardReceived(unitId);
            });
        }
    }
    if (s.bannerVisible && s.settings.bannerRefreshSeconds > 0.0 &&
        now - s.bannerShownAt >= s.settings.bannerRefreshSeconds) {
        // Restarts from now rather than adding the interval, so a long gap between ticks is not
        // made up for: with a refresh of 30 and a gap of 95 seconds one impression is paid, and
        // the next is due 30 seconds later.
        s.bannerShownAt = now;
        PayImpression(Format::Banner, s.bannerUnit, "");
    }
}

int64_t MediationSdk::impressions() {
    return S().impressions;
}

int64_t MediationSdk::loadRequests() {
    return S().loadRequests;
}

}  // namespace engine::sdk
