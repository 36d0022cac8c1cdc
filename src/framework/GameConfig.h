// The game's tuning asset: level thresholds that switch features on, tile orientations,
// flight timing, helper prices, and the references to the level list, face theme, tile
// templates, curve, effects and wheel data.
//
// The data controller loads it (GameConfig::Load) and registers it in the pool; behaviours
// read it through their Config() accessor. The numbers come from assets/GameConfig.json;
// the referenced assets are plain pointers and templates that the subsystem owning each
// type fills in when it wires the scene (their types are defined in namespace Kavro in their
// own folders; engine::AnimationCurve belongs to the engine's animation layer).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BaseConfig.h"
#include "framework/Pool.h"
#include "framework/_EmptyConfig.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

namespace engine {
class AnimationCurve;
class JsonAsset;
}  // namespace engine

namespace Kavro {

class ListLevelConfig;
class SquareDataConfig;
class ConsencutiveRandomConfig;
class DataRewardLuckyWheelConfig;
class PlayerSecret;

class GameConfig : public BaseConfig {
public:
    _EmptyConfig emptyConfig;
    std::shared_ptr<ListLevelConfig> listLevelConfig;
    std::shared_ptr<SquareDataConfig> defaultTheme;
    // Hand tile lying across, both faces open; standing with face A open; with face B open.
    engine::Vector3 horizontalTile{0.0f, 0.0f, 0.0f};
    engine::Vector3 verticalTile{0.0f, 90.0f, 0.0f};
    engine::Vector3 verticalRevertTile{0.0f, 270.0f, 0.0f};
    engine::Template baseTile;
    engine::Template goldTile;
    // Height profile of the board-to-hand flight, 0 to 1 in and out.
    std::shared_ptr<engine::AnimationCurve> tileCurve;
    int coinRewardEndGame = 20;
    int coinPerTileOnDeck = 5;
    engine::Template audioTemplate;
    std::shared_ptr<ConsencutiveRandomConfig> consencutiveRandomConfig;
    float timeEffectMove = 0.6f;
    int levelBackHome = 5;
    int levelShowNoAdsPackage = 10;
    int levelShowDailySpin = 8;
    int levelShowTutorialGoldTile = 6;
    int levelShowTutorialAlbum = 6;
    int levelAddFreeGoldTile = 6;
    std::vector<int> listLevelTutorialDelay{1, 2};
    int firstLevelAds = 5;
    int levelResetCooldown = 16;
    int levelShowBanner = 6;
    int goldBaseAddTileHelper = 300;
    int gNextAddTileHelper = 120;
    int goldBaseGoldTileHelper = 300;
    int gNextGoldTileHelper = 200;
    int goldBaseUndoHelper = 100;
    int gNextUndoHelper = 50;
    std::shared_ptr<DataRewardLuckyWheelConfig> dataRewardLuckyWheelConfig;
    engine::Template effectClickTile;
    int maxSpinWheelDay = 4;

    // assets/<name>.json over the constructor defaults; a missing or broken file, or a bad
    // member, is logged with its path and the member at fault, and the default stays.
    static std::shared_ptr<GameConfig> Load(std::string_view name = "GameConfig");
    // The numbers and orientations of an asset; the references are wired by the scene.
    void Read(const engine::JsonAsset& json);

    // The player record from the pool (include "data/PlayerSecret.h" to use it).
    template <typename P = ::Kavro::PlayerSecret>
    P* playerData() const {
        return Pool::Get<P>();
    }

    // Whether the board of `level` opens a second later, for the tutorial.
    bool LevelDelayTutorial(int level) const;

    // Minimum seconds between interstitials at level end, for the player's level.
    template <typename P = ::Kavro::PlayerSecret>
    float GetTimeDelayShowInterAds() const {
        return GetTimeDelayShowInterAds(playerData<P>()->level);
    }
    // The same rule for a given level: none below and at `firstLevelAds` (999999), 300 up
    // to level 10, 120 up to 20, 60 above.
    float GetTimeDelayShowInterAds(int level) const;
};

}  // namespace Kavro
