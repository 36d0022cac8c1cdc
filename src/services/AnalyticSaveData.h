// The persisted record ("AnalyticEventData") of unique analytics events already sent, and
// to which sinks.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Kavro {

enum class AnalyticDataParamType : int32_t { Adjust = 1, Firebase = 2 };

struct AnalyticDataParam {
    std::string eventName;
    std::vector<AnalyticDataParamType> listType;
    bool operator==(const AnalyticDataParam&) const = default;
};

class AnalyticSaveData {
public:
    std::vector<AnalyticDataParam> listParam;
    bool operator==(const AnalyticSaveData&) const = default;
};

void WriteJson(nlohmann::ordered_json& j, const AnalyticSaveData& d);
bool ReadJson(const nlohmann::ordered_json& j, AnalyticSaveData& d);

}  // namespace Kavro
