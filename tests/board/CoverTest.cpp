// The cover test on tiles placed as level files place them: neighbours of equal height never
// cover, anything higher over the footprint does, taken tiles and the deck never do.
#include <gtest/gtest.h>

#include "board/DominoPlacement.h"
#include "board/DominoRules.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "support/TestScene.h"

namespace {

using Kavro::LevelTileData;

class CoverTest : public testing_support::SceneTest {
protected:
    engine::BoxCollider* Tile(float x, float z, int layer, float rotation = 0) {
        LevelTileData t;
        t.x = x;
        t.z = z;
        t.layer = layer;
        t.rotation = rotation;
        return Kavro::DominoPlacement::Place(*scene.CreateGameObject("tile"), t);
    }
    bool Covered(engine::BoxCollider* c) {
        return Kavro::IsCovered(*c, engine::LayerMask::GetMask({"Domino"}), scratch);
    }
    std::vector<engine::BoxCollider*> scratch;
};

TEST_F(CoverTest, OnlyHigherTilesOverTheFootprintCover) {
    struct Case {
        const char* what;
        float x, z;
        int layer;
        float rotation;
        bool covers;
    };
    // The tile under test lies flat at the origin on layer 0 (4 grid steps long, 2 wide).
    const Case cases[] = {
        {"neighbour touching end to end", 4, 0, 0, 0, false},
        {"neighbour touching side by side", 0, 2, 0, 0, false},
        {"same height, overlapping", 2, 0, 0, 0, false},
        {"half a tile over it, one layer up", 2, 1, 1, 0, true},
        {"a corner over it, one layer up", 3.5f, 1.5f, 1, 0, true},
        {"right above, two layers up", 0, 0, 2, 0, true},
        {"turned across it, one layer up", 0, 0, 1, 90, true},
        {"one layer up, touching end to end", 4, 0, 1, 0, false},
        {"one layer up, beside it", 0, 2, 1, 0, false},
        {"lower than it", 0, 0, -1, 0, false},
    };
    for (const Case& c : cases) {
        engine::BoxCollider* tile = Tile(0, 0, 0);
        engine::BoxCollider* other = Tile(c.x, c.z, c.layer, c.rotation);
        EXPECT_EQ(Covered(tile), c.covers) << c.what;
        EXPECT_FALSE(c.covers && Covered(other)) << c.what << ": cover goes one way";
        scene.DestroyImmediate(tile->gameObject());
        scene.DestroyImmediate(other->gameObject());
    }
}

TEST_F(CoverTest, TakenTilesAndTheDeckNeverCover) {
    engine::BoxCollider* tile = Tile(0, 0, 0);
    engine::BoxCollider* above = Tile(0, 0, 1);
    ASSERT_TRUE(Covered(tile));
    above->set_enabled(false);  // taken into the hand
    EXPECT_FALSE(Covered(tile));
    above->set_enabled(true);
    above->gameObject()->set_layer(engine::LayerMask::NameToLayer("Deck"));
    EXPECT_FALSE(Covered(tile));
    above->gameObject()->set_layer(engine::LayerMask::NameToLayer("Domino"));
    above->set_isTrigger(true);  // trigger colliders count
    EXPECT_TRUE(Covered(tile));
}

}  // namespace
