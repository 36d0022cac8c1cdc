// Ads as a player meets them, through the driver: the first interstitial after a win at the
// first ad level covers the game until closed, and the win screen's x3 pays through a rewarded
// ad exactly once; the banner keeps the helpers, and the board above them, clear at every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "board/LevelFile.h"
#include "data/PlayerSecret.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/ui/RectTransform.h"
#include "support/HomeDriverFixture.h"

namespace {

// 9:16, two 16:9 windows (one logical shape, two pixel sizes), a tall phone and 4:3.
constexpr struct {
    int width, height;
} kWindowShapes[] = {{1080, 1920}, {1600, 900}, {1920, 1080}, {1080, 2400}, {1440, 1080}};

using testing_support::kPlay;
using json = nlohmann::json;

constexpr const char* kCloseAd = "AdsCanvas/FullWindowAd/Card/btnCloseAd";
constexpr const char* kX3 = "Canvas/ScreenLevelWin/RewardPanel/getX3Btn";

class AdsOnScreenTest : public testing_support::HomeDriverFixture {
protected:
    // Plays the level's stored line to the win, without taking a reward.
    void PlayToWin(int level) {
        Kavro::LevelFile::Problems problems;
        char name[64];
        std::snprintf(name, sizeof name, "%s/levels/level_%03d.line.json", DOMINO_ASSETS_DIR,
                      level);
        const auto line = Kavro::LevelFile::LoadLine(name, problems);
        ASSERT_TRUE(line) << name;
        for (size_t i = 0; i < line->steps.size(); ++i) {
            const Kavro::LineStep& step = line->steps[i];
            if (step.IsDraw())
                Ok({{"cmd", "tap_deck"}});
            else
                Ok({{"cmd", "tap_tile"}, {"tile", "Domino" + std::to_string(step.tile)}});
            // After the winning take an ad may come up and hold time still: no settling then.
            if (i + 1 < line->steps.size()) Ok({{"cmd", "settle"}});
        }
    }
    json Ads() { return Ok({{"cmd", "ads"}}); }

