// The tile-back collections played through the driver: buying a back with gold from a page,
// equipping it, and seeing it on every tile of the next level and after a restart.
#include <gtest/gtest.h>

#include "art/TileBackArt.h"
#include "art/TileLook.h"
#include "art/TileModel.h"
#include "data/PlayerSecret.h"
#include "framework/Game.h"
#include "meta/CollectionCatalog.h"
#include "platform/json/JsonAsset.h"
#include "platform/render/BoxRenderer.h"
#include "support/HomeDriverFixture.h"
#include "ui/PopupTilebackCollection.h"
#include "ui/UIGroup.h"

namespace {

using json = nlohmann::json;
using TileBackCollectionTest = testing_support::HomeDriverFixture;

// Drives the tile-back pages: backs are bought with gold or through the store, equipped, counted
// towards a page's reward and checked again after a restart. Presses go through the driver by
// canvas path, and results are read from the page's texts, from the driver's view of an object and
// from the player's data. Purchases on a page must also show in the list beneath it and, for an
// equipped back, on the tiles of the next level. One group of tests swaps in a catalogue of its
// own to get a page tall enough to scroll.
constexpr const char* kPage = "Canvas/PopupCollectionPack/MainPanel";
constexpr const char* kCells = "Canvas/PopupCollectionPack/MainPanel/Grid/Viewport/Content";
constexpr const char* kButtons = "Canvas/PopupTilebackCollection/List/Viewport/Content";

TEST_F(TileBackCollectionTest, ABackBoughtWithGoldIsEquippedOnEveryTileAndKeptAfterARestart) {
    ReturningPlayer(9);
    Ok({{"cmd", "player"}, {"set", {{"gold", 1000}}}});
    // A frame has to pass before the restart so that the gold just set is saved.
    Ok({{"cmd", "frames"}, {"n", 1}});
    Start();
    Press("Canvas/BottomBar/themeButton");
    // One of the seven backs counts as owned from the beginning, so the first purchase leads to
    // 2/7.
    EXPECT_EQ(TextOf(std::string(kButtons) + "/CollectionHalloween/progressBar/progressText"),
              "1/7");
    Press(std::string(kButtons) + "/CollectionHalloween");
    EXPECT_EQ(TextOf(std::string(kPage) + "/pageText"), "1/7");
    const std::string buy = std::string(kCells) + "/Cell1/interactButton";
    EXPECT_EQ(TextOf(buy + "/interactButtonBuyCoinText"), "200");
    Press(buy);
    // Setting an empty object changes nothing; the command is used here for its answer, which
    // carries the player's data.
    json player = Ok({{"cmd", "player"}, {"set", json::object()}})["player"];
    // The price shown on the button was 200, so 1000 leaves 800.
    EXPECT_EQ(player["gold"], 800);
    // The id joins the collection's name and the back's own name; the art further down is looked
    // up by the second part alone.
    EXPECT_EQ(player["currentEquippedTileID"], "HalloweenPumpkins");
    EXPECT_TRUE(player["collectionTileData"]["HalloweenPumpkins"]["isBought"]);
    EXPECT_TRUE(player["collectionTileData"]["HalloweenPumpkins"]["isEquipped"]);
    // The default back it replaced now offers to be used again.
    EXPECT_FALSE(player["collectionTileData"]["HalloweenClassic"]["isEquipped"]);
    EXPECT_EQ(TextOf(std::string(kPage) + "/progressBar/progressText"), "2/7");
    Ok({{"cmd", "ui"}, {"path", std::string(kCells) + "/Cell0/interactButton"}});

    // A kill right after the purchase's frame loses nothing.
    Ok({{"cmd", "frames"}, {"n", 1}});
    Start();
    player = Ok({{"cmd", "player"}, {"set", json::object()}})["player"];
    EXPECT_EQ(player["gold"], 800);
    EXPECT_EQ(player["currentEquippedTileID"], "HalloweenPumpkins");
    Press(testing_support::kPlay);
    // Lets the level come up so that its tiles exist before they are searched for.
    Ok({{"cmd", "frames"}, {"n", 2}});
    const auto pumpkins = art::TileBackArt::Get("Pumpkins");
    const auto tiles = scene->FindObjectsOfType<art::TileLook>();
    // Without this, a level with no tiles would pass, because the loop would check nothing.
    ASSERT_FALSE(tiles.empty());
    for (const art::TileLook* tile : tiles)
        EXPECT_EQ(tile->parts.body->bottom.texture, pumpkins) << tile->gameObject()->name();
}

TEST_F(TileBackCollectionTest, ShortOfGoldNothingIsBoughtAndThePagesPageAlong) {
    ReturningPlayer(9);
    // One short of the price of 200, the nearest amount that must still be refused.
    Ok({{"cmd", "player"}, {"set", {{"gold", 199}}}});
    Press("Canvas/BottomBar/themeButton");
    Press(std::string(kButtons) + "/CollectionHalloween");
    Press(std::string(kCells) + "/Cell1/interactButton");
    json player = Ok({{"cmd", "player"}, {"set", json::object()}})["player"];
    EXPECT_EQ(player["gold"], 199);
    EXPECT_FALSE(player["collectionTileData"]["HalloweenPumpkins"]["isBought"]);
    // Short of gold with purchases offered, the player is taken to the shop.
    EXPECT_EQ(Focus(), "PopupShop");
    Press("Canvas/BottomBar/themeButton");
    Press(std::string(kButtons) + "/CollectionChristmas");
    EXPECT_EQ(TextOf(std::string(kPage) + "/pageText"), "2/7");
    EXPECT_EQ(TextOf(std::string(kPage) + "/Header/Title"), "Christmas");
    // Moves from page 2 to page 3 without going back to the list.
    Press(std::string(kPage) + "/btnRight");
    EXPECT_EQ(TextOf(std::string(kPage) + "/pageText"), "3/7");
    EXPECT_EQ(TextOf(std::string(kPage) + "/Header/Title"), "Candy");
    // Six backs on three columns: nine cells, the last three empty and locked.
    for (int i = 0; i < 9; ++i) {
        const json cell =
            Ok({{"cmd", "ui"},
                {"path", std::string(kCells) + "/Cell" + std::to_string(i) + "/lockGroup"}});
        // Cells 0 to 5 hold the six backs and show no lock, while 6 to 8 are fillers and do. Two
        // rows would have held the backs, so the third is there only to fill the page.
        EXPECT_EQ(cell["active"], i >= 6) << i;
    }
    // Ask is used where a refusal is the expected answer, since its result can be checked for ok
    // being false.
    EXPECT_FALSE(Ask({{"cmd", "ui"}, {"path", std::string(kCells) + "/Cell9"}})["ok"]);
    // Two steps back from page 3 pass Christmas and end on the first page.
    Press(std::string(kPage) + "/btnLeft");
    Press(std::string(kPage) + "/btnLeft");
    EXPECT_EQ(TextOf(std::string(kPage) + "/Header/Title"), "Halloween");
    // Page 1 has nothing to its left.
    EXPECT_FALSE(Ask({{"cmd", "press"}, {"path", std::string(kPage) + "/btnLeft"}})["ok"]);
}

TEST_F(TileBackCollectionTest, AFullPagePaysItsRewardOnceAndNeverAgainAfterARestart) {
    ReturningPlayer(9);
    // The helper count is set to zero so that the reward's single undo can be checked as an exact
    // number.
    Ok({{"cmd", "player"}, {"set", {{"gold", 2000}, {"undoHelperCount", 0}}}});
    Press("Canvas/BottomBar/themeButton");
    Press(std::string(kButtons) + "/CollectionHalloween");
    const std::string reward = std::string(kPage) + "/progressRewardBtn";
    // Starts at 1 because Cell0 is already owned. The reward is checked before each purchase, so
    // it must stay locked from 1/7 up to 6/7.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", reward}})["interactable"]) << i;
        Press(std::string(kCells) + "/Cell" + std::to_string(i) + "/interactButton");
    }
    EXPECT_EQ(TextOf(std::string(kPage) + "/progressBar/progressText"), "7/7");
    // 200 + 250 + ... + 450 spent.
    EXPECT_EQ(Ok({{"cmd", "player"}, {"set", json::object()}})["player"]["gold"], 50);
    EXPECT_TRUE(Ok({{"cmd", "ui"}, {"path", reward}})["interactable"]);
    Press(reward);
    // The reward panel needs this time before it can be tapped to claim.
    Ok({{"cmd", "wait"}, {"seconds", 3}});
    Press("Canvas/RewardPanel/tapToClaim");
    json player = Ok({{"cmd", "player"}, {"set", json::object()}})["player"];
    // The reward pays 300 gold on top of the 50 that were left, and one undo helper.
    EXPECT_EQ(player["gold"], 350);
    EXPECT_EQ(player["undoHelperCount"], 1);
    EXPECT_TRUE(player["collectionRewardsCollected"]["Halloween"]);
    EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", reward}})["active"]);

