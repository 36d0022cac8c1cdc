// The tween registry: the singleton, filing and pruning, the kill operations, and the
// shortcuts whose behaviour is more than one library call.
#include "anim/TweenControl.h"

#include <gtest/gtest.h>

#include "platform/app/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestScene.h"

namespace {

using namespace engine;
using Kavro::EaseType;
using Kavro::NameAxis;
using Kavro::ShakeType;
using Kavro::TweenControl;

// An eighth of a second is exact in binary, so frame times add up without error. Four frames are
// exactly 0.5 s, and tweens end on the very frame the tests expect.
constexpr float kDt = 0.125f;

// Stand-ins with the shape of a UI rectangle and a UI graphic.
class FakeRect : public Component {
public:
    Vector2 anchoredPosition() const { return m_Pos; }
    void set_anchoredPosition(Vector2 v) { m_Pos = v; }
    Vector2 sizeDelta() const { return m_Size; }
    void set_sizeDelta(Vector2 v) { m_Size = v; }

private:
    Vector2 m_Pos, m_Size;
};

class FakeImage : public Component {
public:
    Color color = Color::white();
};

// The toolkit's own widgets fit the UI shortcuts.
static_assert(Kavro::TweenRect<engine::ui::RectTransform>);
static_assert(Kavro::TweenGraphic<engine::ui::Image>);
static_assert(Kavro::TweenGraphic<engine::ui::Text>);

class TweenControlTest : public testing_support::SceneTest {
protected:
    TweenControl& control() { return *TweenControl::GetInstance(); }
    GameObject* Make(const char* name) { return scene.CreateGameObject(name); }
    // Counts the tweener list only; sequences and delayed calls are kept in the separate tweenDic
    // and read through GetTween.
    size_t Listed(Transform* t) { return control().GetTweener(t).size(); }
};

TEST_F(TweenControlTest, GetInstanceMakesOneKeptObjectOnFirstUse) {
    TweenControl* first = TweenControl::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TweenControl::GetInstance(), first);
    int named = 0;
    for (const auto& root : scene.roots()) named += root->name() == "Tween Control";
    EXPECT_EQ(named, 1);
    // Loads an empty scene, which would take the object with it if it were not marked to be kept.
    scene.Load([](Scene&) {});  // kept across loads
    EXPECT_EQ(TweenControl::GetInstance(), first);
}

TEST_F(TweenControlTest, EveryEaseTypeConvertsToTheLibraryEaseOfTheSameName) {
    // Walks the values 0 to 35 by number and compares names, so a shifted or swapped entry in the
    // conversion shows up. The 99 below lies outside the range and must give Unset, not a wrong
    // ease.
    for (int i = 0; i <= 35; ++i) {
        const auto e = static_cast<EaseType>(i);
        EXPECT_EQ(Easing::Name(Kavro::ToLibraryEase(e)), Kavro::EaseTypeName(e));
    }
    EXPECT_EQ(Kavro::ToLibraryEase(static_cast<EaseType>(99)), Ease::Unset);
}

TEST_F(TweenControlTest, AKilledTweenLeavesItsListButTheKeyStays) {
    Transform* t = Make("tile")->transform();
    // The move lasts 0.5 s and the scale 1 s, so after four frames only the scale may still be
    // listed.
    auto move = control().Move(t, {1, 0, 0}, 0.5f);
    auto scale = control().Scale(t, {2, 2, 2}, 1.0f);
    EXPECT_EQ(Listed(t), 2u);
    Frames(4, kDt);  // the move completes and kills itself
    EXPECT_EQ(Listed(t), 1u);
    EXPECT_EQ(control().GetTweener(t)[0], scale);
    int kills = 0;
    scale->OnKill([&] { ++kills; });  // the caller's own kill notice does not unhook the registry
    scale->Kill();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Listed(t), 0u);
    EXPECT_TRUE(control().tweenerDic.contains(t));
    // Looking up a transform without entries stores nothing.
    Transform* other = Make("other")->transform();
    EXPECT_TRUE(control().GetTweener(other).empty());
    EXPECT_FALSE(control().tweenerDic.contains(other));
}