    // A screen box, with the origin at the bottom left as the camera and the canvas place it.
    struct Box {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        void Add(engine::Vector3 p) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        bool Overlaps(const Box& o) const {
            return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
    };
    Box UiBox(const std::string& path) {
        Box b;
        engine::GameObject* go = scene->Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) return b;
        for (const engine::Vector3& c :
             go->GetComponent<engine::ui::RectTransform>()->GetWorldCorners())
            b.Add(c);
        return b;
    }
    // Every helper button that shows.
    std::vector<Box> HelperBoxes() {
        std::vector<Box> out;
        for (const char* name : {"undoHelper", "addTitleHelper", "goldTileHelper"}) {
            const std::string path = std::string("Canvas/ScreenInGame/Helpers/") + name;
            engine::GameObject* go = scene->Find(path);
            if (!go || !go->activeInHierarchy()) continue;
            // The button with its stock badge, which stands out over its corner.
            Box b = UiBox(path);
            const Box badge = UiBox(path + "/Badge");
            b.Add({badge.x0, badge.y0, 0}), b.Add({badge.x1, badge.y1, 0});
            out.push_back(b);
        }
        return out;
    }
    // The board's tiles, the hand tile and the deck tiles on screen, whole boxes.
    std::vector<std::pair<std::string, Box>> TileBoxes() {
        std::vector<std::pair<std::string, Box>> out;
        auto* board = Kavro::Pool::Get<Kavro::GamePlayGroup>();
        if (!board || !board->mainCamera) {
            ADD_FAILURE() << "no board";
            return out;
        }
        std::vector<Kavro::Domino*> tiles = board->listDomino;
        tiles.insert(tiles.end(), board->deckDomino.begin(), board->deckDomino.end());
        if (board->titleHolding) tiles.push_back(board->titleHolding.get());
        for (const Kavro::Domino* d : tiles) {
            if (!d->boxCollider || !d->gameObject()->activeInHierarchy()) continue;
            const engine::Bounds bounds = d->boxCollider->bounds();
            Box b;
            for (float x : {bounds.min().x, bounds.max().x})
                for (float y : {bounds.min().y, bounds.max().y})
                    for (float z : {bounds.min().z, bounds.max().z})
                        b.Add(board->mainCamera->WorldToScreenPoint({x, y, z}));
            out.emplace_back(d->gameObject()->name(), b);
        }
        EXPECT_FALSE(out.empty());
        return out;
    }
    int Gold() { return Ok({{"cmd", "state"}})["gold"].get<int>(); }
};

TEST_F(AdsOnScreenTest, AWinAtTheFirstAdLevelShowsAnInterstitialThenTheX3PaysOnce) {
    ReturningPlayer(5);
    Ok({{"cmd", "ads"},
        {"set", {{"fillRate", 1.0}, {"interstitialSeconds", 3.0}, {"rewardedSeconds", 4.0}}}});
    Ok({{"cmd", "wait"}, {"seconds", 4}});  // the loading loop's next pass fills both formats
    Press(kPlay);
    PlayToWin(5);

    // The result popup comes up behind the first interstitial of the session.
    json ads;
    for (int i = 0; i < 12 && (ads = Ads())["showing"].is_null(); ++i)
        Ok({{"cmd", "wait"}, {"seconds", 0.5}});
    ASSERT_FALSE(ads["showing"].is_null()) << ads.dump();
    EXPECT_EQ(ads["showing"]["format"], "interstitial");
    EXPECT_EQ(ads["showing"]["canClose"], false);
    EXPECT_EQ(Ok({{"cmd", "ui"}, {"path", kCloseAd}})["active"], false) << "no close before 3 s";
    json covered = Ask({{"cmd", "press"}, {"path", kX3}});
    EXPECT_EQ(covered["ok"], false) << "the ad takes every tap: " << covered.dump();
    const json before = Ok({{"cmd", "state"}})["time"];
    Ok({{"cmd", "wait"}, {"seconds", 3.1}});
    EXPECT_EQ(Ok({{"cmd", "state"}})["time"]["gameSeconds"], before["gameSeconds"])
        << "game time stands still under the ad";
    Ok({{"cmd", "press"}, {"path", kCloseAd}});
    Ok({{"cmd", "frames"}, {"n", 3}});
    EXPECT_TRUE(Ads()["showing"].is_null());

    // The x3 through a rewarded ad, watched to the end.
    Ok({{"cmd", "wait"}, {"seconds", 2}});
    const int goldBefore = Gold();
    Ok({{"cmd", "press"}, {"path", kX3}});
    ASSERT_EQ(Ads()["showing"]["format"], "rewarded");
    Ok({{"cmd", "wait"}, {"seconds", 4.1}});
    EXPECT_EQ(Ads()["showing"]["rewarded"], true);
    Ok({{"cmd", "press"}, {"path", kCloseAd}});
    Ok({{"cmd", "settle"}});
    Ok({{"cmd", "wait"}, {"seconds", 3}});
    const int gained = Gold() - goldBefore;
    EXPECT_GT(gained, 0);
    Ok({{"cmd", "wait"}, {"seconds", 5}});
    EXPECT_EQ(Gold() - goldBefore, gained) << "paid once";
    int rewardedShows = 0;
    const json analytics = Ok({{"cmd", "analytics"}});
    for (const json& e : analytics["events"])
        rewardedShows += e.value("name", "") == "show_reward_ad";
    EXPECT_EQ(rewardedShows, 1);
}

TEST_F(AdsOnScreenTest, TheBannerNeverCoversAHelperButtonAtAnyWindowShape) {
    constexpr const char* kStrip = "AdsCanvas/BannerStrip";
    const char* helpers[] = {"Canvas/ScreenInGame/Helpers/undoHelper",
                             "Canvas/ScreenInGame/Helpers/goldTileHelper"};
    for (const auto& shape : kWindowShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        ClearData();
        ReturningPlayer(7);
        engine::Screen::FitTo(shape.width, shape.height);
        Ok({{"cmd", "frames"}, {"n", 2}});
        Ok({{"cmd", "ads"}, {"set", {{"fillRate", 1.0}}}});
        Press(kPlay);
        Ok({{"cmd", "wait"}, {"seconds", 4}});  // the helpers come in after the board
        ASSERT_EQ(Ads()["banner"], true) << "level 7 shows the banner";
        const json strip = Ok({{"cmd", "ui"}, {"path", kStrip}})["rect"];
        ASSERT_GT(strip["height"].get<double>(), 0.0);
        std::vector<double> lifted;
        for (const char* helper : helpers) {
            const json rect = Ok({{"cmd", "ui"}, {"path", helper}})["rect"];
            const double bottom = rect["y"].get<double>() + rect["height"].get<double>();
            EXPECT_LE(bottom, strip["y"].get<double>()) << helper << " reaches under the banner";
            lifted.push_back(bottom);
        }
        // The board, the hand and the deck stand clear of the lifted helpers and the banner.
        const Box stripBox = UiBox(kStrip);
        const std::vector<Box> helperBoxes = HelperBoxes();
        ASSERT_FALSE(helperBoxes.empty());
        for (const auto& [name, tile] : TileBoxes()) {
            EXPECT_GT(tile.y0, stripBox.y1) << name << " reaches under the banner";
            for (const Box& helper : helperBoxes)
                EXPECT_FALSE(tile.Overlaps(helper)) << name << " overlaps a helper button";
        }

        // No-ads takes the banner away the next frame, and the helpers go back to the edge.
        Ok({{"cmd", "player"}, {"set", {{"isNoAds", true}}}});
        Ok({{"cmd", "frames"}, {"n", 2}});
        ASSERT_EQ(Ads()["banner"], false);
        for (size_t i = 0; i < std::size(helpers); ++i) {
            const json rect = Ok({{"cmd", "ui"}, {"path", helpers[i]}})["rect"];
            const double bottom = rect["y"].get<double>() + rect["height"].get<double>();
            EXPECT_NEAR(bottom, lifted[i] + strip["height"].get<double>(), 1.0) << helpers[i];
            EXPECT_LT(bottom, engine::Screen::height());
        }
        // The board takes the room back, and still stands clear of the helpers.
        for (const auto& [name, tile] : TileBoxes())
            for (const Box& helper : HelperBoxes())
                EXPECT_FALSE(tile.Overlaps(helper)) << name << " overlaps a helper button";
    }
    engine::Screen::FitTo(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
}

TEST_F(AdsOnScreenTest, OnHomeTheBannerLeavesRoomForThePlayButtonAndTheSideLabels) {
    const std::string panel = "Canvas/ScreenHome/mainPanel/";
    const char* captions[] = {"leftGroups/luckyWheelButton/Caption",
                              "leftGroups/collectionBtn/Caption",
                              "right/shopButton/Caption",
                              "rightGroups/noAdsPackage/Caption",
                              "rightGroups/romeIAPPackBtn/Caption",
                              "rightGroups/newyorkIAPPackBtn/Caption"};
    // Rectangles as the driver gives them, from the top left.
    auto rect = [&](const std::string& path) {
        const json r = Ok({{"cmd", "ui"}, {"path", path}})["rect"];
        const double x = r.value("x", 0.0), y = r.value("y", 0.0);
        return std::array<double, 4>{x, y, x + r.value("width", 0.0), y + r.value("height", 0.0)};
    };
    auto overlap = [](const std::array<double, 4>& a, const std::array<double, 4>& b) {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    for (const auto& shape : kWindowShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        ClearData();
        ReturningPlayer(7);
        engine::Screen::FitTo(shape.width, shape.height);
        Ok({{"cmd", "ads"}, {"set", {{"fillRate", 1.0}}}});
        Ok({{"cmd", "wait"}, {"seconds", 4}});
        ASSERT_EQ(Ads()["banner"], true);
        const auto strip = rect("AdsCanvas/BannerStrip");
        const auto bar = rect("Canvas/BottomBar");
        const auto play = rect(panel + "playBtn");
        EXPECT_LE(bar[3], strip[1] + 0.5) << "the bar reaches under the banner";
        EXPECT_LE(play[3], bar[1] - 8.0) << "the play button meets the bar";
        for (const char* caption : captions)
            EXPECT_FALSE(overlap(play, rect(panel + caption)))
                << "the play button covers " << caption;
        // The shop's card list ends on the lifted bar, so its last card can be scrolled clear.
        Press("Canvas/BottomBar/shopButton");
        Ok({{"cmd", "wait"}, {"seconds", 1}});
        const auto cards = rect("Canvas/PopupShop/MainPanel/Cards");
        EXPECT_LE(cards[3], rect("Canvas/BottomBar")[1] + 0.5)
            << "the shop list runs under the bar";
    }
    engine::Screen::FitTo(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
}

}  // namespace

namespace {

// No-ads bought while a finger comes down on a button of the bottom bar: the banner leaves at
// once, but the bar waits for the tap to end before it comes down into the banner's room, so
// the tap opens what it was aimed at.
TEST_F(AdsOnScreenTest, ATapInTheFrameTheBannerLeavesStillPressesItsButton) {
    constexpr const char* kShopTab = "Canvas/BottomBar/shopButton";
    ReturningPlayer(9);
    Ok({{"cmd", "ads"}, {"set", {{"fillRate", 1.0}}}});
    Ok({{"cmd", "wait"}, {"seconds", 4}});
    ASSERT_EQ(Ads()["banner"], true);
    const double liftedY = Ok({{"cmd", "ui"}, {"path", kShopTab}})["rect"]["y"];
    // Bought in the frame the tap comes down (the purchase's answer arrives between frames).
    Kavro::Pool::Get<Kavro::PlayerSecret>()->isNoAds = true;
    Ok({{"cmd", "press"}, {"path", kShopTab}});
    EXPECT_EQ(Ads()["banner"], false);
    Ok({{"cmd", "settle"}});
    EXPECT_EQ(Focus(), "PopupShop");
    // Then the bar stands on the bottom edge again.
    const json strip = Ok({{"cmd", "ui"}, {"path", "Canvas/BannerAdsUI"}});
    const double restY = Ok({{"cmd", "ui"}, {"path", kShopTab}})["rect"]["y"];
    EXPECT_FALSE(strip["active"].get<bool>());
    EXPECT_GT(restY, liftedY + 50);
}

}  // namespace
