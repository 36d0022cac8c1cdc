// The event table's rows and the look-ups over them.
#include "services/AdjustAnalyticEventConfig.h"

#include <charconv>

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace Kavro {

namespace {

// Text that is only spaces, tabs or line ends comes back empty, so a blank cell and a missing one
// look the same to UpdateData. Whitespace inside the text is kept.
std::string Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

std::string JoinInts(const std::vector<int32_t>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
    return out;
}

}  // namespace

const char* ToString(RevAdType type) {
    switch (type) {
        case RevAdType::BANNER:
            return "BANNER";
        case RevAdType::INTER:
            return "INTER";
        case RevAdType::REWARD:
            return "REWARD";
        case RevAdType::INTER_N_REWARD:
            return "INTER_N_REWARD";
    }
    // Reached only by a value outside the named enumerators, such as an integer cast to RevAdType.
    return "?";
}

// Null means the asset could not be opened. A table that opened but has no usable rows comes back
// as an object with an empty listData, so callers must tell the two apart.
std::shared_ptr<AdjustAnalyticEventConfig> AdjustAnalyticEventConfig::Load(std::string_view name) {
    const engine::JsonAsset json = engine::JsonAsset::Open(name);
    if (!json.ok()) return nullptr;  // JsonAsset has said why
    auto table = std::make_shared<AdjustAnalyticEventConfig>();
    table->Read(json);
    return table;
}

// Rows are appended and listData is not cleared first, so reading twice into one table accumulates
// rows. Repeated event names are kept as separate rows, and the look-ups resolve them differently:
// GetDictEvent lets the last token win, GetEventParam returns the first row.
void AdjustAnalyticEventConfig::Read(const engine::JsonAsset& json) {
    const engine::JsonAsset url = json.Object("configUrl");
    url.Read("defaultEventUrl", configUrl.defaultEventUrl);
    url.Read("appVersion", configUrl.appVersion);
    url.Read("marketingEventUrl", configUrl.marketingEventUrl);
    for (const engine::JsonAsset& row : json.Array("listData")) {
        Param p;
        row.Read("gameEvent", p.gameEvent);
        if (p.gameEvent.empty()) {
            engine::Log::Warning(row.path() + ": a row without gameEvent is skipped");
            continue;
        }
        const engine::JsonAsset param = row.Object("param");
        param.Read("adjustEventId", p.param.adjustEventId);
        param.Read("isPushEventFirebase", p.param.isPushEventFirebase);
        param.Read("isAdjustRev", p.param.isAdjustRev);
        param.Read("isUnique", p.param.isUnique);
        listData.push_back(std::move(p));
    }
}

std::map<std::string, std::string> AdjustAnalyticEventConfig::GetDictEvent() const {
    std::map<std::string, std::string> out;
    // A later row with an empty token is passed over, so it does not erase the token an earlier
    // row of the same event supplied.
    for (const Param& p : listData)
        if (!p.gameEvent.empty() && !p.param.adjustEventId.empty())
            out[p.gameEvent] = p.param.adjustEventId;
    return out;
}

// The pointer leads into listData, so it must not be held across a Read or UpdateData call, which
// can grow the vector and move its rows. Null means no row has that exact name.
const AdjustAnalyticEventConfig::Param* AdjustAnalyticEventConfig::GetEventParam(
    std::string_view eventName) const {
    for (const Param& p : listData)
        if (p.gameEvent == eventName) return &p;
    return nullptr;
}

// For "rev_all_ad_50_cent" with first "rev_all_ad_" and end "_cent", the rest is "50_cent", is cut
// to "50" and gives 50. On failure `result` is left untouched.
bool AdjustAnalyticEventConfig::TryGetValueEvent(std::string_view origin, std::string_view first,
                                                 std::string_view end, int32_t& result) {
    // The marker may stand anywhere in the name, not just at its start; GetListInter has to allow
    // for that.
    const auto at = origin.find(first);
    if (at == std::string_view::npos) return false;
    std::string_view rest = origin.substr(at + first.size());
    if (!end.empty()) {
        const auto stop = rest.find(end);
        // A missing end marker is no failure: the whole rest is parsed, so "rev_all_ad_50" also
        // gives 50. Callers that need the suffix must check the name themselves.
        if (stop != std::string_view::npos) rest = rest.substr(0, stop);
    }
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must fill the rest completely: "12a", an empty rest and a value too large for
    // int32_t are all rejected. The look-ups below rely on this to tell apart prefixes that begin
    // alike.
    if (ec != std::errc() || ptr != rest.data() + rest.size()) return false;
    result = value;
    return true;
}

// Values come in table order, neither sorted nor freed of duplicates. Rows whose text after the
// prefix is not a plain number are dropped silently.
std::vector<int32_t> AdjustAnalyticEventConfig::GetListValueEvent(std::string_view prefix,
                                                                  std::string_view end,
                                                                  std::string_view ignore) const {
    std::vector<int32_t> out;
    for (const Param& p : listData) {
        if (p.gameEvent.find(prefix) == std::string::npos) continue;
        if (!ignore.empty() && p.gameEvent.find(ignore) != std::string::npos) continue;
        int32_t v = 0;
        if (TryGetValueEvent(p.gameEvent, prefix, end, v)) out.push_back(v);
    }
    return out;
}

// Keeps the full event name beside each number, so a caller can check the exact form of the name,
// as GetListRevAllAdCentMilestone does.
std::vector<std::pair<int32_t, std::string>> AdjustAnalyticEventConfig::GetListValueEventWithEvent(
    std::string_view prefix, std::string_view end) const {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const Param& p : listData) {
        if (p.gameEvent.find(prefix) == std::string::npos) continue;
        int32_t v = 0;
        if (TryGetValueEvent(p.gameEvent, prefix, end, v)) out.emplace_back(v, p.gameEvent);
    }
    return out;
}

