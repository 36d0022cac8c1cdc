// Animator: parameters, transitions on triggers and bools, and the look of each state.
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

// A tile's states: it pops in, rests dimmed until available, shakes on a hint.
AnimatorControllerAsset TileController() {
    // Shared by the tests that need a controller. Each call makes a new one, so no test can change
    // the states of another.
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Locked";
    // Each row gives the name, length in seconds, looping, effect and its strength, tint, offset,
    // and the state that follows at the end. Spawn lasts 0.5 s and then goes to Locked.
    c->states = {
        {"Locked", 1.0f, true, AnimatorEffect::None, 0, Color(0.6f, 0.6f, 0.6f, 1), {}, ""},
        {"IdleUP", 1.0f, true, AnimatorEffect::None, 0, Color::white(), {}, ""},
        {"Spawn", 0.5f, false, AnimatorEffect::Grow, 0, Color::white(), {}, "Locked"},
        {"UndoHint", 0.5f, false, AnimatorEffect::Shake, 0.2f, Color::white(), {}, "IdleUP"},
        {"Pop", 1.0f, false, AnimatorEffect::ScalePop, 0.25f, Color::white(), {0, 0.1f, 0}, ""},
    };
    // A blank source state means the move is not tied to one state: Spawn is taken from Locked and
    // UndoHint from IdleUP. The other two rows test the same bool for opposite values, so exactly
    // one of them can apply at a time.
    c->transitions = {
        {"", "Spawn", "Spawn", "", true},
        {"", "UndoHint", "UndoHint", "", true},
        {"Locked", "IdleUP", "", "Available", true},
        {"IdleUP", "Locked", "", "Available", false},
    };
    return c;
}

// Make attaches the controller at once, and the animator is in the default state before any frame
// has run.
class AnimatorTest : public testing_support::SceneTest {
protected:
    Animator* Make() {
        auto* a = scene.CreateGameObject("tile")->AddComponent<Animator>();
        a->set_controller(TileController());
        return a;
    }
};

// A trigger is cleared only by a transition that uses it. With no controller there is none, so it
// outlasts the frames until ResetTrigger.
TEST_F(AnimatorTest, ParametersAreReadableWithOrWithoutAController) {
    auto* a = scene.CreateGameObject("button")->AddComponent<Animator>();
    EXPECT_FALSE(a->GetBool("IsOn"));
    a->SetBool("IsOn", true);
    a->SetInteger("count", 3);
    a->SetFloat("speed", 0.5f);
    a->SetTrigger("Spawn");
    Frames(3);
    EXPECT_TRUE(a->GetBool("IsOn"));
    EXPECT_EQ(a->GetInteger("count"), 3);
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
    EXPECT_TRUE(a->GetTrigger("Spawn"));  // nothing used it
    a->ResetTrigger("Spawn");
    EXPECT_FALSE(a->GetTrigger("Spawn"));
    EXPECT_FLOAT_EQ(a->visualScale(), 1.0f);
    a->Play("IdleUP");  // remembered, with no look to show
    EXPECT_TRUE(a->IsInState("IdleUP"));
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndANonLoopingStateMovesOnWhenItEnds) {
    Animator* a = Make();
    EXPECT_TRUE(a->IsInState("Locked"));
    EXPECT_TRUE(a->visualTint() == Color(0.6f, 0.6f, 0.6f, 1));
    a->SetTrigger("Spawn");
    // One frame is enough to use up the trigger, enter Spawn and begin growing, so the scale lies
    // strictly between 0 and 1.
    Frames(1, 0.125f);
    EXPECT_TRUE(a->IsInState("Spawn"));
    EXPECT_FALSE(a->GetTrigger("Spawn"));
    EXPECT_GT(a->visualScale(), 0.0f);
    EXPECT_LT(a->visualScale(), 1.0f);
    // Four frames of 0.125 s cover the full 0.5 s of Spawn.
    Frames(4, 0.125f);
    EXPECT_TRUE(a->IsInState("Locked"));
    EXPECT_FLOAT_EQ(a->visualScale(), 1.0f);
}

// Unlike a trigger, a bool is not used up by its transition, so the state stays put until the
// value changes.
TEST_F(AnimatorTest, BoolsMoveBetweenStatesBothWays) {
    Animator* a = Make();
    a->SetBool("Available", true);
    Frames(1);
    EXPECT_TRUE(a->IsInState("IdleUP"));
    EXPECT_TRUE(a->visualTint() == Color::white());
    Frames(5);
    EXPECT_TRUE(a->IsInState("IdleUP"));  // holds while the bool holds
    a->SetBool("Available", false);
    Frames(1);
    EXPECT_TRUE(a->IsInState("Locked"));
}

TEST_F(AnimatorTest, ShakeAndPopShowAsOffsetAndScaleAndCalmDown) {
    Animator* a = Make();
    // UndoHint ends in IdleUP, and with Available false the animator would move straight on to
    // Locked.
    a->SetBool("Available", true);
    Frames(1);
    a->SetTrigger("UndoHint");
    // The widest swing is collected over ten frames because a single sample may fall near the
    // middle. It proves that the tile moved at all, while the check in the loop keeps it within
    // the strength of 0.2.
    float widest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Frames(1, 0.05f);
        widest = std::max(widest, std::fabs(a->visualOffset().x));
        EXPECT_LE(std::fabs(a->visualOffset().x), 0.2f);
    }
    EXPECT_GT(widest, 0.05f);
    // The loop has already used about 0.5 s, so this frame takes the state safely past its end.
    Frames(1, 0.125f);
    EXPECT_TRUE(a->IsInState("IdleUP"));
    EXPECT_TRUE(a->visualOffset() == Vector3::zero());

    // Starts half way through, at the peak of the pop: 1 + 0.25 = 1.25, visible without stepping a
    // frame.
    a->Play("Pop", 0.5f);
    EXPECT_FLOAT_EQ(a->visualScale(), 1.25f);
    EXPECT_TRUE(a->visualOffset() == Vector3(0, 0.1f, 0));
    testing_support::LogCapture log;
    // An unknown name is refused with a warning and the current state goes on.
    a->Play("Dance");
    EXPECT_TRUE(a->IsInState("Pop"));
    EXPECT_TRUE(log.Contains("Animator has no state Dance", LogType::Warning));
}

}  // namespace