    // Gives the claim a frame to be saved; the restart that follows must find it already
    // collected.
    Ok({{"cmd", "frames"}, {"n", 1}});
    Start();
    Press("Canvas/BottomBar/themeButton");
    // The list has a reward button of its own for each collection, so it is checked separately
    // from the one on the page.
    EXPECT_FALSE(
        Ok({{"cmd", "ui"},
            {"path", std::string(kButtons) + "/CollectionHalloween/progressRewardBtn"}})["active"]);
    Press(std::string(kButtons) + "/CollectionHalloween");
    EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", reward}})["active"]);
    EXPECT_EQ(Ok({{"cmd", "player"}, {"set", json::object()}})["player"]["gold"], 350);
}

}  // namespace

namespace {

constexpr const char* kCard = "Canvas/PopupCollectionPack/MainPanel/iapPack";
constexpr const char* kConfirm = "Canvas/PopupStoreConfirm/MainPanel/confirmBtn";
constexpr const char* kCancel = "Canvas/PopupStoreConfirm/MainPanel/cancelBtn";

// A pack that has no entry in the map counts as not bought, the same as an entry set to false.
bool RainbowBought() {
    const auto& bought = Kavro::Pool::Get<Kavro::PlayerSecret>()->iapTileAssetsBought;
    const auto it = bought.find(Kavro::IAPTileAsset::Rainbow);
    return it != bought.end() && it->second;
}

TEST_F(TileBackCollectionTest,
       ThePagesPackIsBoughtThroughTheStoreAndAFailureOrCancelChangesNothing) {
    ReturningPlayer(9);
    Press("Canvas/BottomBar/themeButton");
    Press(std::string(kButtons) + "/CollectionCandy");
    ASSERT_TRUE(Ok({{"cmd", "ui"}, {"path", kCard}})["active"]);
    EXPECT_EQ(TextOf(std::string(kCard) + "/Title"), "Rainbow Tile Backs");
    EXPECT_EQ(TextOf(std::string(kCard) + "/btnBuy/txtPrice"), "$1.99");
    // The sixth and last back on the Candy page, the one sold for money as part of the pack.
    const std::string pack = std::string(kCells) + "/Cell5/interactButton";
    // Run after each failed attempt. It closes the fail popup first, so the page underneath can be
    // pressed again, and then checks that ownership, the back's price label, the card and the
    // progress are as before. The argument names the attempt in failure messages.
    const auto unchanged = [&](const char* how) {
        EXPECT_TRUE(Ok({{"cmd", "ui"}, {"path", "Canvas/PopupPurchaseFail"}})["active"]) << how;
        Press("Canvas/PopupPurchaseFail/MainPanel/btnOk");
        EXPECT_FALSE(RainbowBought()) << how;
        EXPECT_TRUE(Ok({{"cmd", "ui"}, {"path", pack + "/interactButtonBuyIAPText"}})["active"])
            << how;
        EXPECT_TRUE(Ok({{"cmd", "ui"}, {"path", kCard}})["active"]) << how;
        EXPECT_EQ(TextOf(std::string(kPage) + "/progressBar/progressText"), "0/6") << how;
    };
    // The failure applies to the next payment only: the second attempt below gets the usual
    // confirmation and is cancelled there.
    Ok({{"cmd", "store"}, {"next", {"fail"}}});
    Press(std::string(kCard) + "/btnBuy");
    Ok({{"cmd", "frames"}, {"n", 3}});
    unchanged("declined");
    Press(std::string(kCard) + "/btnBuy");
    Press(kCancel);
    Ok({{"cmd", "frames"}, {"n", 3}});
    unchanged("cancelled");

    // The back's own button asks for the same product as the card.
    Press(pack);
    EXPECT_EQ(TextOf("Canvas/PopupStoreConfirm/MainPanel/Question"),
              "Buy Rainbow Tile Backs for $1.99?");
    Press(kConfirm);
    Ok({{"cmd", "frames"}, {"n", 3}});
    // Lets the interface come to rest before the success popup is pressed.
    Ok({{"cmd", "settle"}});
    EXPECT_TRUE(RainbowBought());
    Press("Canvas/PopupPurchaseSuccess/MainPanel/btnContinue");
    // The open page and the list under it show the pack at once; the card goes a moment later.
    EXPECT_TRUE(Ok({{"cmd", "ui"}, {"path", pack + "/interactButtonEquipText"}})["active"]);
    EXPECT_EQ(TextOf(std::string(kPage) + "/progressBar/progressText"), "1/6");
    EXPECT_EQ(TextOf(std::string(kButtons) + "/CollectionCandy/progressBar/progressText"), "1/6");
    // A single purchase raises two collections from 0/6 to 1/6, because the pack holds one back
    // for each of them.
    EXPECT_EQ(TextOf(std::string(kButtons) + "/CollectionWeather/progressBar/progressText"), "1/6");
    Ok({{"cmd", "wait"}, {"seconds", 1.5}});
    EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", kCard}})["active"]);
    // The same button that asked for money before now equips the back.
    Press(pack);
    EXPECT_EQ(Ok({{"cmd", "player"}, {"set", json::object()}})["player"]["currentEquippedTileID"],
              "CandyRainbowSwirl");
    // Weather's Rainbow back came in the same pack: no card there either.
    Press(std::string(kPage) + "/btnRight");
    // Weather lies two pages to the right of Candy.
    Press(std::string(kPage) + "/btnRight");
    EXPECT_EQ(TextOf(std::string(kPage) + "/Header/Title"), "Weather");
    EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", kCard}})["active"]);
}

}  // namespace

