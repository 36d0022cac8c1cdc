// The IP look-up, its answer checked member by member, and the region table.
#include "services/UserLocationIP.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/app/Log.h"
#include "platform/text/AsciiCase.h"
#include "platform/web/WebRequest.h"

namespace Kavro {

// Written with single quotes, the way the table has always been kept; read as JSON once the
// quotes are turned (no name holds a quote).
const char* const UserLocationIP::COUNTRY_REGION_DB =
    "{"
    "'gdpr': {"
    "'ch': 'switzerland', 'ee': 'estonia', 'cz': 'czech republic', 'at': 'austria', "
    "'ie': 'ireland', 'gr': 'greece', 'nl': 'netherlands', 'pt': 'portugal', "
    "'lv': 'latvia', 'lt': 'lithuania', 'lu': 'luxembourg', 'es': 'spain', 'it': 'italy', "
    "'ro': 'romania', 'pl': 'poland', 'be': 'belgium', 'fr': 'france', 'bg': 'bulgaria', "
    "'dk': 'denmark', 'hr': 'croatia', 'de': 'germany', 'hu': 'hungary', 'fi': 'finland', "
    "'cy': 'cyprus', 'sk': 'slovakia', 'mt': 'malta', 'si': 'slovenia', 'se': 'sweden', "
    "'gb': 'united kingdom'},"
    "'europe': {"
    "'va': 'vatican city', 'ch': 'switzerland', 'ad': 'andorra', 'ee': 'estonia', "
    "'is': 'iceland', 'am': 'armenia', 'al': 'albania', 'cz': 'czech republic', "
    "'ge': 'georgia', 'at': 'austria', 'ie': 'ireland', 'gi': 'gibraltar', 'gr': 'greece', "
    "'nl': 'netherlands', 'pt': 'portugal', 'no': 'norway', 'lv': 'latvia', "
    "'lt': 'lithuania', 'lu': 'luxembourg', 'es': 'spain', 'it': 'italy', 'ro': 'romania', "
    "'pl': 'poland', 'be': 'belgium', 'fr': 'france', 'bg': 'bulgaria', 'dk': 'denmark', "
    "'hr': 'croatia', 'de': 'germany', 'hu': 'hungary', 'ba': 'bosnia and herzegovina', "
    "'fi': 'finland', 'by': 'belarus', 'fo': 'faroe islands', 'mc': 'monaco', "
    "'cy': 'cyprus', 'mk': 'north macedonia', 'sk': 'slovakia', 'mt': 'malta', "
    "'si': 'slovenia', 'sm': 'san marino', 'se': 'sweden', 'gb': 'united kingdom'},"
    "'oceania': {"
    "'ck': 'cook islands', 'pw': 'palau', 'tv': 'tuvalu', 'na': 'namibia', "
    "'ki': 'kiribati', 'mh': 'marshall islands', 'nu': 'niue', 'to': 'tonga', "
    "'nz': 'new zealand', 'au': 'australia', 'vu': 'vanuatu', 'sb': 'solomon islands', "
    "'ws': 'samoa', 'fj': 'fiji', 'fm': 'micronesia'},"
    "'africa': {"
    "'gw': 'guinea-bissau', 'zm': 'zambia', 'ci': 'ivory coast', 'eh': 'western sahara', "
    "'gq': 'equatorial guinea', 'eg': 'egypt', 'cg': 'congo', "
    "'cf': 'central african republic', 'ao': 'angola', 'ga': 'gabon', 'et': 'ethiopia', "
    "'gn': 'guinea', 'gm': 'gambia', 'zw': 'zimbabwe', 'cv': 'cape verde', 'gh': 'ghana', "
    "'rw': 'rwanda', 'tz': 'tanzania', 'cm': 'cameroon', 'na': 'namibia', 'ne': 'niger', "
    "'ng': 'nigeria', 'tn': 'tunisia', 'lr': 'liberia', 'ls': 'lesotho', 'tg': 'togo', "
    "'td': 'chad', 'er': 'eritrea', 'ly': 'libya', 'bf': 'burkina faso', 'dj': 'djibouti', "
    "'sl': 'sierra leone', 'bi': 'burundi', 'bj': 'benin', 'za': 'south africa', "
    "'bw': 'botswana', 'dz': 'algeria', 'sz': 'eswatini', 'mg': 'madagascar', "
    "'ma': 'morocco', 'ke': 'kenya', 'ml': 'mali', 'km': 'comoros', "
    "'st': 'sao tome and principe', 'mu': 'mauritius', 'mw': 'malawi', 'so': 'somalia', "
    "'sn': 'senegal', 'mr': 'mauritania', 'sc': 'seychelles', 'ug': 'uganda', "
    "'sd': 'sudan', 'mz': 'mozambique'},"
    "'asia': {"
    "'mn': 'mongolia', 'cn': 'china', 'af': 'afghanistan', 'am': 'armenia', "
    "'vn': 'vietnam', 'ge': 'georgia', 'in': 'india', 'az': 'azerbaijan', "
    "'id': 'indonesia', 'ru': 'russia', 'la': 'laos', 'tw': 'taiwan', 'tr': 'turkey', "
    "'lk': 'sri lanka', 'tm': 'turkmenistan', 'tj': 'tajikistan', "
    "'pg': 'papua new guinea', 'th': 'thailand', 'np': 'nepal', 'pk': 'pakistan', "
    "'ph': 'philippines', 'bd': 'bangladesh', 'ua': 'ukraine', 'bn': 'brunei', "
    "'jp': 'japan', 'bt': 'bhutan', 'hk': 'hong kong', 'kg': 'kyrgyzstan', "
    "'uz': 'uzbekistan', 'mm': 'myanmar', 'sg': 'singapore', 'mo': 'macau', "
    "'kh': 'cambodia', 'kr': 'south korea', 'mv': 'maldives', 'kz': 'kazakhstan', "
    "'my': 'malaysia'},"
    "'north america': {"
    "'gt': 'guatemala', 'ag': 'antigua and barbuda', 'vg': 'british virgin islands', "
    "'ai': 'anguilla', 'vi': 'us virgin islands', 'ca': 'canada', 'gd': 'grenada', "
    "'aw': 'aruba', 'cr': 'costa rica', 'cu': 'cuba', 'pr': 'puerto rico', "
    "'ni': 'nicaragua', 'tt': 'trinidad and tobago', 'gp': 'guadeloupe', 'pa': 'panama', "
    "'do': 'dominican republic', 'dm': 'dominica', 'bb': 'barbados', 'ht': 'haiti', "
    "'jm': 'jamaica', 'hn': 'honduras', 'bs': 'bahamas', 'bz': 'belize', "
    "'sx': 'sint maarten', 'sv': 'el salvador', 'us': 'united states', 'mq': 'martinique', "
    "'ms': 'montserrat', 'ky': 'cayman islands', 'mx': 'mexico'},"
    "'south america': {"
    "'gd': 'grenada', 'py': 'paraguay', 'co': 'colombia', 've': 'venezuela', "
    "'cl': 'chile', 'sr': 'suriname', 'bo': 'bolivia', 'ec': 'ecuador', "
    "'gf': 'french guiana', 'ar': 'argentina', 'gy': 'guyana', 'br': 'brazil', "
    "'pe': 'peru', 'uy': 'uruguay', 'fk': 'falkland islands'},"
    "'middle east': {"
    "'om': 'oman', 'lb': 'lebanon', 'iq': 'iraq', 'ye': 'yemen', 'ir': 'iran', "
    "'bh': 'bahrain', 'sy': 'syria', 'qa': 'qatar', 'jo': 'jordan', 'kw': 'kuwait', "
    "'il': 'israel', 'ae': 'united arab emirates', 'sa': 'saudi arabia'}"
    "}";

namespace {

// The answer is a few hundred bytes; anything far larger is not this service.
constexpr size_t kMaxAnswer = 16 * 1024;

}  // namespace

// Turns the single-quoted table text into JSON and copies it into a vector of regions, each with a
// map of its codes. It fails softly: text that is not an object gives an empty table, and a region
// that is not an object is left out while the rest are kept.
UserLocationIP::RegionTable UserLocationIP::ParseRegionTable(const std::string& text) {
    std::string quoted = text;
    // Every single quote is turned, including one inside a name, so an apostrophe in a country
    // name would end its string early and make the whole text unreadable.
    std::replace(quoted.begin(), quoted.end(), '\'', '"');
    RegionTable table;
    // ordered_json keeps the regions in the order they are written, where plain json would sort
    // them by name; GetRegion depends on that order. The last argument turns exceptions off, so
    // bad text gives a discarded value that fails the is_object test below.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(quoted, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("Location: the region table is not an object; no regions");
        return table;
    }
    for (const auto& [region, countries] : doc.items()) {
        if (!countries.is_object()) {
            engine::Log::Error("Location: region " + region + " is not a table; skipped");
            continue;
        }
        std::map<std::string, std::string> codes;
        // A name that is not a string becomes empty, but its code is kept, since the region
        // look-up goes by code alone.
        for (const auto& [code, name] : countries.items())
            codes[code] = name.is_string() ? name.get<std::string>() : std::string();
        table.emplace_back(region, std::move(codes));
    }
    return table;
}

