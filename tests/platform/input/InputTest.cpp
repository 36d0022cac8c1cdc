// Per-frame edges of pointer, touch and keys.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

// Feeds raw pointer, key and touch events to Input and checks what a game would read within a
// frame and after NewFrame moves on to the next. Events change the held state and raise edges at
// once; NewFrame clears the edges and leaves what is held. Input keeps its state in statics shared
// by the tests, so the fixture resets it before each one.
class InputTest : public ::testing::Test {
protected:
    InputTest() { Input::Reset(); }
};

TEST_F(InputTest, ButtonEdgesLastOneFrame) {
    Input::FeedPointerButton(0, true, {100, 200});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{100, 200}));
    Input::NewFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedPointerButton(0, false, {100, 200});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::NewFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowBothEdges) {
    Input::FeedPointerButton(0, true, {1, 1});
    Input::FeedPointerButton(0, false, {1, 1});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Both edges must be recorded as they arrive: comparing the held state at the start and end of
    // the frame would show no change and lose the click.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Button 5 was never fed and reads as not pressed.
    EXPECT_FALSE(Input::GetMouseButtonDown(5));
}

TEST_F(InputTest, KeyEdgesIgnoreRepeats) {
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::Escape, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Input::NewFrame();
    // The key is still held from the frame before, so this repeat must not raise a new down edge.
    Input::FeedKey(KeyCode::Escape, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::FeedKey(KeyCode::Escape, false);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(engine::KeyCodeFromName("Left"), KeyCode::LeftArrow);
    EXPECT_EQ(engine::KeyCodeFromName("q"), KeyCode::Q);
    EXPECT_EQ(engine::KeyCodeFromName("nonsense"), KeyCode::None);
}

TEST_F(InputTest, TouchPhasesAndMultiTouchSwitch) {
    Input::FeedTouch(1, TouchPhase::Began, {10, 10});
    Input::FeedTouch(2, TouchPhase::Began, {50, 50});
    ASSERT_EQ(Input::touchCount(), 1) << "a second finger is ignored without multi-touch";
    Input::FeedTouch(1, TouchPhase::Moved, {12, 10});
    // The move does not overwrite Began within the same frame, or a reader polling once per frame
    // would miss the start of the touch.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(1, TouchPhase::Moved, {20, 10});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta counts from where the last frame ended: 20 - 12 = 8, not 10 from the first
    // contact.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{8, 0}));
    Input::FeedTouch(1, TouchPhase::Ended, {20, 10});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for the frame in which it ended and is removed here.
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    Input::set_multiTouchEnabled(true);
    Input::FeedTouch(1, TouchPhase::Began, {10, 10});
    Input::FeedTouch(2, TouchPhase::Began, {50, 50});
    EXPECT_EQ(Input::touchCount(), 2);
}

}  // namespace
