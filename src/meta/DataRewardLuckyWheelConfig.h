// The lucky wheel's pieces in order, read from the "LuckyWheelConfig" data asset.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "meta/RewardsLuckyWheel.h"

namespace engine {
class JsonAsset;
}

namespace Kavro {

class DataRewardLuckyWheelConfig {
public:
    // Not consulted by the wheel; kept for the asset's readers.
    int32_t levelUnlock = 9;
    std::vector<RewardsLuckyWheel> listRewardLuckyWheel;

    static std::shared_ptr<DataRewardLuckyWheelConfig> Load(
        std::string_view name = "LuckyWheelConfig");
    // A negative weight, or a reward type outside the four, is logged and its weight becomes
    // 0: such a piece is drawn on the wheel but never picked. At most kMaxPieces are kept.
    void Read(const engine::JsonAsset& json);

    static constexpr size_t kMaxPieces = 12;
};

}  // namespace Kavro
