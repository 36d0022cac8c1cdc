// The tile's look follows its state over a few frames and never moves the tile itself; the
// click ring plays once and hides.
#include "art/TileLook.h"

#include <gtest/gtest.h>

#include "art/ClickEffect.h"
#include "platform/core/GameObject.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/QuadRenderer.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

class TileLookTest : public testing_support::SceneTest {
protected:
    TileLookTest() {
        GameObject* t = scene.CreateGameObject("tile");
        look = t->AddComponent<art::TileLook>();
        look->parts = art::TileModel::Dress(*t, {1.2f, 0.25f, 0.6f});
    }
    art::TileLook* look;
};

TEST_F(TileLookTest, CoveringDimsTheWholeTileGraduallyAndFreeingBrightensIt) {
    Frames(1);
    EXPECT_FLOAT_EQ(look->parts.body->color.r, 1.0f);
    look->available = false;
    Frames(3);
    const float mid = look->parts.body->color.r;
    EXPECT_LT(mid, 1.0f);
    EXPECT_GT(mid, art::TileLook::kCoveredLight);
    Frames(30);
    for (const WorldRenderer* r : {static_cast<WorldRenderer*>(look->parts.body),
                                   static_cast<WorldRenderer*>(look->parts.faceA),
                                   static_cast<WorldRenderer*>(look->parts.faceB)})
        EXPECT_FLOAT_EQ(r->color.r, art::TileLook::kCoveredLight);
    look->available = true;
    look->Snap();
    EXPECT_FLOAT_EQ(look->parts.faceA->color.g, 1.0f);
}

TEST_F(TileLookTest, ShakeWobblesThePicturesAndSettlesWithoutMovingTheTile) {
    const Vector3 pose = look->transform()->position();
    look->Shake();
    float widest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        widest = std::max(widest, std::fabs(look->parts.body->center.x));
        EXPECT_EQ(look->parts.faceA->center.x, look->parts.body->center.x);
    }
    EXPECT_GT(widest, 0.02f);
    EXPECT_FALSE(look->shaking());
    EXPECT_EQ(look->parts.body->center.x, 0.0f);
    EXPECT_EQ(look->transform()->position(), pose);
}

TEST_F(TileLookTest, SparkleShowsOnlyWhileAskedFor) {
    GameObject* sparkle = look->parts.sparkle->gameObject();
    Frames(1);
    EXPECT_FALSE(sparkle->activeSelf());
    look->sparkle = true;
    Frames(1);
    EXPECT_TRUE(sparkle->activeSelf());
    const float turned = look->parts.sparkle->rotation;
    Frames(5);
    EXPECT_NE(look->parts.sparkle->rotation, turned);
    look->sparkle = false;
    Frames(1);
    EXPECT_FALSE(sparkle->activeSelf());
}

TEST_F(TileLookTest, ClickRingGrowsFadesAndHides) {
    art::ClickEffect* fx = art::ClickEffect::Create(1.0f);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    fx->Play({1, 2, 3});
    EXPECT_EQ(fx->transform()->position(), Vector3(1, 2, 3));
    auto* quad = fx->GetComponent<QuadRenderer>();
    Frames(2);
    const float size = quad->size.x, alpha = quad->color.a;
    Frames(3);
    EXPECT_GT(quad->size.x, size);
    EXPECT_LT(quad->color.a, alpha);
    Frames(30);
    EXPECT_FALSE(fx->playing());
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    fx->Play({0, 0, 0});  // reusable
    EXPECT_TRUE(fx->gameObject()->activeSelf());
}

}  // namespace
