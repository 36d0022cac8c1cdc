// Loading of the game configuration and the rules it answers.
#include "framework/GameConfig.h"

#include <algorithm>

#include "meta/DataRewardLuckyWheelConfig.h"
#include "platform/json/JsonAsset.h"

namespace Kavro {

// Builds the configuration in layers and answers two level rules from it. Load starts from the
// constructor defaults, lets Read overlay the numbers of the JSON asset, then fetches the wheel
// rewards through their own loader. The other shared references, such as listLevelConfig, are
// still null when Load returns. The rules read the members directly, so they follow whatever the
// asset set.
std::shared_ptr<GameConfig> GameConfig::Load(std::string_view name) {
    auto config = std::make_shared<GameConfig>();
    config->Read(engine::JsonAsset::Open(name));
    config->dataRewardLuckyWheelConfig = DataRewardLuckyWheelConfig::Load();
    return config;
}

void GameConfig::Read(const engine::JsonAsset& json) {
    json.Read("horizontalTile", horizontalTile);
    json.Read("verticalTile", verticalTile);
    json.Read("verticalRevertTile", verticalRevertTile);
    json.Read("coinRewardEndGame", coinRewardEndGame);
    json.Read("coinPerTileOnDeck", coinPerTileOnDeck);
    json.Read("timeEffectMove", timeEffectMove);
    json.Read("levelBackHome", levelBackHome);
    json.Read("levelShowNoAdsPackage", levelShowNoAdsPackage);
    json.Read("levelShowDailySpin", levelShowDailySpin);
    json.Read("levelShowTutorialGoldTile", levelShowTutorialGoldTile);
    json.Read("levelShowTutorialAlbum", levelShowTutorialAlbum);
    json.Read("levelAddFreeGoldTile", levelAddFreeGoldTile);
    json.Read("listLevelTutorialDelay", listLevelTutorialDelay);
    json.Read("firstLevelAds", firstLevelAds);
    json.Read("levelResetCooldown", levelResetCooldown);
    json.Read("levelShowBanner", levelShowBanner);
    json.Read("goldBaseAddTileHelper", goldBaseAddTileHelper);
    json.Read("gNextAddTileHelper", gNextAddTileHelper);
    json.Read("goldBaseGoldTileHelper", goldBaseGoldTileHelper);
    json.Read("gNextGoldTileHelper", gNextGoldTileHelper);
    json.Read("goldBaseUndoHelper", goldBaseUndoHelper);
    json.Read("gNextUndoHelper", gNextUndoHelper);
    json.Read("maxSpinWheelDay", maxSpinWheelDay);
    // configData sits one level down in the JSON, inside the object emptyConfig.
    json.Object("emptyConfig").Read("configData", emptyConfig.configData);
}

// With the default list of 1 and 2, level 2 gives true and level 3 false; an empty list gives
// false.
bool GameConfig::LevelDelayTutorial(int level) const {
    return std::find(listLevelTutorialDelay.begin(), listLevelTutorialDelay.end(), level) !=
           listLevelTutorialDelay.end();
}

float GameConfig::GetTimeDelayShowInterAds(int level) const {
    // This test comes first, so firstLevelAds overrides the steps below: with 12, level 11 gives
    // 999999 and level 13 gives 120, and 300 is never reached.
    if (level <= firstLevelAds) return 999999.0f;
    if (level <= 10) return 300.0f;
    if (level <= 20) return 120.0f;
    return 60.0f;
}

}  // namespace Kavro