TEST_F(TweenControlTest, KillTweenerWithAndWithoutCompleting) {
    for (const bool complete : {false, true}) {
        Transform* t = Make("tile")->transform();
        int done = 0;
        // Linear over 4 units in 1 s, so two frames (0.25 s) bring x to 1. A plain kill leaves it
        // there without the callback; a completing kill jumps to 4 and calls back once.
        control().MoveLocal(
            t, {4, 0, 0}, 1.0f, [&] { ++done; }, EaseType::Linear);
        // A library tween on the same transform that was never filed goes too.
        auto unfiled = TransformTweens::Scale(t, 3.0f, 1.0f);
        Frames(2, kDt);
        control().KillTweener(t, complete);
        // KillTweener removes the key itself, whereas a tween that ends by itself leaves an empty
        // list under it.
        EXPECT_FALSE(control().tweenerDic.contains(t));
        EXPECT_FALSE(unfiled->IsActive());
        EXPECT_FALSE(Tweens::IsTweening(t));
        EXPECT_FLOAT_EQ(t->localPosition().x, complete ? 4.0f : 1.0f);
        EXPECT_EQ(done, complete ? 1 : 0);
    }
}

TEST_F(TweenControlTest, KillTweenerOnATransformWithoutEntriesDoesNothing) {
    Transform* t = Make("tile")->transform();
    auto unfiled = TransformTweens::Scale(t, 3.0f, 1.0f);
    // With no key in the registry the call does not go on to the library's kill by transform, so
    // the unfiled tween survives. In the test above the same kind of tween dies, because the
    // transform had an entry.
    control().KillTweener(t);
    EXPECT_TRUE(unfiled->IsActive());
    EXPECT_FALSE(control().tweenerDic.contains(t));
}

TEST_F(TweenControlTest, DelayCallRunsActionThenCompletionAndKillDelayCallKeepsTheKey) {
    Transform* t = Make("popup")->transform();
    std::vector<std::string> seen;
    control().DelayCall(
        t, 0.5f, [&] { seen.push_back("action"); }, [&] { seen.push_back("done"); });
    // Three frames make 0.375 s, short of the 0.5 s delay; the fourth reaches it, and both
    // callbacks run in that one frame, in order.
    Frames(3, kDt);
    EXPECT_TRUE(seen.empty());
    Frames(1, kDt);
    EXPECT_EQ(seen, (std::vector<std::string>{"action", "done"}));

    control().DelayCall(t, 1.0f, [&] { seen.push_back("late"); });
    control().KillDelayCall(t);
    // 1.25 s, past the 1 s delay, so a call that survived the kill would have added a third entry.
    Frames(10, kDt);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(control().tweenDic.contains(t));
    EXPECT_TRUE(control().GetTween(t).empty());
}

TEST_F(TweenControlTest, KillAllSparesTheListedIdsAndEmptiesBothRegistries) {
    Transform* t = Make("coins")->transform();
    auto coins = Tweens::Sequence();
    coins->AppendInterval(1.0f);
    coins->SetId("InGameCoinGroups");
    control().AddSequence(t, coins);
    auto move = control().Move(t, {1, 1, 1}, 1.0f);
    bool called = false;
    // The spared sequence stays alive but loses its entry as well, so after this the registry no
    // longer finds it by transform. The callback runs within the call, since no frame passes
    // before the check.
    control().KillAll({TweenId("InGameCoinGroups")}, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(coins->IsActive());
    EXPECT_FALSE(move->IsActive());
    EXPECT_TRUE(control().tweenerDic.empty());
    EXPECT_TRUE(control().tweenDic.empty());
}

TEST_F(TweenControlTest, PauseAndTimeScaleByTransform) {
    Transform* t = Make("bar")->transform();
    control().MoveLocal(t, {1, 0, 0}, 1.0f, nullptr, EaseType::Linear);
    control().PauseTweener(t);
    // Half a second goes by while paused, and it must not count towards the tween's time.
    Frames(4, kDt);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
    bool done = false;
    control().PlayTweener(t, [&] { done = true; });
    control().SetTimeScaleTrans(t, 2.0f);
    // At double speed two frames give 0.5 s of tween time, hence x = 0.5. Two more complete the 1
    // s and fire the callback handed to PlayTweener.
    Frames(2, kDt);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    Frames(2, kDt);
    EXPECT_TRUE(done);
}

TEST_F(TweenControlTest, HightLightWithoutItsTimeLoopsUntilKilledAndNeverCallsBack) {
    GameObject* go = Make("button");
    bool called = false;
    control().HightLight(go, {1, 1, 1}, {1.2f, 1.2f, 1.2f}, 0.5f, false, 0.0f, {1, 1, 1},
                         [&] { called = true; });
    // No frame has run yet, so the start scale must be set by the call itself.
    EXPECT_TRUE(go->transform()->localScale() == Vector3(1, 1, 1));
    Frames(3, kDt);
    EXPECT_GT(go->transform()->localScale().x, 1.0f);
    Frames(160, kDt);  // 20 s
    EXPECT_FALSE(called);
    EXPECT_TRUE(Tweens::IsTweening(go->transform()));
    EXPECT_EQ(Listed(go->transform()), 1u);
    control().KillTweener(go->transform());
    EXPECT_FALSE(Tweens::IsTweening(go->transform()));
}

TEST_F(TweenControlTest, HightLightWithItsTimeCallsBackOnceAfterTheWholeLoopsThatFit) {
    GameObject* go = Make("button");
    int called = 0;
    // 1.3 s of 0.25 s loops: 5 yo-yo loops, done at 1.25 s.
    control().HightLight(go, {1, 1, 1}, {1.2f, 1.2f, 1.2f}, 0.25f, true, 1.3f, {0.8f, 0.8f, 0.8f},
                         [&] { ++called; });
    // Two tweens are filed: the timed one, which calls back, and the endless pulse. Only the first
    // ends by itself, so the list is down to one afterwards.
    EXPECT_EQ(Listed(go->transform()), 2u);
    // 1.3 / 0.25 is 5.2, so five whole loops fit and end at 1.25 s, the tenth frame. The nine
    // frames here stop one short of it.
    Frames(9, kDt);  // 1.125 s
    EXPECT_EQ(called, 0);
    Frames(1, kDt);
    EXPECT_EQ(called, 1);
    Frames(16, kDt);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Listed(go->transform()), 1u);  // the endless pulse is left
}

