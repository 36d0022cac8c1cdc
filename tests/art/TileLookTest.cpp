// The tile's look follows its state over a few frames and never moves the tile itself; the
// click ring plays once and hides.
#include "art/TileLook.h"

#include <gtest/gtest.h>

#include "art/ClickEffect.h"
#include "art/FaceArt.h"
#include "art/TileBackArt.h"
#include "art/TileSkin.h"
#include "board/Domino.h"
#include "board/DominoTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/QuadRenderer.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

// Drives a look by hand: the fixture adds no Domino to the object, so each test sets the look's
// flags itself and steps frames to see the renderers follow.
class TileLookTest : public testing_support::SceneTest {
protected:
    TileLookTest() {
        GameObject* t = scene.CreateGameObject("tile");
        look = t->AddComponent<art::TileLook>();
        // The parts are handed over before the first frame runs, so every test starts with a fully
        // dressed tile.
        look->parts = art::TileModel::Dress(*t, {1.2f, 0.25f, 0.6f});
    }
    art::TileLook* look;
};

TEST_F(TileLookTest, CoveringDimsTheWholeTileGraduallyAndFreeingBrightensIt) {
    Frames(1);
    EXPECT_FLOAT_EQ(look->parts.body->color.r, 1.0f);
    look->available = false;
    Frames(3);
    // Three frames in, the light must lie strictly between full and covered. A look that jumped
    // straight to its target would fail the second bound, and one that never reacted would fail
    // the first.
    const float mid = look->parts.body->color.r;
    EXPECT_LT(mid, 1.0f);
    EXPECT_GT(mid, art::TileLook::kCoveredLight);
    Frames(30);
    // A braced list in a range-for needs a single element type, so each pointer is cast to the
    // common base. Checking body and both faces catches a part left at another brightness.
    for (const WorldRenderer* r : {static_cast<WorldRenderer*>(look->parts.body),
                                   static_cast<WorldRenderer*>(look->parts.faceA),
                                   static_cast<WorldRenderer*>(look->parts.faceB)})
        EXPECT_FLOAT_EQ(r->color.r, art::TileLook::kCoveredLight);
    look->available = true;
    // No frame runs between this call and the check, so Snap itself has to write the final colour.
    look->Snap();
    EXPECT_FLOAT_EQ(look->parts.faceA->color.g, 1.0f);
}

TEST_F(TileLookTest, ShakeWobblesThePicturesAndSettlesWithoutMovingTheTile) {
    const Vector3 pose = look->transform()->position();
    look->Shake();
    // The peak is kept over all 40 frames because the offset swings and ends at zero; sampling one
    // frame could hit a crossing and miss the wobble.
    float widest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        widest = std::max(widest, std::fabs(look->parts.body->center.x));
        // Compared exactly in every frame: any difference would make the picture slide across the
        // tile's body.
        EXPECT_EQ(look->parts.faceA->center.x, look->parts.body->center.x);
    }
    EXPECT_GT(widest, 0.02f);
    EXPECT_FALSE(look->shaking());
    // Exactly zero, not merely near it, since a remainder would leave the drawn tile beside its
    // unmoved transform.
    EXPECT_EQ(look->parts.body->center.x, 0.0f);
    EXPECT_EQ(look->transform()->position(), pose);
}

TEST_F(TileLookTest, SparkleShowsOnlyWhileAskedForAndSwitchedOn) {
    engine::QuadRenderer* sparkle = look->parts.sparkle;
    Frames(1);
    EXPECT_FALSE(sparkle->IsVisible());
    look->sparkle = true;
    Frames(1);
    EXPECT_FALSE(sparkle->IsVisible()) << "its object is still off";
    // Two switches must both be on, the look's flag and the object's active state. The test turns
    // them on one after the other, then drops the flag alone to show that this is enough to hide
    // the sparkle.
    sparkle->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(sparkle->IsVisible());
    const float turned = sparkle->rotation;
    Frames(5);
    EXPECT_NE(sparkle->rotation, turned);
    look->sparkle = false;
    Frames(1);
    EXPECT_FALSE(sparkle->IsVisible());
}

TEST_F(TileLookTest, ChoosingATileBackChangesEveryTileAtOnce) {
    GameObject* other = scene.CreateGameObject("other");
    auto* second = other->AddComponent<art::TileLook>();
    second->parts = art::TileModel::Dress(*other, {1.2f, 0.25f, 0.6f});
    const auto halloween = art::TileBackArt::Get("Halloween");
    // No tile is named here, so both looks have to pick up the shared choice by themselves in the
    // next frame.
    art::TileSkin::SetBack(halloween);
    Frames(1);
    for (art::TileLook* l : {look, second}) {
        EXPECT_EQ(l->parts.body->sides.texture, halloween);
        EXPECT_EQ(l->parts.body->bottom.texture, halloween);
    }
    // Null stands for the default back, and it also ends the shared choice made above.
    art::TileSkin::SetBack(nullptr);
    Frames(1);
    EXPECT_EQ(look->parts.body->bottom.texture, art::TileBackArt::Get("Default"));
    // Unknown names fall back to the default back; every collection has a back of its own.
    EXPECT_EQ(art::TileBackArt::Get("Nonsense"), art::TileBackArt::Get("Default"));
    // Pixels are compared rather than textures, because two separate textures could still hold the
    // same drawing.
    for (const std::string& a : art::TileBackArt::Names()) {
        for (const std::string& b : art::TileBackArt::Names()) {
            if (a != b) {
                EXPECT_NE(art::TileBackArt::Get(a)->pixels().rgba,
                          art::TileBackArt::Get(b)->pixels().rgba);
            }
        }
    }
    EXPECT_NE(art::TileBackArt::Variant("Candy", 1)->pixels().rgba,
              art::TileBackArt::Get("Candy")->pixels().rgba);
}

