// The prize wheel: the draw by weight, the resting angle that puts the drawn piece under the
// pointer, the ticks that follow the passing pieces, and configurations that must not pay.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/Pool.h"
#include "meta/DataRewardLuckyWheelConfig.h"
#include "meta/PickerWheel.h"
#include "platform/core/GameObject.h"
#include "platform/json/JsonAsset.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "support/TestScene.h"

namespace {

using Kavro::DataRewardLuckyWheelConfig;
using Kavro::PickerWheel;

std::shared_ptr<DataRewardLuckyWheelConfig> Weights(const std::vector<int>& weights) {
    auto config = std::make_shared<DataRewardLuckyWheelConfig>();
    for (size_t i = 0; i < weights.size(); ++i) {
        Kavro::RewardsLuckyWheel piece;
        piece.icon = "coin";
        piece.percentageRandom = weights[i];
        piece.dataReward = {static_cast<int32_t>(10 * (i + 1)), Kavro::BonusDataReward::Gold};
        config->listRewardLuckyWheel.push_back(piece);
    }
    return config;
}

// Angle difference folded into (-180, 180].
double Folded(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class PickerWheelTest : public testing_support::SceneTest {
protected:
    PickerWheelTest() {
        Kavro::Pool::ClearAll();
        engine::TweenManager::Clear();
        engine::Scene::ConstructionScope build(scene);
        engine::GameObject* root = scene.CreateGameObject("Wheel", nullptr);
        root->AddComponent<engine::ui::RectTransform>();
        wheel = root->AddComponent<PickerWheel>();
        engine::GameObject* disc = scene.CreateGameObject("Disc", root->transform());
        disc->AddComponent<engine::ui::RectTransform>();
        wheel->wheelCircle = disc->transform();
        wheel->SeedRandom(11);
    }
    void Use(const std::vector<int>& weights) {
        wheel->wasGenerate = false;
        wheel->dataWheel = Weights(weights);
        wheel->SetupWheel();
    }
    // Runs a whole spin; returns the piece the end listener was handed.
    int SpinToRest() {
        int paid = -1;
        wheel->onSpinEndEvent.RemoveAllListeners();
        wheel->onSpinEndEvent.AddListener([&](const Kavro::WheelPiece& p) { paid = p.Index; });
        EXPECT_TRUE(wheel->Spin());
        Frames(wheel->spinDuration * 60 + 5);
        EXPECT_FALSE(wheel->_isSpinning);
        return paid;
    }
    PickerWheel* wheel = nullptr;
};

TEST_F(PickerWheelTest, DrawsFollowTheWeightsAndSkipZeroWeights) {
    const struct {
        std::vector<int> weights;
        std::vector<double> shares;
    } cases[] = {
        {{50, 30, 20, 0}, {0.5, 0.3, 0.2, 0.0}},
        // A weight-0 first piece is what a draw of exactly 0 lands on: never paid.
        {{0, 0, 5}, {0.0, 0.0, 1.0}},
        {{1, 0, 1, 0, 2}, {0.25, 0.0, 0.25, 0.0, 0.5}},
    };
    constexpr int kDraws = 20000;
    // Three standard deviations of a share near 0.5 over kDraws draws is about 0.011.
    constexpr double kTolerance = 0.015;
    for (const auto& c : cases) {
        Use(c.weights);
        std::vector<int> counts(c.weights.size(), 0);
        for (int i = 0; i < kDraws; ++i) {
            // Reopening the popup sets the wheel up again; the odds must not drift.
            if (i % 5000 == 0) wheel->SetupWheel();
            ++counts[static_cast<size_t>(wheel->PickPiece())];
        }
        for (size_t i = 0; i < counts.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "piece " << i << " of " << c.weights.size());
            if (c.shares[i] == 0.0)
                EXPECT_EQ(counts[i], 0);
            else
                EXPECT_NEAR(counts[i] / double(kDraws), c.shares[i], kTolerance);
        }
    }
}

TEST_F(PickerWheelTest, TheDrawnPieceComesToRestUnderThePointer) {
    for (int pieces : {8, 7, 12}) {
        Use(std::vector<int>(static_cast<size_t>(pieces), 1));
        const double pad = 0.75 * wheel->pieceAngle / 2.0;
        int seen = 0;
        std::vector<bool> hit(static_cast<size_t>(pieces), false);
        // Equal odds: missing one of 12 pieces in 40 x 12 draws is below 1e-16.
        for (int spin = 0; spin < 40 * pieces && seen < pieces; ++spin) {
            const int paid = SpinToRest();
            SCOPED_TRACE(testing::Message() << pieces << " pieces, piece " << paid);
            ASSERT_EQ(paid, wheel->lastPicked());
            // Piece i sits at -i pieces on the disc; the pointer is at 0.
            EXPECT_LE(std::abs(Folded(wheel->angle() - wheel->pieceAngle * paid)), pad + 1e-3);
            // And no other piece's centre is nearer the pointer.
            for (int j = 0; j < pieces; ++j) {
                if (j == paid) continue;
                EXPECT_GT(std::abs(Folded(wheel->angle() - wheel->pieceAngle * j)),
                          std::abs(Folded(wheel->angle() - wheel->pieceAngle * paid)));
            }
            if (!hit[static_cast<size_t>(paid)]) ++seen;
            hit[static_cast<size_t>(paid)] = true;
        }
        EXPECT_EQ(seen, pieces) << "every piece index came up";
    }
    // The resting range of a given piece, at both ends of the padding.
    Use(std::vector<int>(8, 1));
    EXPECT_NEAR(wheel->RestAngle(3, 0.0), 135 - 16.875, 1e-3);
    EXPECT_NEAR(wheel->RestAngle(3, 1.0), 135 + 16.875, 1e-3);
    EXPECT_NEAR(wheel->RestAngle(0, 0.0), 360 - 16.875, 1e-3);
}

TEST_F(PickerWheelTest, TicksFollowThePassingPiecesAndASecondSpinWaits) {
    Use(std::vector<int>(8, 1));
    ASSERT_TRUE(wheel->Spin());
    EXPECT_FALSE(wheel->Spin()) << "a second spin while turning is ignored";
    const int picked = wheel->lastPicked();
    std::vector<int> ticksPerSecond;
    int before = 0;
    for (int s = 0; s < wheel->spinDuration; ++s) {
        Frames(60);
        ticksPerSecond.push_back(wheel->ticksPlayed() - before);
        before = wheel->ticksPlayed();
    }
    Frames(5);
    EXPECT_EQ(wheel->lastPicked(), picked);
    // 16 whole turns less at most one, from wherever the disc stood, of 8 pieces each.
    EXPECT_GE(wheel->edgesPassed(), 15 * 8);
    EXPECT_LE(wheel->edgesPassed(), 17 * 8);
    // The ticks slow with the wheel: fast in the middle, sparse at the start and the end
    // (the last two seconds still turn the disc by some 180 degrees, four pieces).
    const int lastTwo = ticksPerSecond[6] + ticksPerSecond[7];
    EXPECT_GT(ticksPerSecond[3], 3 * lastTwo);
    EXPECT_GT(ticksPerSecond[4], 3 * ticksPerSecond[0]);
    EXPECT_GE(lastTwo, 3);
}

TEST_F(PickerWheelTest, BadConfigurationsOfferNoSpin) {
    const struct {
        const char* name;
        const char* json;
        bool canSpin;
        std::vector<float> chances;
    } cases[] = {
        {"all zero",
         R"({"listRewardLuckyWheel":[{"percentageRandom":0,"dataReward":{"rewardAmount":5}},
                                     {"percentageRandom":0,"dataReward":{"rewardAmount":5}}]})",
         false,
         {0, 0}},
        {"negative",
         R"({"listRewardLuckyWheel":[{"percentageRandom":-40},{"percentageRandom":10}]})",
         true,
         {0, 10}},
        {"empty", R"({"listRewardLuckyWheel":[]})", false, {}},
        {"missing file", "not json", false, {}},
        {"unknown type",
         R"({"listRewardLuckyWheel":[{"percentageRandom":9,"dataReward":{"typeReward":7}},
                                     {"percentageRandom":1,"dataReward":{"typeReward":-1}}]})",
         false,
         {0, 0}},
        {"negative amount",
         R"({"listRewardLuckyWheel":[{"percentageRandom":9,"dataReward":{"rewardAmount":-50}},
                                     {"percentageRandom":1,"dataReward":{"rewardAmount":50}}]})",
         true,
         {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = std::make_shared<DataRewardLuckyWheelConfig>();
        config->Read(engine::JsonAsset::Parse(c.json, c.name));
        wheel->wasGenerate = false;
        wheel->dataWheel = config;
        wheel->SetupWheel();
        EXPECT_EQ(wheel->CanSpin(), c.canSpin);
        ASSERT_EQ(wheel->wheelPieces.size(), c.chances.size());
        for (size_t i = 0; i < c.chances.size(); ++i)
            EXPECT_EQ(wheel->wheelPieces[i].Chance, c.chances[i]);
        EXPECT_EQ(wheel->Spin(), c.canSpin);
        if (c.canSpin) {
            EXPECT_GT(wheel->wheelPieces[size_t(wheel->lastPicked())].Chance, 0);
        }
        Frames(wheel->spinDuration * 60 + 5);
    }
    // No configuration at all.
    wheel->dataWheel.reset();
    wheel->SetupWheel();
    EXPECT_FALSE(wheel->CanSpin());
    EXPECT_FALSE(wheel->Spin());
}

}  // namespace