TEST_F(TweenControlTest, ShakeByTypeAndABadTypeStartsNothing) {
    // A fixed seed makes the shake the same in every run, so the check after the first frame
    // cannot fail by chance.
    Random::InitState(11);
    GameObject* go = Make("tile");
    // The values 3 and -1 lie outside the valid types on either side. Both must give null and
    // leave nothing behind, not even an empty key in the registry.
    EXPECT_EQ(control().Shake(go, 0.5f, 1.0f, 10, static_cast<ShakeType>(3)), nullptr);
    EXPECT_EQ(control().Shake(go, 0.5f, 1.0f, 10, static_cast<ShakeType>(-1)), nullptr);
    EXPECT_FALSE(control().tweenerDic.contains(go->transform()));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);

    auto rotate = control().Shake(go, 0.5f, Vector3(0, 0, 20), 10, ShakeType::ShakeTypeRotate);
    ASSERT_NE(rotate, nullptr);
    Frames(1, kDt);
    EXPECT_FALSE(go->transform()->localRotation() == Quaternion::identity());
    EXPECT_TRUE(go->transform()->localPosition() == Vector3::zero());
    Frames(4, kDt);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared. Five frames (0.625 s) have outlasted the 0.5 s shake.
    EXPECT_TRUE(std::fabs(Quaternion::Dot(go->transform()->localRotation(),
                                          Quaternion::identity())) > 1 - 1e-6f);
}

TEST_F(TweenControlTest, LoopingFlipStartsItselfAgainUntilKilledEvenWhenKilledCompleting) {
    GameObject* go = Make("coin");
    Transform* t = go->transform();
    control().Flip(go, NameAxis::numY, 0.5f, 0.5f, true, nullptr, EaseType::Linear);
    Frames(2, kDt);  // a quarter of the half turn
    EXPECT_NEAR(t->localEulerAngles().y, 90.0f, 1e-3);
    Frames(10, kDt);  // three more half turns have started since
    EXPECT_TRUE(Tweens::IsTweening(t));
    // One entry even after several restarts: each finished flip has left the list by the time its
    // successor is in it.
    EXPECT_EQ(Listed(t), 1u);
    // Completing runs the completion step, which is also where a looping flip starts its next
    // round, so this kill must stop that restart too. The eight frames after it would expose a
    // flip that came back.
    control().KillTweener(t, true);
    Frames(8, kDt);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenControlTest, FlipWithoutLoopTurnsPast360AndEndsWithTheCallback) {
    GameObject* go = Make("tile");
    int done = 0;
    control().Flip(
        go, NameAxis::numZ, 1.0f, 1.0f, false, [&] { ++done; }, EaseType::Linear);
    // Six frames are three quarters of the 1 s turn, so 270 degrees. A rotation that took the
    // shortest way round could not pass through this angle.
    Frames(6, kDt);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 270.0f, 1e-3);
    Frames(4, kDt);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Tweens::IsTweening(go->transform()));
}

