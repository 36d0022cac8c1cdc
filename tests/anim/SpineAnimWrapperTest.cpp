// The two skeletal-animation wrappers: finding the skeleton, callbacks by animation name,
// skins, the listener attachment and its retry.
#include <gtest/gtest.h>

#include "anim/SpineAnimOT.h"
#include "anim/SpineAnimationWorldOT.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using namespace engine;
using Kavro::SpineAnimationWorldOT;
using Kavro::SpineAnimOT;

// Builds new data on every call, so no two tests share a skeleton. The idle lasts 0.5 s with a
// "blink" event at 0.25 s, the other animation lasts 1 s without events, and the skin turns the
// white head green, which makes a skin change visible in the shapes.
SkeletonDataAsset Mascot() {
    auto d = std::make_shared<SkeletonData>();
    d->parts = {{"head", SkeletonShapeKind::Ellipse, {1, 1}, {}, 0, 1, Color::white()}};
    d->animations = {{"1-Vevo_Idle", 0.5f, {}, {{"blink", 0.25f, 0, 0, ""}}},
                     {"4-Vevo_Idle_3", 1.0f, {}, {}}};
    d->skins = {{"Chest_6", {{"head", Color::green()}}, {}}};
    return d;
}

class SpineAnimWrapperTest : public testing_support::SceneTest {
protected:
    // A wrapper on a parent, its skeleton on a child: the wrapper finds it below.
    SpineAnimationWorldOT* MakeWorld(SkeletonDataAsset data = Mascot()) {
        // The skeleton and its data are set up before the wrapper is added, so the wrapper can
        // find a ready skeleton at once and needs no retry.
        GameObject* root = scene.CreateGameObject("mascot");
        GameObject* child = scene.CreateGameObject("skeleton", root->transform());
        child->AddComponent<SkeletonAnimation>()->SetSkeletonData(std::move(data));
        return root->AddComponent<SpineAnimationWorldOT>();
    }
};

TEST_F(SpineAnimWrapperTest, ALoopingAnimationCallsItsCompletionOncePerLoop) {
    SpineAnimationWorldOT* w = MakeWorld();
    ASSERT_NE(w->thisSkeletonControl(), nullptr);
    EXPECT_TRUE(w->addEvent);
    int completes = 0, starts = 0;
    w->SetAnimation(
        "1-Vevo_Idle", true, [&] { ++completes; }, [&] { ++starts; });
    // Four frames of 0.125 s make 0.5 s, one loop of the idle. Twelve more bring the total to 2 s
    // and four completions, while the start is reported only once.
    Frames(4, 0.125f);
    EXPECT_EQ(completes, 1);
    Frames(12, 0.125f);
    EXPECT_EQ(completes, 4);
    EXPECT_EQ(starts, 1);
}

TEST_F(SpineAnimWrapperTest, PlayingAgainWithANullCallbackLeavesNoneForThatName) {
    SpineAnimationWorldOT* w = MakeWorld();
    int completes = 0;
    w->SetAnimation("4-Vevo_Idle_3", false, [&] { ++completes; });
    // The null replaces the callback filed by the line before. Were it ignored, the old one would
    // still fire when the animation ends at 1 s, within the 1.25 s played here.
    w->SetAnimation("4-Vevo_Idle_3", false, nullptr);
    Frames(10, 0.125f);
    EXPECT_EQ(completes, 0);
    // A callback that plays the next animation from inside the notice.
    int idleStarts = 0;
    // The callback calls SetAnimation on the wrapper that is calling it, so the wrapper must cope
    // with its callback tables changing in the middle of a notice.
    w->SetAnimation("4-Vevo_Idle_3", false,
                    [&] { w->SetAnimation("1-Vevo_Idle", true, nullptr, [&] { ++idleStarts; }); });
    Frames(9, 0.125f);
    EXPECT_EQ(idleStarts, 1);
    EXPECT_EQ(w->thisSkeletonControl()->AnimationState()->GetCurrent(0)->name(), "1-Vevo_Idle");
}

