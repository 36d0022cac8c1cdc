// The hold-to-repeat button: first fire 0.1 s after the press, then every `seconds`, faster
// and faster when stacking; letting go stops it.
#include <gtest/gtest.h>

#include "board/HoldingButton.h"
#include "support/TestScene.h"

namespace {

class HoldingButtonTest : public testing_support::SceneTest {};

TEST_F(HoldingButtonTest, FiresOnScheduleWhileHeld) {
    struct Case {
        bool stack;
        float heldSeconds;
        int fires;
    };
    // Frames of 0.05 s: fires come once time passes 0.1 s, at 0.15 s, then each 0.5 s more.
    const Case cases[] = {{false, 0.1f, 0}, {false, 0.16f, 1}, {false, 0.6f, 1},
                          {false, 0.7f, 2}, {false, 1.2f, 3},  {true, 0.16f, 0},
                          {true, 0.7f, 1},  {true, 1.2f, 2},   {true, 1.7f, 4}};
    for (const Case& c : cases) {
        auto* b = scene.CreateGameObject("Hold")->AddComponent<Kavro::HoldingButton>();
        b->stackWhenHold = c.stack;
        int fires = 0;
        b->onPressedOverSeconds.AddListener([&] { ++fires; });
        Frames(1, 0.05f);
        b->OnPointerDown();
        const int frames = static_cast<int>(c.heldSeconds / 0.05f + 0.5f);
        Frames(frames, 0.05f);
        EXPECT_EQ(fires, c.fires) << (c.stack ? "stacking " : "") << c.heldSeconds;
        b->OnPointerUp();
        Frames(20, 0.05f);
        EXPECT_EQ(fires, c.fires) << "no fire after letting go";
        EXPECT_EQ(b->transform()->localScale(), (engine::Vector3{1, 1, 1}));
        scene.DestroyImmediate(b->gameObject());
    }
}

}  // namespace
