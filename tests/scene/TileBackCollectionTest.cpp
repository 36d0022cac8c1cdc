// The tile-back collections played through the driver: buying a back with gold from a page,
// equipping it, and seeing it on every tile of the next level and after a restart.
#include <gtest/gtest.h>

#include "art/TileBackArt.h"
#include "art/TileLook.h"
#include "art/TileModel.h"
#include "platform/render/BoxRenderer.h"
#include "support/HomeDriverFixture.h"

namespace {

using json = nlohmann::json;
using TileBackCollectionTest = testing_support::HomeDriverFixture;

constexpr const char* kList = "Canvas/PopupTilebackCollection";
constexpr const char* kPage = "Canvas/PopupCollectionPack/MainPanel";

TEST_F(TileBackCollectionTest, ABackBoughtWithGoldIsEquippedOnEveryTileAndKeptAfterARestart) {
    ReturningPlayer(9);
    Ok({{"cmd", "player"}, {"set", {{"gold", 1000}}}});
    Ok({{"cmd", "frames"}, {"n", 1}});
    Start();
    Press("Canvas/BottomBar/themeButton");
    EXPECT_EQ(
        TextOf(std::string(kList) + "/Container/CollectionHalloween/progressBar/progressText"),
        "1/7");
    Press(std::string(kList) + "/Container/CollectionHalloween");
    EXPECT_EQ(TextOf(std::string(kPage) + "/pageText"), "1/7");
    const std::string buy = std::string(kPage) + "/Grid/Cell1/interactButton";
    EXPECT_EQ(TextOf(buy + "/interactButtonBuyCoinText"), "200");
    Press(buy);
    json player = Ok({{"cmd", "player"}, {"set", json::object()}})["player"];
    EXPECT_EQ(player["gold"], 800);
    EXPECT_EQ(player["currentEquippedTileID"], "HalloweenPumpkins");
    EXPECT_TRUE(player["collectionTileData"]["HalloweenPumpkins"]["isBought"]);
    EXPECT_TRUE(player["collectionTileData"]["HalloweenPumpkins"]["isEquipped"]);
    // The default back it replaced now offers to be used again.
    EXPECT_FALSE(player["collectionTileData"]["HalloweenClassic"]["isEquipped"]);
    EXPECT_EQ(TextOf(std::string(kPage) + "/progressBar/progressText"), "2/7");
    Ok({{"cmd", "ui"}, {"path", std::string(kPage) + "/Grid/Cell0/interactButton"}});

    // A kill right after the purchase's frame loses nothing.
    Ok({{"cmd", "frames"}, {"n", 1}});
    Start();
    player = Ok({{"cmd", "player"}, {"set", json::object()}})["player"];
    EXPECT_EQ(player["gold"], 800);
    EXPECT_EQ(player["currentEquippedTileID"], "HalloweenPumpkins");
    Press(testing_support::kPlay);
    Ok({{"cmd", "frames"}, {"n", 2}});
    const auto pumpkins = art::TileBackArt::Get("Pumpkins");
    const auto tiles = scene->FindObjectsOfType<art::TileLook>();
    ASSERT_FALSE(tiles.empty());
    for (const art::TileLook* tile : tiles)
        EXPECT_EQ(tile->parts.body->bottom.texture, pumpkins) << tile->gameObject()->name();
}

TEST_F(TileBackCollectionTest, ShortOfGoldNothingIsBoughtAndThePagesPageAlong) {
    ReturningPlayer(9);
    Ok({{"cmd", "player"}, {"set", {{"gold", 199}}}});
    Press("Canvas/BottomBar/themeButton");
    Press(std::string(kList) + "/Container/CollectionHalloween");
    Press(std::string(kPage) + "/Grid/Cell1/interactButton");
    json player = Ok({{"cmd", "player"}, {"set", json::object()}})["player"];
    EXPECT_EQ(player["gold"], 199);
    EXPECT_FALSE(player["collectionTileData"]["HalloweenPumpkins"]["isBought"]);
    // Short of gold with purchases offered, the player is taken to the shop.
    EXPECT_EQ(Focus(), "PopupShop");
    Press("Canvas/BottomBar/themeButton");
    Press(std::string(kList) + "/Container/CollectionChristmas");
    EXPECT_EQ(TextOf(std::string(kPage) + "/pageText"), "2/7");
    EXPECT_EQ(TextOf(std::string(kPage) + "/Header/Title"), "Christmas");
    Press(std::string(kPage) + "/btnRight");
    EXPECT_EQ(TextOf(std::string(kPage) + "/pageText"), "3/7");
    EXPECT_EQ(TextOf(std::string(kPage) + "/Header/Title"), "Candy");
    // Six backs on three columns: nine cells, the last three empty and locked.
    for (int i = 0; i < 9; ++i) {
        const json cell =
            Ok({{"cmd", "ui"},
                {"path", std::string(kPage) + "/Grid/Cell" + std::to_string(i) + "/lockGroup"}});
        EXPECT_EQ(cell["active"], i >= 6) << i;
    }
    EXPECT_FALSE(Ask({{"cmd", "ui"}, {"path", std::string(kPage) + "/Grid/Cell9"}})["ok"]);
    Press(std::string(kPage) + "/btnLeft");
    Press(std::string(kPage) + "/btnLeft");
    EXPECT_EQ(TextOf(std::string(kPage) + "/Header/Title"), "Halloween");
    // Page 1 has nothing to its left.
    EXPECT_FALSE(Ask({{"cmd", "press"}, {"path", std::string(kPage) + "/btnLeft"}})["ok"]);
}

TEST_F(TileBackCollectionTest, AFullPagePaysItsRewardOnceAndNeverAgainAfterARestart) {
    ReturningPlayer(9);
    Ok({{"cmd", "player"}, {"set", {{"gold", 2000}, {"undoHelperCount", 0}}}});
    Press("Canvas/BottomBar/themeButton");
    Press(std::string(kList) + "/Container/CollectionHalloween");
    const std::string reward = std::string(kPage) + "/progressRewardBtn";
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", reward}})["interactable"]) << i;
        Press(std::string(kPage) + "/Grid/Cell" + std::to_string(i) + "/interactButton");
    }
    EXPECT_EQ(TextOf(std::string(kPage) + "/progressBar/progressText"), "7/7");
    // 200 + 250 + ... + 450 spent.
    EXPECT_EQ(Ok({{"cmd", "player"}, {"set", json::object()}})["player"]["gold"], 50);
    EXPECT_TRUE(Ok({{"cmd", "ui"}, {"path", reward}})["interactable"]);
    Press(reward);
    Ok({{"cmd", "wait"}, {"seconds", 3}});
    Press("Canvas/RewardPanel/tapToClaim");
    json player = Ok({{"cmd", "player"}, {"set", json::object()}})["player"];
    EXPECT_EQ(player["gold"], 350);
    EXPECT_EQ(player["undoHelperCount"], 1);
    EXPECT_TRUE(player["collectionRewardsCollected"]["Halloween"]);
    EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", reward}})["active"]);

    Ok({{"cmd", "frames"}, {"n", 1}});
    Start();
    Press("Canvas/BottomBar/themeButton");
    EXPECT_FALSE(Ok({{"cmd", "ui"},
                     {"path", std::string(kList) +
                                  "/Container/CollectionHalloween/progressRewardBtn"}})["active"]);
    Press(std::string(kList) + "/Container/CollectionHalloween");
    EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", reward}})["active"]);
    EXPECT_EQ(Ok({{"cmd", "player"}, {"set", json::object()}})["player"]["gold"], 350);
}

}  // namespace