TEST_F(SpineAnimWrapperTest, WithoutASkeletonItLogsAndChangesNothing) {
    testing_support::LogCapture log;
    auto* w = scene.CreateGameObject("empty")->AddComponent<SpineAnimOT>();
    w->SetAnimation("1-Vevo_Idle", true, [] {});
    EXPECT_TRUE(log.Contains("null skeleton", LogType::Warning));
    EXPECT_TRUE(w->callBackEndDic.empty());
    EXPECT_FALSE(w->addEvent);
    // No expectation follows these two calls: without a skeleton they only have to return.
    w->ResetAnim();
    w->SetSkin("Chest_6");
}

TEST_F(SpineAnimWrapperTest, ASkeletonNotReadyGetsOneRetryAtTheEndOfTheFrame) {
    // Ready by the end of the frame: attached on the retry.
    {
        GameObject* go = scene.CreateGameObject("late");
        auto* ske = go->AddComponent<SkeletonGraphic>();
        auto* w = go->AddComponent<SpineAnimOT>();
        EXPECT_FALSE(w->addEvent);
        // The data arrives after the wrapper's first failed attempt but before the frame ends,
        // which is the moment of its single retry.
        ske->SetSkeletonData(Mascot());
        Frames(1);
        EXPECT_TRUE(w->addEvent);
    }
    // Still not ready: logged once.
    testing_support::LogCapture log;
    GameObject* go = scene.CreateGameObject("never");
    go->AddComponent<SkeletonGraphic>();
    auto* w = go->AddComponent<SpineAnimOT>();
    // Three frames, so that a retry repeated every frame would log more than one failure.
    Frames(3);
    EXPECT_FALSE(w->addEvent);
    int fails = 0;
    for (const auto& m : log.messages) fails += m.condition == "add fail!!";
    EXPECT_EQ(fails, 1);
}

TEST_F(SpineAnimWrapperTest, SkinsShowAtOnceAndNewDataKeepsTheCallbacksComing) {
    GameObject* go = scene.CreateGameObject("chest");
    auto* ske = go->AddComponent<SkeletonGraphic>();
    ske->SetSkeletonData(Mascot());
    auto* w = go->AddComponent<SpineAnimOT>();
    w->SetSkin("Chest_6");
    // Checked without running a frame: the skin has to reach the shapes inside SetSkin itself.
    EXPECT_TRUE(ske->shapes()[0].color == Color::green());

    std::vector<std::string> events;
    w->onEventAction = [&](TrackEntry&, const SkeletonEvent& ev) { events.push_back(ev.name); };
    // New data comes with new animation state, so the listener has to be attached again. The
    // single "blink" and single completion after one 0.5 s loop show that it is attached once,
    // neither lost nor doubled.
    w->SetSkeletonDataAsset(Mascot());
    EXPECT_TRUE(w->addEvent);
    int completes = 0;
    w->SetAnimation(
        "Chest_6", "1-Vevo_Idle", true, [&] { ++completes; }, nullptr, true);
    Frames(4, 0.125f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events, std::vector<std::string>{"blink"});
    EXPECT_EQ(ske->skeleton()->skinName(), "Chest_6");
    w->ResetAnim();
    EXPECT_EQ(ske->AnimationState()->GetCurrent(0), nullptr);
}

TEST_F(SpineAnimWrapperTest, CallbacksAreFiledByNameAndReplaced) {
    SpineAnimationWorldOT* w = MakeWorld();
    int first = 0, second = 0, started = 0;
    w->AddCallBack("1-Vevo_Idle", [&] { ++first; });
    w->AddCallBack("1-Vevo_Idle", [&] { ++second; });
    w->AddStartCallBack("1-Vevo_Idle", [&] { ++started; });
    // Plays through the skeleton's own state, not the wrapper's SetAnimation, so the callbacks can
    // come only from what was filed by name and from the attached listener.
    w->thisSkeletonControl()->AnimationState()->SetAnimation(0, "1-Vevo_Idle", false);
    Frames(4, 0.125f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(started, 1);
}

}  // namespace