namespace {

// Eleven backs on one page: four rows of cells, more than the page's view holds.
constexpr const char* kTallPage = R"({"collections": [{"collectionType": "Halloween",
  "collectionTileItems": [
    {"tileAsset": "Back0", "buyWithGold": true, "goldAmt": 100},
    {"tileAsset": "Back1", "buyWithGold": true, "goldAmt": 110},
    {"tileAsset": "Back2", "buyWithGold": true, "goldAmt": 120},
    {"tileAsset": "Back3", "buyWithGold": true, "goldAmt": 130},
    {"tileAsset": "Back4", "buyWithGold": true, "goldAmt": 140},
    {"tileAsset": "Back5", "buyWithGold": true, "goldAmt": 150},
    {"tileAsset": "Back6", "buyWithGold": true, "goldAmt": 160},
    {"tileAsset": "Back7", "buyWithGold": true, "goldAmt": 170},
    {"tileAsset": "Back8", "buyWithGold": true, "goldAmt": 180},
    {"tileAsset": "Back9", "buyWithGold": true, "goldAmt": 190},
    {"tileAsset": "Back10", "buyWithGold": true, "goldAmt": 200}
  ]}]})";

// Vertical extent in the driver's coordinates, where y grows downwards, so bottom is the larger
// number.
struct Box {
    float top, bottom;
};