// "play_level_first_time_5" contains this prefix too, but its rest "first_time_5" is not a number,
// so first-time rows stay out without an ignore text.
std::vector<int32_t> AdjustAnalyticEventConfig::GetListPlayLevel() const {
    return GetListValueEvent("play_level_", "", "");
}

std::vector<int32_t> AdjustAnalyticEventConfig::GetListPlayLevelFirstTime() const {
    return GetListValueEvent("play_level_first_time_", "", "");
}

// "inter_" also occurs inside "rev_inter_10", which would parse as 10. The ignore text keeps such
// revenue rows out of the interstitial counts.
std::vector<int32_t> AdjustAnalyticEventConfig::GetListInter() const {
    return GetListValueEvent("inter_", "", "rev_inter");
}

// Each of the four kinds gets an entry, empty when no row matches. "rev_inter_n_reward_5" also
// contains "rev_inter_", but "n_reward_5" does not parse, so the row counts for INTER_N_REWARD
// alone.
std::map<RevAdType, std::vector<int32_t>> AdjustAnalyticEventConfig::GetListMilestone() const {
    std::map<RevAdType, std::vector<int32_t>> out;
    const std::pair<RevAdType, const char*> kinds[] = {
        {RevAdType::INTER, "rev_inter_"},
        {RevAdType::BANNER, "rev_banner_"},
        {RevAdType::REWARD, "rev_reward_"},
        {RevAdType::INTER_N_REWARD, "rev_inter_n_reward_"},
    };
    for (const auto& [kind, prefix] : kinds) {
        out[kind] = GetListValueEvent(prefix, "", "");
        engine::Log::Warning(std::string(ToString(kind)) + ":" + JoinInts(out[kind]));
    }
    return out;
}

// The number in the name is in hundredths: "rev_all_ad_50_cent" becomes a step of 0.5. Rebuilding
// the name from the parsed number also turns away spellings such as "rev_all_ad_050_cent", which
// parses to 50 but is not the same text.
std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListRevAllAdCentMilestone() const {
    std::vector<RevMilestone> out;
    for (const auto& [n, name] : GetListValueEventWithEvent("rev_all_ad_", "_cent")) {
        // Only rows named exactly "rev_all_ad_" + N + "_cent".
        if (name != "rev_all_ad_" + std::to_string(n) + "_cent") continue;
        out.emplace_back(name, static_cast<float>(n) / 100.0f);
        engine::Log::Warning(name + ":" + std::to_string(out.back().step));
    }
    return out;
}

// Rows are matched by event name. Table rows the sheet does not mention stay as they are, while a
// mentioned row has all its parameters replaced, not just the cells that are filled.
void AdjustAnalyticEventConfig::UpdateData(const std::vector<std::vector<std::string>>& sheet,
                                           bool isDefault) {
    if (sheet.empty()) return;
    // -1 marks a column the header lacks. `cell` then yields empty text, which gives an empty
    // token or a false flag.
    int adjustCol = -1, firebaseCol = -1, revCol = -1;
    for (size_t c = 0; c < sheet[0].size(); ++c) {
        const std::string h = Trim(sheet[0][c]);
        if (h == "Adjust") adjustCol = static_cast<int>(c);
        if (h == "Firebase") firebaseCol = static_cast<int>(c);
        if (h == "Adjust in app revenue") revCol = static_cast<int>(c);
    }
    // Rows may be shorter than the header; a cell past the end of its row reads as empty instead
    // of indexing out of range.
    auto cell = [](const std::vector<std::string>& row, int col) {
        return col >= 0 && static_cast<size_t>(col) < row.size() ? Trim(row[col]) : std::string();
    };
    for (size_t r = 1; r < sheet.size(); ++r) {
        const std::string event = cell(sheet[r], 0);
        if (event.empty()) continue;
        Param* row = nullptr;
        for (Param& p : listData)
            if (p.gameEvent == event) row = &p;
        if (!row) {
            // push_back may move the rows, so the pointer is taken from the vector afterwards and
            // is used only within this pass of the loop.
            listData.push_back(Param{event, {}});
            row = &listData.back();
        }
        // Flags are true only for the exact text "TRUE"; isDefault switches the Firebase flag on
        // whatever the cell says. isUnique has no column: it follows from "unique" appearing in
        // the event name.
        row->param = {cell(sheet[r], adjustCol), isDefault || cell(sheet[r], firebaseCol) == "TRUE",
                      cell(sheet[r], revCol) == "TRUE", event.find("unique") != std::string::npos};
    }
}

}  // namespace Kavro
