// The unique-event record's saved document.
#include "services/AnalyticSaveData.h"

#include "data/JsonFields.h"

namespace Kavro {

using Json = JsonFields::Json;

// Converts the record of sent unique events to JSON and back, as
// {"listParam":[{"eventName":"x","listType":[1,2]}]}, with each sink stored as its enum number.
// Reading fails only when the root is not an object; malformed entries below it are skipped.
// Entries are appended to what `d` already holds, so it should arrive empty.
void WriteJson(Json& j, const AnalyticSaveData& d) {
    Json list = Json::array();
    for (const AnalyticDataParam& p : d.listParam) {
        Json types = Json::array();
        for (AnalyticDataParamType t : p.listType) types.push_back(static_cast<int32_t>(t));
        list.push_back(Json{{"eventName", p.eventName}, {"listType", std::move(types)}});
    }
    j = Json{{"listParam", std::move(list)}};
}

bool ReadJson(const Json& j, AnalyticSaveData& d) {
    if (!j.is_object()) return false;
    const auto it = j.find("listParam");
    if (it == j.end() || !it->is_array()) return true;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        AnalyticDataParam p;
        JsonFields::Read(entry, "eventName", p.eventName);
        if (const auto types = entry.find("listType"); types != entry.end() && types->is_array()) {
            for (const auto& t : *types) {
                int32_t v = 0;
                // Only 1 and 2 are enum members, so a stored 3 is dropped instead of being cast to
                // a sink that does not exist.
                if (JsonFields::Take(t, v) && (v == 1 || v == 2))
                    p.listType.push_back(static_cast<AnalyticDataParamType>(v));
            }
        }
        d.listParam.push_back(std::move(p));
    }
    return true;
}

}  // namespace Kavro