class TallPageTest : public testing_support::HomeDriverFixture {
protected:
    // Puts the eleven-back catalogue in place before the list is opened, so that the page is built
    // from it. The gold is far more than any back costs, so an unwanted purchase would go through
    // and show in the balance.
    void OpenTallPage() {
        ReturningPlayer(9);
        Ok({{"cmd", "player"}, {"set", {{"gold", 5000}}}});
        const auto* group = Kavro::Pool::Get<Kavro::UIGroup>();
        // Allows for a missing group as well as a popup of another type; both end in the assertion
        // below with a null pointer.
        auto* list = dynamic_cast<Kavro::PopupTilebackCollection*>(
            group ? group->popupTilebackCollection.get() : nullptr);
        ASSERT_NE(list, nullptr);
        // Shared ownership keeps the catalogue alive in the list after this function returns.
        auto content = std::make_shared<Kavro::CollectionCatalog>();
        content->Read(engine::JsonAsset::Parse(kTallPage, "tall.json"));
        list->catalog = content;
        Press("Canvas/BottomBar/themeButton");
        Press(std::string(kButtons) + "/CollectionHalloween");
    }
    Box BoxOf(const std::string& path) {
        const json r = Ok({{"cmd", "ui"}, {"path", path}})["rect"];
        return {r["y"].get<float>(), r["y"].get<float>() + r["height"].get<float>()};
    }
    // Input is bottom-left based; the driver's rectangles are top-left based.
    static engine::Vector2 At(float x, float top) { return {x, 1920.0f - top}; }
    void Frame() { Ok({{"cmd", "frames"}, {"n", 1}}); }
    // Presses, moves and releases with a frame after each event, so the drag is seen as movement
    // and not as a jump. Positions are distances from the top: a smaller toTop drags upwards and
    // brings lower rows into view.
    void Drag(float x, float fromTop, float toTop) {
        engine::Input::FeedPointerButton(0, true, At(x, fromTop));
        Frame();
        // Eight equal steps: a drag of 600 moves 75 per frame, and the eighth lands exactly where
        // the button is released.
        for (int i = 1; i <= 8; ++i) {
            engine::Input::FeedPointerMove(At(x, fromTop + (toTop - fromTop) * float(i) / 8));
            Frame();
        }
        engine::Input::FeedPointerButton(0, false, At(x, toTop));
        Frame();
    }
};