TEST_F(TweenControlTest, LocalRotateLoopSpinsForever) {
    Transform* t = Make("wheel")->transform();
    control().LocalRotateLoop(t, 90.0f, 0.5f, -1.0f, EaseType::Linear);
    // Half of a 90 degree step is 45 degrees, turned in the negative direction here; Euler angles
    // read from 0 to 360, so this shows as 360 - 45 = 315.
    Frames(2, kDt);
    EXPECT_NEAR(t->localEulerAngles().z, 315.0f, 1e-3);
    Frames(80, kDt);
    EXPECT_TRUE(Tweens::IsTweening(t));
    control().KillTweener(t);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenControlTest, RectShortcutsMoveTheAnchoredPositionAndTheArcCallsBackOnce) {
    GameObject* go = Make("icon");
    auto* rect = go->AddComponent<FakeRect>();
    int landed = 0;
    // The two 0.5 s legs make 1 s in all. The icon is at (200, 300) after four frames and lands on
    // (400, 100) after eight, and two legs must still give only one callback.
    control().MoveFollowBenzier(rect, {0, 300}, {400, 100}, 0.5f, 0.5f, [&] { ++landed; });
    Frames(4, kDt);  // top of the arc
    EXPECT_TRUE(rect->anchoredPosition() == Vector2(200, 300));
    Frames(4, kDt);
    EXPECT_TRUE(rect->anchoredPosition() == Vector2(400, 100));
    EXPECT_EQ(landed, 1);

    control().ChangeRectSize(rect, {100, 50}, 0.5f, nullptr, EaseType::Linear);
    control().MoveRectX2(rect, 10.0f, 20.0f, 0.5f, nullptr, EaseType::Linear);
    // Halfway through both linear tweens: the size goes from zero to (50, 25) and x from 10 to 15.
    // The y of 100 left by the arc must stay, since MoveRectX2 changes x alone.
    Frames(2, kDt);
    EXPECT_TRUE(rect->sizeDelta() == Vector2(50, 25));
    EXPECT_TRUE(rect->anchoredPosition() == Vector2(15, 100));
    // Filed under the object's transform, and a library kill by transform finds them.
    EXPECT_EQ(Listed(go->transform()), 2u);
    EXPECT_EQ(Tweens::Kill(go->transform()), 2);
}

TEST_F(TweenControlTest, FadeAnfaChangesOnlyTheAlphaAndDiesWithTheGraphic) {
    GameObject* go = Make("image");
    auto* image = go->AddComponent<FakeImage>();
    image->color = Color(1, 0, 0, 1);
    auto fade = control().FadeAnfa(image, 0.0f, 1.0f, nullptr, EaseType::Linear);
    Frames(4, kDt);
    EXPECT_TRUE(image->color == Color(1, 0, 0, 0.5f));
    // Destroys only the component and not its object, so the tween has to watch the graphic itself
    // and end instead of writing to a destroyed one.
    DestroyImmediate(image);
    Frames(4, kDt);
    EXPECT_FALSE(fade->IsActive());
}

TEST_F(TweenControlTest, ValueToFromAGivenStartAndPunchPositionComesBack) {
    Transform* t = Make("counter")->transform();
    float shown = -1.0f;
    control().ValueTo(
        t, [&](float v) { shown = v; }, 10.0f, 20.0f, 1.0f, nullptr, EaseType::Linear);
    control().PunchPosition(t, {2, 0, 0}, 0.5f);
    // After 0.5 s the value is halfway from 10 to 20, and the punch is at its far point. The 0.5 s
    // given to the punch is therefore the time of one way, and the return takes as long again.
    Frames(4, kDt);
    EXPECT_FLOAT_EQ(shown, 15.0f);
    EXPECT_TRUE(t->position() == Vector3(2, 0, 0));
    Frames(4, kDt);
    EXPECT_FLOAT_EQ(shown, 20.0f);
    EXPECT_TRUE(t->position() == Vector3::zero());
}

}  // namespace
