// The skeletal runtime: tracks, queues, notices, skins, poses and the shapes drawn.
#include "platform/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/SkeletonAnimation.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

SkeletonDataAsset Chest() {
    auto d = std::make_shared<SkeletonData>();
    d->name = "chest";
    d->parts = {
        {"body", SkeletonShapeKind::Rect, {2, 1}, {0, 0, 0}, 0, 1, Color::red()},
        {"lid", SkeletonShapeKind::Ellipse, {2, 0.5f}, {0, 0.75f, 0}, 0, 1, Color::white()}};
    SkeletonClip open{
        "open", 1.0f, {{"lid", {{0.0f, {}, 0, 1, 1}, {1.0f, {0, 1, 0}, 90, 2, 0}}}}, {}};
    SkeletonClip idle{"idle", 0.5f, {}, {{"blink", 0.25f, 3, 0.5f, "eye"}}};
    d->animations = {open, idle};
    d->skins = {{"Chest_5", {{"body", Color::blue()}}, {}}, {"Chest_9", {}, {"lid"}}};
    return d;
}

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() {
        state.Start.AddListener([this](TrackEntry& e) { seen.push_back("start " + e.name()); });
        state.Complete.AddListener(
            [this](TrackEntry& e) { seen.push_back("complete " + e.name()); });
        state.End.AddListener([this](TrackEntry& e) { seen.push_back("end " + e.name()); });
        state.EventFired.AddListener(
            [this](TrackEntry&, const SkeletonEvent& ev) { seen.push_back("event " + ev.name); });
    }
    void Steps(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) state.Update(dt);
    }
    SkeletonDataAsset data = Chest();
    AnimationState state{data};
    std::vector<std::string> seen;
};

TEST_F(AnimationStateTest, ALoopingAnimationCompletesAtTheEndOfEveryLoopAndFiresItsEventsEachTime) {
    state.SetAnimation(0, "idle", true);
    EXPECT_TRUE(seen.empty());  // starts on the first update that plays it
    Steps(12);                  // 1.5 s: three loops of 0.5 s
    EXPECT_EQ(seen,
              (std::vector<std::string>{"start idle", "event blink", "complete idle", "event blink",
                                        "complete idle", "event blink", "complete idle"}));
    seen.clear();
    state.Update(1.0f);  // one long frame: two more loop ends
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "complete idle"), 2);
}

// A window paced by how far a loop moves wakes at these turns, where the motion changes.
TEST_F(AnimationStateTest, TheNextTurnIsTheSoonestKeyEventOrEndOnAnyTrack) {
    EXPECT_TRUE(std::isinf(state.SecondsToNextTurn()));
    state.SetAnimation(0, "open", true);  // keys at 0 and 1, no events
    state.SetAnimation(1, "idle", true);  // an event at 0.25, its end at 0.5
    struct Step {
        float dt;
        double turn;
    };
    const Step steps[] = {{0.125f, 0.125},  // the event ahead
                          {0.125f, 0.25},   // at the event: the end of the short loop
                          {0.375f, 0.125},  // round again, 0.125 s into its pass
                          {0.5f, 0.125}};   // the long loop's key at 1 comes later still
    for (const Step& s : steps) {
        state.Update(s.dt);
        EXPECT_NEAR(state.SecondsToNextTurn(), s.turn, 1e-4) << s.dt;
    }
    state.timeScale = 2.0f;
    EXPECT_NEAR(state.SecondsToNextTurn(), 0.0625, 1e-4) << "faster time, sooner turns";
    state.ClearTrack(1);
    state.timeScale = 1.0f;
    EXPECT_NEAR(state.SecondsToNextTurn(), 0.875, 1e-4) << "only the long loop is left";
}

TEST_F(AnimationStateTest, AOnceAnimationCompletesOnceAndTheQueuedOneTakesOver) {
    state.SetAnimation(0, "open", false);
    state.AddAnimation(0, "idle", true, 0.0f);
    Steps(8);  // 1 s: open ends, idle begins
    EXPECT_EQ(seen,
              (std::vector<std::string>{"start open", "complete open", "end open", "start idle"}));
    EXPECT_EQ(state.GetCurrent(0)->name(), "idle");
    Steps(4);
    EXPECT_EQ(seen.back(), "complete idle");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "complete open"), 1);
}

TEST_F(AnimationStateTest, ReplacingAndClearingEndTheEntriesAndUnknownNamesAreRefused) {
    state.SetAnimation(0, "open", false);
    state.SetAnimation(1, "idle", true);
    state.SetAnimation(0, "idle", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"end open"}));
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "end idle"), 2);
    testing_support::LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(log.Contains("Animation not found: dance", LogType::Warning));
}

TEST_F(AnimationStateTest, ListenersMayReplaceTheAnimationThatCalledThem) {
    // The mascot's pattern: a one-off idle goes back to the looping one when it completes.
    state.Complete.AddListener([this](TrackEntry& e) {
        if (e.name() == "open") state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "open", false);
    Steps(12);
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->name(), "idle");
    EXPECT_TRUE(state.GetCurrent(0)->loop);
}

TEST_F(AnimationStateTest, PosesFollowKeysOnTopOfTheSetupPoseAndSkinsRecolourAndHide) {
    Skeleton skeleton(data);
    state.SetAnimation(0, "open", false);
    Steps(4);  // half way
    state.Apply(skeleton);
    const SkeletonPose& lid = skeleton.poses()[1];
    EXPECT_TRUE(lid.offset == Vector3(0, 1.25f, 0));
    EXPECT_FLOAT_EQ(lid.rotation, 45.0f);
    EXPECT_FLOAT_EQ(lid.scale, 1.5f);
    EXPECT_FLOAT_EQ(lid.color.a, 0.5f);

    EXPECT_TRUE(skeleton.SetSkin("Chest_5"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_TRUE(skeleton.poses()[0].color == Color::blue());
    EXPECT_TRUE(skeleton.SetSkin("Chest_9"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_FALSE(skeleton.poses()[1].visible);
    EXPECT_TRUE(skeleton.poses()[0].color == Color::red());
    EXPECT_FALSE(skeleton.SetSkin("Chest_42"));
    EXPECT_EQ(skeleton.skinName(), "Chest_9");
}

class SkeletonAnimationTest : public testing_support::SceneTest {};

TEST_F(SkeletonAnimationTest, TheComponentPlaysWithTheFrameAndListsItsShapes) {
    auto* ske = scene.CreateGameObject("sparkle")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(ske->valid());
    EXPECT_EQ(ske->AnimationState(), nullptr);
    ske->SetSkeletonData(Chest());
    ASSERT_TRUE(ske->valid());
    ASSERT_EQ(ske->shapes().size(), 2u);
    EXPECT_EQ(ske->shapes()[1].kind, SkeletonShapeKind::Ellipse);
    ske->AnimationState()->SetAnimation(0, "open", false);
    Frames(8, 0.125f);
    // The lid has faded out by the end of "open", so only the body is drawn.
    ASSERT_EQ(ske->shapes().size(), 1u);
    EXPECT_TRUE(ske->shapes()[0].color == Color::red());
    Time::set_timeScale(0.0f);
    ske->AnimationState()->SetAnimation(0, "open", false);
    Frames(4, 0.125f);
    EXPECT_FLOAT_EQ(ske->AnimationState()->GetCurrent(0)->trackTime, 0.0f);
    ske->unscaledTime = true;
    Frames(4, 0.125f);
    EXPECT_FLOAT_EQ(ske->AnimationState()->GetCurrent(0)->trackTime, 0.5f);
}

}  // namespace