TEST_F(TallPageTest, AGridTallerThanThePageScrollsByDragAndWheelAndADragBuysNothing) {
    OpenTallPage();
    const std::string grid = std::string(kPage) + "/Grid";
    // Eleven backs padded to whole rows of three: twelve cells.
    Ok({{"cmd", "ui"}, {"path", std::string(kCells) + "/Cell11"}});
    // Twelve cells are numbered 0 to 11, so Cell12 must not exist.
    EXPECT_FALSE(Ask({{"cmd", "ui"}, {"path", std::string(kCells) + "/Cell12"}})["ok"]);
    const Box view = BoxOf(grid);
    const Box first = BoxOf(std::string(kCells) + "/Cell0");
    const Box last = BoxOf(std::string(kCells) + "/Cell11");
    EXPECT_NEAR(first.top, view.top + 10, 1);  // at the top, under the grid's padding
    // The last row has to begin below the visible part, otherwise there would be nothing to
    // scroll.
    ASSERT_GT(last.bottom, view.bottom);

    // A drag that starts on a buy button scrolls, and buys nothing.
    const float buyTop = BoxOf(std::string(kCells) + "/Cell4/interactButton").top + 20;
    // Starts 20 below the top edge of Cell4's buy button and goes 600 up, further than the list
    // can follow.
    Drag(540, buyTop, buyTop - 600);
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Ok({{"cmd", "player"}, {"set", json::object()}})["player"]["gold"], 5000);
    const Box scrolled = BoxOf(std::string(kCells) + "/Cell11");
    // Clamped: the last row rests on the bottom edge, the grid's padding under it.
    EXPECT_NEAR(scrolled.bottom, view.bottom - 10, 1);
    // Cell10 holds Back10, priced at 200. A plain press on it still buys after the drag, so the
    // drag has not left the buttons dead.
    Ok({{"cmd", "press"}, {"path", std::string(kCells) + "/Cell10/interactButton"}});
    EXPECT_EQ(Ok({{"cmd", "player"}, {"set", json::object()}})["player"]["gold"], 5000 - 200);

    // The wheel scrolls back up, and a page opened again starts at the top.
    engine::Input::FeedPointerMove(At(540, (view.top + view.bottom) / 2));
    // Each notch gets its own frame. The grid must come to rest where it began and not run past
    // the top.
    for (int i = 0; i < 10; ++i) {
        engine::Input::FeedScroll({0, 1});
        Frame();
    }
    EXPECT_NEAR(BoxOf(std::string(kCells) + "/Cell0").top, first.top, 1);
    // Scrolls away from the top again, so that the reopened page has an old position to forget.
    Drag(540, view.bottom - 50, view.top + 50);
    Ok({{"cmd", "settle"}});
    Press(std::string(kPage) + "/btnClose");
    Press(std::string(kButtons) + "/CollectionHalloween");
    EXPECT_NEAR(BoxOf(std::string(kCells) + "/Cell0").top, first.top, 1);
}

}  // namespace

