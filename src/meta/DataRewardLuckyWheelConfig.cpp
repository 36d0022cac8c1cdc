// Reading the lucky wheel's pieces, with every bad weight or reward made harmless.
#include "meta/DataRewardLuckyWheelConfig.h"

#include "platform/app/Log.h"
#include "platform/json/JsonAsset.h"

namespace Kavro {

// Loads the wheel's pieces from a named asset into a fresh config. Read replaces the piece list,
// checks each entry in turn and neutralises a bad one by setting its weight to 0 instead of
// dropping it, so the remaining pieces keep their order and places on the wheel.
std::shared_ptr<DataRewardLuckyWheelConfig> DataRewardLuckyWheelConfig::Load(
    std::string_view name) {
    auto config = std::make_shared<DataRewardLuckyWheelConfig>();
    config->Read(engine::JsonAsset::Open(name));
    return config;
}

void DataRewardLuckyWheelConfig::Read(const engine::JsonAsset& json) {
    json.Read("levelUnlock", levelUnlock);
    listRewardLuckyWheel.clear();
    for (const engine::JsonAsset& entry : json.Array("listRewardLuckyWheel")) {
        // Tested before the entry is read, so a thirteenth entry logs one warning and ends the
        // loop with twelve pieces kept.
        if (listRewardLuckyWheel.size() == kMaxPieces) {
            engine::Log::Warning(json.path() + ": the wheel holds at most " +
                                 std::to_string(kMaxPieces) + " pieces; the rest are left out");
            break;
        }
        RewardsLuckyWheel piece;
        entry.Read("icon", piece.icon);
        entry.Read("percentageRandom", piece.percentageRandom);
        const engine::JsonAsset reward = entry.Object("dataReward");
        reward.Read("rewardAmount", piece.dataReward.rewardAmount);
        int32_t type = 0;
        reward.Read("typeReward", type);
        piece.dataReward.typeReward = static_cast<BonusDataReward>(type);
        // The raw number is checked rather than the enum, because the cast above accepts any
        // value, such as 7, without complaint.
        if (type < 0 || type > static_cast<int32_t>(BonusDataReward::GoldTileHelper)) {
            engine::Log::Warning(entry.path() + ": unknown reward type " + std::to_string(type) +
                                 "; the piece is never picked");
            piece.percentageRandom = 0;
        }
        if (piece.dataReward.rewardAmount < 0) {
            engine::Log::Warning(entry.path() +
                                 ": negative reward amount; the piece is never picked");
            // The amount is zeroed along with the weight, so no negative prize is left in the
            // list. An amount of exactly 0 passes and keeps its weight.
            piece.dataReward.rewardAmount = 0;
            piece.percentageRandom = 0;
        }
        // Comes after the other checks, which may already have set the weight to 0; a weight of -5
        // also ends as 0.
        if (piece.percentageRandom < 0) {
            engine::Log::Warning(entry.path() + ": negative weight " +
                                 std::to_string(piece.percentageRandom) + " counts as 0");
            piece.percentageRandom = 0;
        }
        listRewardLuckyWheel.push_back(piece);
    }
    if (listRewardLuckyWheel.empty())
        engine::Log::Warning(json.path() + ": the lucky wheel has no pieces; no spin is offered");
}

}  // namespace Kavro