// The region name is lowered once here, so a setting of "GDPR" equals the table's "gdpr" in
// IsRegionGDPR. Nothing is requested until RequestInfo is called.
UserLocationIP::UserLocationIP(std::string url, std::string gdprRegion)
    : m_Url(std::move(url)), m_GdprRegion(engine::AsciiCase::Lower(std::move(gdprRegion))) {}

// The returned reference points into this object, so it must not outlive it.
const UserLocationIP::RegionTable& UserLocationIP::regionDB() {
    if (!m_RegionDBRead) {
        // Set before parsing, so a table that gives no regions is not parsed and logged again on
        // each call.
        m_RegionDBRead = true;
        m_RegionDB = ParseRegionTable(COUNTRY_REGION_DB);
    }
    return m_RegionDB;
}

// The answer handler holds a bare this, so a request still under way has to be cancelled before
// the object goes.
UserLocationIP::~UserLocationIP() {
    if (m_Request) engine::WebRequest::Cancel(m_Request);
}

// Starts one look-up and reports through the callback whether a new country was stored. With no
// address it answers false at once, before returning. The stored info changes only on a usable
// answer, so after a failure the getters still give the previous country, and IsHasInfo can be
// true although this callback got false.
void UserLocationIP::RequestInfo(std::function<void(bool)> callback) {
    if (m_Url.empty()) {
        engine::Log::Info("Location: no IP-location address is set; no look-up");
        if (callback) callback(false);
        return;
    }
    // One request at a time: m_Request holds the id of the one under way, 0 meaning none. Without
    // the cancel an older answer could arrive late and overwrite a newer one.
    if (m_Request) engine::WebRequest::Cancel(m_Request);
    engine::WebRequestOptions options;
    options.maxBodyBytes = kMaxAnswer;
    m_Request = engine::WebRequest::Get(
        m_Url, options, [this, callback = std::move(callback)](const engine::WebResponse& r) {
            // Cleared first, so a callback that calls RequestInfo again does not cancel the
            // request that is just being answered, and the destructor has nothing left to cancel.
            m_Request = 0;
            bool ok = false;
            if (r.result != engine::WebResult::Success) {
                engine::Log::Warning("Error get location info: " + r.error);
            } else {
                // Parsed with exceptions off: a body that is not JSON gives a discarded value,
                // which is not an object and ends in the first warning below.
                const nlohmann::json doc = nlohmann::json::parse(r.body, nullptr, false);
                CountryInfoIP info;
                std::vector<std::string> missing;
                // Copies one text member into info, or notes its name as missing. A member of
                // another type counts as missing too: a region of 5 leaves info.region empty and
                // puts "region" on the list.
                auto member = [&](const char* name, std::string& out) {
                    const auto it = doc.is_object() ? doc.find(name) : doc.end();
                    if (doc.is_object() && it != doc.end() && it->is_string())
                        out = it->get<std::string>();
                    else
                        missing.push_back(name);
                };
                member("ipAddress", info.ipAddress);
                member("countryCode", info.countryCode);
                member("countryName", info.countryName);
                member("region", info.region);
                // Only countryCode is required. "FR" is accepted, while "FRA" or an absent code,
                // which leaves the string empty, is refused. The test is on length alone, so a
                // two-character code unknown to the table is stored and simply yields no region.
                if (!doc.is_object()) {
                    engine::Log::Warning(
                        "Location: the answer is not a JSON object; kept "
                        "what was known");
                } else if (info.countryCode.size() != 2) {
                    engine::Log::Warning(
                        "Location: the answer has no two-letter countryCode; "
                        "kept what was known");
                } else {
                    if (!missing.empty()) {
                        std::string list;
                        for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
                        engine::Log::Warning("Location: the answer lacks " + list +
                                             "; those stay empty");
                    }
                    // The record is replaced as a whole, so fields of two answers never mix: an
                    // answer holding only countryCode also clears the address and names known
                    // before.
                    m_Info = std::move(info);
                    m_IsHasInfo = true;
                    ok = true;
                }
            }
            // Runs last, so the getters already give the new country when the callback reads them.
            if (callback) callback(ok);
        });
}

// Gives the first region in table order that lists the country code, or an empty string when no
// country is known or no region has it. Several codes stand in more than one region and the
// earlier one wins: "FR" is lowered to "fr" and found under gdpr before europe is reached, while
// "NO" is not in gdpr and gives "europe". Moving a region within the table therefore changes
// answers.
std::string UserLocationIP::GetRegion() {
    // Leaves before regionDB is called, so the table is not parsed while the country is unknown.
    if (m_Info.countryCode.empty()) return {};
    const std::string code = engine::AsciiCase::Lower(m_Info.countryCode);
    for (const auto& [region, countries] : regionDB())
        if (countries.count(code)) return region;
    return {};
}

// The empty test matters: GetRegion also returns an empty string for an unknown country, and
// without the test an unset region name would match it and answer true. Before a look-up has
// succeeded the answer is false, so a caller that must tell "outside" from "not known yet" has to
// ask IsHasInfo as well.
bool UserLocationIP::IsRegionGDPR() {
    return !m_GdprRegion.empty() && GetRegion() == m_GdprRegion;
}

}  // namespace Kavro
