// The attribution SDK stand-in.
#include "platform/sdk/AdjustSdk.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <random>
#include <set>

#include "platform/app/Application.h"

#include "platform/app/Log.h"
#include "platform/sdk/AnalyticsFile.h"

namespace engine::sdk {

namespace {

// Checks attribution events and ad revenue, and hands the good ones on as JSON lines for the
// "adjust" sink. The public calls work on one static state, which Start fills and Reset empties.
// An item must pass the started check first, then that of its token or source, then that of its
// money; only then is it formatted, appended and counted. A refused one changes nothing but the
// set of names already warned about.
struct State {
    AdjustSdk::Config config;
    bool started = false;
    bool sharing = false;
    int64_t accepted = 0;
    std::set<std::string> warned;
    std::string adid;
};

State& S() {
    static State s;
    return s;
}

bool IsToken(std::string_view t) {
    if (t.empty() || t.size() > 32) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can
    // be.
    for (const char ch : t)
        if (!std::isalnum(static_cast<unsigned char>(ch))) return false;
    return true;
}

bool IsCurrency(std::string_view c) {
    if (c.size() != 3) return false;
    for (const char ch : c)
        if (!std::isupper(static_cast<unsigned char>(ch))) return false;
    return true;
}

// Not engine::Random: the game's generator must not move for an outside service.
std::string ReadOrMakeAdid() {
    const std::string path = Application::persistentDataPath() + "/adjust_adid";
    std::string id;
    if (std::ifstream in(path); in) std::getline(in, id);
    // Only 32 lowercase hex digits are taken back; a missing, short or damaged file leads to a new
    // id, which replaces what was there.
    if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    id.assign(32, '0');
    for (char& c : id) c = "0123456789abcdef"[nibble(device)];
    std::ofstream(path, std::ios::trunc) << id << "\n";
    return id;
}

void WarnOnce(const std::string& token, const std::string& why) {
    // insert tells whether the name was new, so a second refusal of it stays silent, even for
    // another reason, until Reset empties the set.
    if (!S().warned.insert(token).second) return;
    Log::Warning("adjust: event \"" + token + "\" refused: " + why);
}

}  // namespace

void AdjustSdk::Reset() {
    S() = State{};
}

bool AdjustSdk::Start(const Config& config) {
    if (!IsToken(config.appToken)) {
        Log::Warning("adjust: not started: the app token is missing or malformed");
        return false;
    }
    // A second start replaces the settings but keeps the count and the id; a refused one has
    // returned above and leaves an earlier start in force.
    S().config = config;
    S().started = true;
    if (S().adid.empty()) S().adid = ReadOrMakeAdid();
    return true;
}

bool AdjustSdk::started() {
    return S().started;
}

const AdjustSdk::Config& AdjustSdk::config() {
    return S().config;
}

bool AdjustSdk::TrackEvent(const Event& event) {
    if (!S().started) {
        WarnOnce(event.token, "the SDK is not started");
        return false;
    }
    if (!IsToken(event.token)) {
        WarnOnce(event.token, "not an event token");
        return false;
    }
    SdkParameters params;
    if (event.revenue) {
        // Zero passes, NaN and infinity do not. An event without revenue skips this check, and its
        // currency is ignored.
        if (!std::isfinite(*event.revenue) || *event.revenue < 0 || !IsCurrency(event.currency)) {
            WarnOnce(event.token, "bad revenue or currency");
            return false;
        }
        params.emplace_back("revenue", *event.revenue);
        params.emplace_back("currency", event.currency);
    }
    const double* value = event.revenue ? &*event.revenue : nullptr;
    JsonLine line =
        AnalyticsFile::EventLine(event.label.empty() ? event.token : event.label, params, value);
    // The line may go by its label, so the token is added as a field of its own.
    line.Add("token", event.token)
        .Add("environment", S().config.sandbox ? "sandbox" : "production");
    AnalyticsFile::Append("adjust", std::move(line).Finish());
    ++S().accepted;
    return true;
}

bool AdjustSdk::TrackAdRevenue(const AdRevenue& ad) {
    // The prefix keeps a source apart from an event token of the same spelling in the shared set
    // of warned names.
    const std::string key = "ad revenue from " + ad.source;
    if (!S().started) {
        WarnOnce(key, "the SDK is not started");
        return false;
    }
    if (ad.source.empty()) {
        WarnOnce(key, "no source");
        return false;
    }
    if (!std::isfinite(ad.revenue) || ad.revenue < 0 || !IsCurrency(ad.currency)) {
        WarnOnce(key, "bad revenue or currency");
        return false;
    }
    const SdkParameters params{{"source", ad.source},     {"revenue", ad.revenue},
                               {"currency", ad.currency}, {"network", ad.network},
                               {"ad_unit", ad.adUnit},    {"placement", ad.placement}};
    JsonLine line = AnalyticsFile::EventLine("ad_revenue", params, &ad.revenue);
    line.Add("environment", S().config.sandbox ? "sandbox" : "production");
    AnalyticsFile::Append("adjust", std::move(line).Finish());
    ++S().accepted;
    return true;
}

void AdjustSdk::TrackThirdPartySharing(bool enabled) {
    S().sharing = enabled;
}

bool AdjustSdk::thirdPartySharing() {
    return S().sharing;
}

std::string AdjustSdk::adid() {
    return S().adid;
}

int64_t AdjustSdk::acceptedCount() {
    return S().accepted;
}

}  // namespace engine::sdk
