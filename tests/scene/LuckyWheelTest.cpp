// The lucky wheel played through the driver: opened by the win that reaches its level, the
// free spin paying what stops under the pointer, the ad spin that waits for a granted reward,
// the reset on the next day and none for a clock set back, the countdown and the home mark.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "data/PlayerSecret.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "meta/PickerWheel.h"
#include "meta/PopupLuckyWheel.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TrackEntry.h"
#include "platform/ui/Text.h"
#include "support/HomeDriverFixture.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"
#include "ui/UIGroup.h"

namespace {

using testing_support::HomeDriverFixture;
using testing_support::kPlay;

constexpr const char* kWheelButton = "Canvas/ScreenHome/mainPanel/leftGroups/luckyWheelButton";
constexpr const char* kBadge =
    "Canvas/ScreenHome/mainPanel/leftGroups/luckyWheelButton/notiLuckyWheelImage";
constexpr const char* kSpin = "Canvas/PopupLuckyWheel/MainPanel/spinButton";
constexpr const char* kCaption = "Canvas/PopupLuckyWheel/MainPanel/spinButton/Caption";
constexpr const char* kStatus = "Canvas/PopupLuckyWheel/MainPanel/statusText";
constexpr const char* kNoThanks = "Canvas/PopupLuckyWheel/MainPanel/noThanksButton";
constexpr const char* kClaim = "Canvas/RewardPanel/tapToClaim";

class LuckyWheelTest : public HomeDriverFixture {
protected:
    Kavro::PlayerSecret& Player() { return *Kavro::Pool::Get<Kavro::PlayerSecret>(); }
    Kavro::PopupLuckyWheel& Popup() {
        auto* popup = dynamic_cast<Kavro::PopupLuckyWheel*>(
            Kavro::Pool::Get<Kavro::UIGroup>()->popupLuckyWheel.get());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    bool Showing() {
        const nlohmann::json state = Ok({{"cmd", "state"}});
        for (const auto& s : state["screens"])
            if (s == "PopupLuckyWheel") return true;
        return false;
    }
    int Stock(Kavro::BonusDataReward type) {
        switch (type) {
            case Kavro::BonusDataReward::Gold:
                return Player().gold;
            case Kavro::BonusDataReward::UndoHelper:
                return Player().undoHelperCount;
            case Kavro::BonusDataReward::AddTileHelper:
                return Player().addTileHelperCount;
            case Kavro::BonusDataReward::GoldTileHelper:
                return Player().goldTileHelperCount;
        }
        return -1;
    }
    // Spins, lets the wheel stop, checks that the piece under the pointer is the one drawn,
    // and claims it; returns whether the matching stock grew by its amount.
    // The clip the popup's mascot plays.
    std::string MascotClip() {
        const engine::TrackEntry* entry = Popup().mascot->AnimationState()->GetCurrent(0);
        return entry && entry->animation ? entry->animation->name : "";
    }
    void SpinAndClaim() {
        EXPECT_EQ(MascotClip(), Kavro::PopupLuckyWheel::MASCOT_IDLE);
        Ok({{"cmd", "press"}, {"path", kSpin}});
        Kavro::PickerWheel& wheel = *Popup().pickerWheel;
        ASSERT_TRUE(wheel._isSpinning);
        EXPECT_EQ(MascotClip(), Kavro::PopupLuckyWheel::MASCOT_SPIN);
        const Kavro::WheelPiece piece = wheel.wheelPieces[size_t(wheel.lastPicked())];
        const int before = Stock(piece.dataReward.dataReward.typeReward);
        Ok({{"cmd", "wait"}, {"seconds", 2}});
        EXPECT_EQ(MascotClip(), Kavro::PopupLuckyWheel::MASCOT_AFTER_SPIN) << "it cheers on";
        Ok({{"cmd", "wait"}, {"seconds", wheel.spinDuration - 1}});
        ASSERT_FALSE(wheel._isSpinning);
        int nearest = -1;
        double best = 1e9;
        for (const auto& p : wheel.wheelPieces) {
            double d = std::fmod(wheel.angle() - wheel.pieceAngle * p.Index + 720.0, 360.0);
            d = std::min(d, 360.0 - d);
            if (d < best) best = d, nearest = p.Index;
        }
        EXPECT_EQ(nearest, piece.Index) << "what stops under the pointer is what is paid";
        // The prize panel opens a moment later and takes the tap once its reveal is over.
        Ok({{"cmd", "wait"}, {"seconds", 2}});
        Press(kClaim);
        EXPECT_EQ(Stock(piece.dataReward.dataReward.typeReward), before + piece.Amount);
        EXPECT_EQ(MascotClip(), Kavro::PopupLuckyWheel::MASCOT_IDLE);
    }
};

TEST_F(LuckyWheelTest, TheWinThatReachesItsLevelOpensItAndEachDayGivesOneFreeSpin) {
    const int level = 8;  // levelShowDailySpin
    ReturningPlayer(level - 1);
    Press(kPlay);
    WinLevel(level - 1);
    ASSERT_EQ(Player().level, level);
    ASSERT_TRUE(Showing()) << "the win at the wheel's level opens it over home";
    EXPECT_EQ(TextOf(kCaption), "Free Spin");
    EXPECT_EQ(TextOf(kStatus), "");

    SpinAndClaim();
    EXPECT_EQ(Player().timesSpinLuckyWheel, 1);
    EXPECT_FALSE(Player().haveFreeSpinLuckyWheel);
    EXPECT_EQ(TextOf(kCaption), "Spin");
    EXPECT_EQ(TextOf(kStatus), "Available: 3/3");

    // The next spin needs an ad; none is ready, so nothing turns and nothing is counted.
    Press(kSpin);
    EXPECT_FALSE(Popup().pickerWheel->_isSpinning);
    EXPECT_EQ(Player().timesSpinLuckyWheel, 1);
    Press(kNoThanks);
    EXPECT_FALSE(Showing());

    // Past midnight of the game's clock the free spin is back.
    Ok({{"cmd", "clock"}, {"advance", 15 * 3600}});
    Press(kWheelButton);
    EXPECT_EQ(TextOf(kCaption), "Free Spin");
    EXPECT_EQ(Player().timesSpinLuckyWheel, 0);
    SpinAndClaim();
    Press(kNoThanks);

    // A clock set back to yesterday gives nothing new.
    Ok({{"cmd", "clock"}, {"advance", -86400}});
    Press(kWheelButton);
    EXPECT_EQ(TextOf(kCaption), "Spin");
    EXPECT_EQ(Player().timesSpinLuckyWheel, 1);
}

TEST_F(LuckyWheelTest, UsedUpSpinsShowTheCountdownAndClearTheHomeMark) {
    ReturningPlayer(9);
    const struct {
        const char* clock;
        int times;
        const char* status;
        bool usable, badge;
    } cases[] = {
        {"2026-01-05T18:52:00", 4, "Resetin: 05h 07m", false, false},
        {"2026-01-05T23:59:10", 4, "Resetin: 00h 00m", false, false},
        {"2026-01-05T00:00:30", 5, "Resetin: 23h 59m", false, false},
        {"2026-01-05T12:00:00", 3, "Available: 1/3", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        Ok({{"cmd", "clock"}, {"set", c.clock}});
        Ok({{"cmd", "player"},
            {"set", {{"timesSpinLuckyWheel", c.times}, {"haveFreeSpinLuckyWheel", false}}}});
        Press(kWheelButton);
        EXPECT_EQ(TextOf(kStatus), c.status);
        EXPECT_EQ(Ok({{"cmd", "ui"}, {"path", kSpin}})["interactable"], c.usable);
        Press(kNoThanks);
        EXPECT_EQ(Ok({{"cmd", "ui"}, {"path", kBadge}})["visible"], c.badge);
    }
}

TEST_F(LuckyWheelTest, APaidSpinTurnsOnlyForARewardedAdWatchedToTheEnd) {
    ReturningPlayer(9);
    Ok({{"cmd", "ads"}, {"set", {{"fillRate", 1.0}, {"rewardedSeconds", 2.0}}}});
    Ok({{"cmd", "wait"}, {"seconds", 4}});  // the loading loop fills the rewarded ad
    Press(kWheelButton);
    SpinAndClaim();
    ASSERT_EQ(Player().timesSpinLuckyWheel, 1);
    Kavro::PickerWheel& wheel = *Popup().pickerWheel;
    auto showing = [&] { return Ok({{"cmd", "ads"}})["showing"]; };

    // Watched to the end: the ad closes and the wheel turns, counted from then.
    Ok({{"cmd", "press"}, {"path", kSpin}});
    ASSERT_EQ(showing()["format"], "rewarded");
    EXPECT_FALSE(wheel._isSpinning);
    EXPECT_EQ(Player().timesSpinLuckyWheel, 1) << "nothing counts before the reward";
    Ok({{"cmd", "wait"}, {"seconds", 2.1}});
    Ok({{"cmd", "ads"}, {"close", true}});
    EXPECT_TRUE(wheel._isSpinning);
    EXPECT_EQ(Player().timesSpinLuckyWheel, 2);
    Ok({{"cmd", "wait"}, {"seconds", wheel.spinDuration + 3}});
    Press(kClaim);
    EXPECT_EQ(TextOf(kStatus), "Available: 2/3");

    // Closed early: no spin, nothing counted, and the button still works.
    Ok({{"cmd", "wait"}, {"seconds", 2}});  // the next rewarded ad loads
    Ok({{"cmd", "press"}, {"path", kSpin}});
    ASSERT_EQ(showing()["format"], "rewarded");
    Ok({{"cmd", "wait"}, {"seconds", 0.5}});
    // From here no load fills, so the reload after this ad leaves none ready.
    Ok({{"cmd", "ads"}, {"set", {{"fillRate", 0.0}}}});
    Ok({{"cmd", "ads"}, {"close", true}});
    Ok({{"cmd", "frames"}, {"n", 5}});
    EXPECT_FALSE(wheel._isSpinning);
    EXPECT_EQ(Player().timesSpinLuckyWheel, 2);
    EXPECT_EQ(TextOf(kStatus), "Available: 2/3");

    // No ad ready: the toast says so, and nothing turns.
    Ok({{"cmd", "wait"}, {"seconds", 4}});
    Ok({{"cmd", "press"}, {"path", kSpin}});
    EXPECT_TRUE(showing().is_null());
    Kavro::ToastNotify* toast = Kavro::Pool::Get<Kavro::ToastGroup>()->Notify();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->IsShowing);
    EXPECT_EQ(toast->text()->text, Kavro::ToastNotify::ADS_NOT_READY);
    EXPECT_FALSE(wheel._isSpinning);
    EXPECT_EQ(Player().timesSpinLuckyWheel, 2);

    // With an ad again, the same button pays for the next spin.
    Ok({{"cmd", "ads"}, {"set", {{"fillRate", 1.0}}}});
    Ok({{"cmd", "wait"}, {"seconds", 4}});
    Ok({{"cmd", "press"}, {"path", kSpin}});
    ASSERT_EQ(showing()["format"], "rewarded");
    Ok({{"cmd", "wait"}, {"seconds", 2.1}});
    Ok({{"cmd", "ads"}, {"close", true}});
    EXPECT_TRUE(wheel._isSpinning);
    EXPECT_EQ(Player().timesSpinLuckyWheel, 3);
}

TEST_F(LuckyWheelTest, ASpinCutShortByAKillOrAQuitIsPaidExactlyOnceAtTheNextStart) {
    // Where the game stops, and whether a save (the app sent to the background) came first.
    const struct {
        const char* when;
        double seconds;  // after the press
        bool backgroundSave, quit;
        bool mustHaveStarted;  // else a spin not started at all is sound too
    } cases[] = {
        {"killed on the press's frame", 0, false, false, false},
        {"killed mid-turn after a save", 3, true, false, true},
        {"quit mid-turn", 4, false, true, true},
        {"killed with the prize panel open after a save", 10, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        ClearData();
        ReturningPlayer(9);
        Press(kWheelButton);
        ASSERT_EQ(TextOf(kCaption), "Free Spin");
        Ok({{"cmd", "press"}, {"path", kSpin}});
        Kavro::PickerWheel& wheel = *Popup().pickerWheel;
        ASSERT_TRUE(wheel._isSpinning);
        const Kavro::WheelPiece piece = wheel.wheelPieces[size_t(wheel.lastPicked())];
        const Kavro::BonusDataReward type = piece.dataReward.dataReward.typeReward;
        const int before = Stock(type);
        if (c.seconds > 0) Ok({{"cmd", "wait"}, {"seconds", c.seconds}});
        EXPECT_EQ(Stock(type), before) << "nothing is paid before the claim";
        if (c.backgroundSave) Ok({{"cmd", "pause"}, {"value", true}});
        if (c.quit)
            Stop();
        else
            Kill();

        Start();
        const bool started = Player().timesSpinLuckyWheel == 1;
        if (c.mustHaveStarted) {
            EXPECT_TRUE(started);
        }
        EXPECT_EQ(Player().timesSpinLuckyWheel, started ? 1 : 0);
        EXPECT_EQ(Player().haveFreeSpinLuckyWheel, !started);
        EXPECT_EQ(Stock(type), before + (started ? piece.Amount : 0));
        EXPECT_EQ(Player().luckyWheelPrizeAmount, 0);
        // The payout was saved with the prize let go: another kill pays nothing more.
        Kill();
        Start();
        EXPECT_EQ(Stock(type), before + (started ? piece.Amount : 0));
        EXPECT_EQ(Player().timesSpinLuckyWheel, started ? 1 : 0);
    }
}

TEST_F(LuckyWheelTest, AClaimedPrizeIsNotPaidAgainAfterAKill) {
    ReturningPlayer(9);
    Press(kWheelButton);
    SpinAndClaim();
    const int gold = Player().gold, undo = Player().undoHelperCount,
              add = Player().addTileHelperCount, goldTile = Player().goldTileHelperCount;
    Kill();
    Start();
    EXPECT_EQ(Player().timesSpinLuckyWheel, 1);
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Player().undoHelperCount, undo);
    EXPECT_EQ(Player().addTileHelperCount, add);
    EXPECT_EQ(Player().goldTileHelperCount, goldTile);
}

}  // namespace