namespace {

TEST_F(TileBackCollectionTest, APageWithTwoPacksOffersTheSecondOnceTheFirstIsBought) {
    ReturningPlayer(9);
    Press("Canvas/BottomBar/themeButton");
    Press(std::string(kButtons) + "/CollectionSpecial");
    EXPECT_EQ(TextOf(std::string(kCard) + "/Title"), "Rome Tile Backs");
    Press(std::string(kCard) + "/btnBuy");
    Press(kConfirm);
    Ok({{"cmd", "frames"}, {"n", 3}});
    Ok({{"cmd", "settle"}});
    // The thanks are for what was bought, though the card moves on to the next pack.
    EXPECT_EQ(TextOf("Canvas/PopupPurchaseSuccess/MainPanel/Contents"), "Rome tile backs");
    Press("Canvas/PopupPurchaseSuccess/MainPanel/btnContinue");
    // The card changes only some time after the popup is closed, so its new title is read after a
    // wait.
    Ok({{"cmd", "wait"}, {"seconds", 1.5}});
    ASSERT_TRUE(Ok({{"cmd", "ui"}, {"path", kCard}})["active"]);
    EXPECT_EQ(TextOf(std::string(kCard) + "/Title"), "New York Tile Backs");
    EXPECT_EQ(TextOf(std::string(kPage) + "/progressBar/progressText"), "2/7");
}

}  // namespace

namespace {

TEST_F(TileBackCollectionTest, WithoutPurchasesOnOfferMoneyBacksShowNoButtonAndNoCard) {
    ReturningPlayer(9);
    // Switched off before the list is opened, so both the list and the page are shown with
    // purchases unavailable.
    Kavro::Pool::Get<Kavro::Game>()->activeIAP = false;
    Press("Canvas/BottomBar/themeButton");
    EXPECT_FALSE(
        Ok({{"cmd", "ui"}, {"path", "Canvas/PopupTilebackCollection/goToShopButton"}})["active"]);
    Press(std::string(kButtons) + "/CollectionCandy");
    EXPECT_FALSE(Ok({{"cmd", "ui"}, {"path", kCard}})["active"]);
    // Cell5 is the Candy back that is sold only through the pack, so with no store there is
    // nothing its button could offer.
    EXPECT_FALSE(
        Ok({{"cmd", "ui"}, {"path", std::string(kCells) + "/Cell5/interactButton"}})["active"]);
    // Backs sold for gold are still sold.
    EXPECT_TRUE(
        Ok({{"cmd", "ui"}, {"path", std::string(kCells) + "/Cell0/interactButton"}})["active"]);
}

}  // namespace
