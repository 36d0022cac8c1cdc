// Ads as a player meets them, through the driver: the first interstitial after a win at the
// first ad level covers the game until closed, and the win screen's x3 pays through a rewarded
// ad exactly once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "board/LevelFile.h"
#include "support/HomeDriverFixture.h"

namespace {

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

}  // namespace
