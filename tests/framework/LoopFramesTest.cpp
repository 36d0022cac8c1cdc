// Self-driven scene behaviours: the frame loop and the spinner.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/AutoRotate.h"
#include "framework/LoopFrames.h"
#include "platform/render/QuadRenderer.h"
#include "support/TestScene.h"

namespace {

class LoopFramesTest : public testing_support::SceneTest {};

TEST_F(LoopFramesTest, FourFramesAtTenFpsTurnEveryTenthOfASecond) {
    auto* go = scene.CreateGameObject("loop");
    auto* quad = go->AddComponent<engine::QuadRenderer>();
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* loop = go->AddComponent<Kavro::LoopFrames>();
    loop->fps = 10;
    for (int i = 0; i < 4; ++i) {
        engine::Sprite sprite;
        sprite.uv = engine::Rect{0.25f * static_cast<float>(i), 0, 0.25f, 1};
        loop->listFrames.push_back(sprite);
    }
    std::vector<int> shown;
    for (int tick = 0; tick < 60; ++tick) {  // 0.05 s frames, 3 s
        Frames(1, 0.05f);
        const int now = loop->currentFrame();
        if (now >= 0 && (shown.empty() || shown.back() != now)) shown.push_back(now);
    }
    ASSERT_GE(shown.size(), 6u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], static_cast<int>(i % 4)) << i;
    // Thirty changes in three seconds: one per 0.1 s.
    EXPECT_NEAR(static_cast<double>(shown.size()), 30.0, 1.0);
    EXPECT_FLOAT_EQ(quad->material.uv.x, 0.25f * static_cast<float>(loop->currentFrame()));
    EXPECT_FLOAT_EQ(image->sprite.uv.x, quad->material.uv.x);
}

TEST_F(LoopFramesTest, NoFramesShowsNothing) {
    auto* loop = scene.CreateGameObject("loop")->AddComponent<Kavro::LoopFrames>();
    Frames(10, 0.1f);
    EXPECT_EQ(loop->currentFrame(), -1);
}

TEST_F(LoopFramesTest, AutoRotateTurnsAboutLocalOrWorldAxes) {
    auto* parent = scene.CreateGameObject("parent");
    parent->transform()->set_localEulerAngles({0, 0, 90});
    for (auto space : {Kavro::AutoRotate::spaceEnum::Local, Kavro::AutoRotate::spaceEnum::World}) {
        auto* go = scene.CreateGameObject("spin", parent->transform());
        auto* spin = go->AddComponent<Kavro::AutoRotate>();
        spin->rotateVector = {0, 90, 0};
        spin->rotateSpace = space;
        Frames(1, 0.0f);  // start
        for (int i = 0; i < 10; ++i) Frames(1, 0.1f);
        // A quarter turn about y: local y is world -x under the parent's roll.
        const engine::Vector3 axis = space == Kavro::AutoRotate::spaceEnum::Local
                                         ? engine::Vector3(-1, 0, 0)
                                         : engine::Vector3(0, 1, 0);
        const engine::Vector3 up = go->transform()->up();
        const engine::Vector3 fwd = go->transform()->forward();
        // The turn keeps the axis fixed: `up` of the child lies on the rotation axis for
        // local turns (its own y), and world turns keep the world's y component of `up`.
        if (space == Kavro::AutoRotate::spaceEnum::Local) {
            EXPECT_NEAR((up - axis).magnitude(), 0.0f, 1e-3f);
            EXPECT_NEAR(fwd.x, 0.0f, 1e-3f);
            EXPECT_NEAR(std::abs(fwd.y), 1.0f, 1e-3f) << "forward swung a quarter turn";
        } else {
            EXPECT_NEAR(std::abs(up.z), 1.0f, 1e-3f) << "up swung from -x to z about world y";
        }
        scene.DestroyImmediate(go);
    }
}

}  // namespace