TEST_F(TileLookTest, ClickRingGrowsFadesAndHides) {
    art::ClickEffect* fx = art::ClickEffect::Create(1.0f);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    fx->Play({1, 2, 3});
    EXPECT_EQ(fx->transform()->position(), Vector3(1, 2, 3));
    auto* quad = fx->GetComponent<QuadRenderer>();
    Frames(2);
    // Size and alpha are sampled after two frames and compared three frames later, so the ring
    // must be growing and fading at once. After 35 frames in all it must have ended.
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

namespace {

// A tile as the board builds it: the look follows the tile's own state.
class BoardTileLookTest : public testing_support::SceneTest {
protected:
    Kavro::Domino* Tile(Kavro::DominoType type) {
        Kavro::Domino* d = Kavro::DominoTemplate::BuildTile(nullptr, "Domino", type);
        // Looks are stored in build order, so looks[0] belongs to the first tile a test builds,
        // looks[1] to the second.
        looks.push_back(d->GetComponent<art::TileLook>());
        return d;
    }
    std::vector<art::TileLook*> looks;
};

TEST_F(BoardTileLookTest, CoveredBoardTilesDimWhileDeckAndHandTilesStayLit) {
    Kavro::Domino* board = Tile(Kavro::DominoType::Normal);
    Kavro::Domino* deck = Tile(Kavro::DominoType::Normal);
    Kavro::Domino* hand = Tile(Kavro::DominoType::Normal);
    // Neither this tile nor the hand tile is ever unlocked; the tag and wasHolding alone must keep
    // them lit.
    deck->gameObject()->set_tag("Deck");
    hand->wasHolding = true;
    Frames(30);
    EXPECT_FLOAT_EQ(looks[0]->light(), art::TileLook::kCoveredLight) << "not yet found free";
    EXPECT_FLOAT_EQ(looks[1]->light(), 1.0f);
    EXPECT_FLOAT_EQ(looks[2]->light(), 1.0f);
    board->UnlockTile(true);
    Frames(30);
    EXPECT_FLOAT_EQ(looks[0]->light(), 1.0f);
    board->UnlockTile(false);  // covered again (after an undo): the look follows
    Frames(30);
    EXPECT_FLOAT_EQ(looks[0]->light(), art::TileLook::kCoveredLight);
}

TEST_F(BoardTileLookTest, SpawnGrowsTheTileAndTheUndoHintShakesIt) {
    Kavro::Domino* d = Tile(Kavro::DominoType::Normal);
    auto* body = looks[0]->parts.body;
    // Taken before the spawn starts, as the animation shrinks the body and has to bring it back to
    // this size.
    const engine::Vector3 size = body->size;
    d->SpawnAnimTitle();
    Frames(3);
    EXPECT_LT(body->size.x, size.x);
    Frames(60);
    EXPECT_FLOAT_EQ(body->size.x, size.x);
    const engine::Vector3 pose = d->transform()->position();
    d->AnimShakeSuggestionUndo();
    float widest = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        widest = std::max(widest, std::fabs(body->center.x));
    }
    EXPECT_GT(widest, 0.01f);
    Frames(60);
    EXPECT_EQ(body->center.x, 0.0f);
    EXPECT_EQ(d->transform()->position(), pose) << "the collider never moves";
}

TEST_F(BoardTileLookTest, OnlyTheGoldTileSparklesAndABreadTileShowsOneFace) {
    Kavro::Domino* gold = Tile(Kavro::DominoType::Gold);
    Kavro::Domino* normal = Tile(Kavro::DominoType::Normal);
    gold->SetSpineAnimationGoldTile();
    normal->SetSpineAnimationGoldTile();  // every flight shows it; only gold has a sparkle
    Frames(1);
    EXPECT_TRUE(looks[0]->parts.sparkle->IsVisible());
    EXPECT_FALSE(looks[1]->parts.sparkle->IsVisible());
    gold->ResetSpineAnimationGoldTile();
    Frames(1);
    EXPECT_FALSE(looks[0]->parts.sparkle->IsVisible());

    // The third tile built, so its look is looks[2].
    Tile(Kavro::DominoType::Bread);
    looks[2]->parts.faceA->material.texture = art::FaceArt::Get(0);
    Frames(1);
    EXPECT_TRUE(looks[2]->parts.faceA->IsVisible());
    EXPECT_FALSE(looks[2]->parts.faceB->IsVisible());
}

}  // namespace
