// The extras of a real board look finished: a door leaf lies on the half it hides, before and
// after a flip; a bread half shows its one picture in its middle on a crumb top, rests on the
// loaf and on its own half of a plate, and is dimmed with that plate while it is covered.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/PlateLook.h"
#include "art/TileBackArt.h"
#include "art/TileLook.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/QuadRenderer.h"
#include "support/BoardFixture.h"

namespace {

using Kavro::Domino;
using Kavro::DominoType;
using testing_support::T;

class BoardExtrasLookTest : public testing_support::BoardFixture {
protected:
    // The leaf's corners in its tile's frame.
    static std::array<engine::Vector3, 8> LeafCorners(const Domino& door) {
        const auto* box = door.doorPieceObj->GetComponent<engine::BoxRenderer>();
        std::array<engine::Vector3, 8> c = box->WorldCorners();
        for (auto& p : c) p = door.transform()->InverseTransformPoint(p);
        return c;
    }
    // The leaf lies flat on the top (no gap, not sunk into the tile), inside the tile's
    // outline, all of it on the side of the middle that `side` names (-1: face A, 1: face B).
    static void ExpectLeafOnTop(const Domino& door, int side, const char* when) {
        const engine::Vector3 half = door.boxCollider->size() * 0.5f;
        float lowest = 1e9f;
        for (const engine::Vector3& p : LeafCorners(door)) {
            lowest = std::min(lowest, p.y);
            EXPECT_LE(std::fabs(p.x), half.x + 1e-3f) << when;
            EXPECT_LE(std::fabs(p.z), half.z + 1e-3f) << when;
            EXPECT_GE(p.x * side, -1e-3f) << when << ": the leaf reaches over the other face";
        }
        EXPECT_GE(lowest, half.y - 1e-3f) << when << ": the leaf sinks into the tile";
        EXPECT_LE(lowest, half.y + 0.01f) << when << ": the leaf floats above the top";
    }
};

TEST_F(BoardExtrasLookTest, ADoorLeafLiesOnTheFaceItHidesBeforeAndAfterAFlip) {
    Kavro::LevelData l;
    l.tiles = {T(-8, 0, 0, 3, 4), T(0, 0, 1, 1, 2, DominoType::DoorFlip)};
    l.numerStartHandDominos = 3;
    l.levelHandDataDominos = {{3, 5}, {0, 0}, {0, 0}};
    Boot(l);
    Frames(30);
    Domino* door = Tile(1);
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->doorPieceObj);
    ExpectLeafOnTop(*door, -1, "at rest");
    Tap(Tile(0));  // by face 3: every door flips
    ASSERT_EQ(door->doorFace, Domino::DoorFace::TypeB);
    ExpectLeafOnTop(*door, 1, "flipped");
}

TEST_F(BoardExtrasLookTest, BreadHalvesShowOnePictureOnAPlateHalfThatShowsTheirCover) {
    // Two halves end to end; a tile on the next layer covers the right half.
    Kavro::LevelData l;
    l.tiles = {T(-2, 0, 0, 2, 2, DominoType::Bread), T(2, 0, 0, 3, 3, DominoType::Bread),
               T(3, 1, 1, 8, 9)};
    l.tiles[0].bread = 1;
    l.tiles[1].bread = 0;
    l.numerStartHandDominos = 3;
    l.levelHandDataDominos = {{5, 4}, {6, 6}, {6, 6}};
    Boot(l);
    Frames(60);
    const Domino* halves[2] = {Tile(0), Tile(1)};
    ASSERT_TRUE(halves[0] && halves[1]);
    const Domino* plain = Tile(2);
    ASSERT_NE(plain, nullptr);
    for (int i = 0; i < 2; ++i) {
        const Domino& half = *halves[i];
        SCOPED_TRACE(i == 0 ? "left half" : "right half");
        const auto* look = half.GetComponent<art::TileLook>();
        ASSERT_NE(look, nullptr);
        // One picture, in the middle, on a top of its own rather than a tile's blank half.
        EXPECT_TRUE(look->parts.faceA->enabled && look->parts.faceA->material.texture);
        EXPECT_FALSE(look->parts.faceB->gameObject()->activeInHierarchy() &&
                     look->parts.faceB->enabled);
        const engine::Vector3 face =
            half.transform()->InverseTransformPoint(look->parts.faceA->transform()->position());
        EXPECT_NEAR(face.x, 0.0f, 1e-3f);
        EXPECT_NE(look->parts.body->top.texture, art::TileBackArt::Top());
        EXPECT_NE(look->parts.body->sides.texture,
                  plain->GetComponent<art::TileLook>()->parts.body->sides.texture)
            << "a half keeps its crust, not the tile back";

        // Its own plate, under the loaf and under the half.
        ASSERT_NE(half.plateAnimator, nullptr);
        const engine::GameObject* plate = half.plateAnimator->gameObject();
        EXPECT_TRUE(plate->activeInHierarchy());
        EXPECT_TRUE(plate->transform()->IsChildOf(half.mainBodyBread->transform()));
        const engine::Vector3 under =
            half.transform()->InverseTransformPoint(plate->transform()->position());
        EXPECT_LT(std::fabs(under.x), half.boxCollider->size().x * 0.5f);
        EXPECT_LT(under.y, -half.boxCollider->size().y * 0.5f);
    }
    EXPECT_NE(halves[0]->plateAnimator, halves[1]->plateAnimator);

    // The free half and its plate in full light, the covered one dimmed with its plate.
    const auto* plateA = halves[0]->plateAnimator->GetComponent<art::PlateLook>();
    const auto* plateB = halves[1]->plateAnimator->GetComponent<art::PlateLook>();
    ASSERT_TRUE(plateA && plateB);
    EXPECT_FLOAT_EQ(plateA->light(), 1.0f);
    EXPECT_FLOAT_EQ(halves[0]->GetComponent<art::TileLook>()->light(), 1.0f);
    EXPECT_FLOAT_EQ(plateB->light(), art::TileLook::kCoveredLight);
    EXPECT_FLOAT_EQ(halves[1]->GetComponent<art::TileLook>()->light(),
                    art::TileLook::kCoveredLight);
}

}  // namespace
