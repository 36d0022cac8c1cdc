// The event table: which game events go to the attribution service and with which token,
// which stay away from the analytics service, which carry revenue, and which are sent once
// per install; and the level, interstitial and revenue milestones read from its rows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/BaseConfig.h"
#include "services/RevAdType.h"
#include "services/RevMilestone.h"

namespace engine {
class JsonAsset;
}

namespace Kavro {

struct PlatformConfigUrl {
    std::string defaultEventUrl;
    std::string appVersion;
    std::string marketingEventUrl;
};

struct PlatformParam {
    std::string adjustEventId;
    bool isPushEventFirebase = true;
    bool isAdjustRev = false;
    bool isUnique = false;
};

class AdjustAnalyticEventConfig : public BaseConfig {
public:
    struct Param {
        std::string gameEvent;
        Kavro::PlatformParam param;
    };

    PlatformConfigUrl configUrl;
    std::vector<Param> listData;

    // assets/<name>.json; rows without a game event are logged and skipped.
    static std::shared_ptr<AdjustAnalyticEventConfig> Load(std::string_view name);
    void Read(const engine::JsonAsset& json);

    // Game event -> token over rows with both; a later row replaces an earlier token.
    std::map<std::string, std::string> GetDictEvent() const;
    const Param* GetEventParam(std::string_view eventName) const;
    // The int after the first `first` in `origin`, up to the next `end` (to the end when `end`
    // is empty).
    static bool TryGetValueEvent(std::string_view origin, std::string_view first,
                                 std::string_view end, int32_t& result);
    std::vector<int32_t> GetListValueEvent(std::string_view prefix, std::string_view end,
                                           std::string_view ignore) const;
    std::vector<std::pair<int32_t, std::string>> GetListValueEventWithEvent(
        std::string_view prefix, std::string_view end) const;
    std::vector<int32_t> GetListPlayLevel() const;
    std::vector<int32_t> GetListPlayLevelFirstTime() const;
    std::vector<int32_t> GetListInter() const;
    std::map<RevAdType, std::vector<int32_t>> GetListMilestone() const;
    std::vector<RevMilestone> GetListRevAllAdCentMilestone() const;

    // Merges a sheet of rows of text cells (row 0 the header with the columns "Adjust",
    // "Firebase" and "Adjust in app revenue") into the table: the authoring-time import.
    void UpdateData(const std::vector<std::vector<std::string>>& sheetData, bool isDefault);
};

}  // namespace Kavro
