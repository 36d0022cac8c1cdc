// The world pass on a layered board: painter's order, culling, shading, framing, and the
// round trip that matters to the player: wherever the screen shows a tile, a tap there hits
// that tile.
#include "platform/render/WorldPass.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/CameraFraming.h"
#include "platform/render/QuadRenderer.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

// Builds small boards of box tiles with two pictures each, frames them with a camera, and checks
// the list of projected faces that the world pass returns. The tiles, their colliders and the
// camera share one scene, and the tiles vector remembers what was added so the framing can ask for
// every tile corner. A test adds its tiles first, then makes a camera, fits it to the corners and
// only then collects faces, because the faces depend on where the fit put the camera. Faces are
// traced back to tiles through the root of their owner.
class WorldPassTest : public testing_support::SceneTest {
protected:
    static constexpr Vector3 kTile{2.0f, 0.3f, 1.0f};

    // The collider gets the same size as the drawn box, which is what lets a raycast and the
    // painted faces agree. Each picture is 0.85 square and centred half a unit from the middle, so
    // it covers 0.075 to 0.925 of its half and stays inside the tile's outline. It floats 0.001
    // above the top.
    GameObject* AddTile(Vector3 pos, float yaw = 0.0f) {
        GameObject* go = scene.CreateGameObject("tile" + std::to_string(tiles.size()));
        go->transform()->set_position(pos);
        go->transform()->set_eulerAngles({0, yaw, 0});
        auto* box = go->AddComponent<BoxRenderer>();
        box->size = kTile;
        box->top.color = Color::FromHex(0xF4EEDC);
        box->sides.color = Color::FromHex(0x3A6EA5);
        box->bottom.color = Color::FromHex(0x3A6EA5);
        go->AddComponent<BoxCollider>()->set_size(kTile);
        // A face picture on each half of the top.
        for (float x : {-0.5f, 0.5f}) {
            GameObject* sq = GameObject::Create("square", go->transform());
            sq->transform()->set_localPosition({x, kTile.y / 2 + 0.001f, 0});
            auto* q = sq->AddComponent<QuadRenderer>();
            q->size = {0.85f, 0.85f};
            q->material.color = Color::FromHex(0xC0392B);
        }
        tiles.push_back(go);
        return go;
    }

    // Three layers of a pyramid, half a tile offset per layer, two tiles turned upright.
    void BuildPyramid() {
        // Layers hold 4x4, 3x3 and 2x2 tiles, 29 in all. The first column of layer 0 is at x =
        // -1.5 * 2.1 = -3.15 and that of layer 1 at -2.1, so an upper tile straddles the gaps
        // below it. The spacing of 2.1 by 1.1 leaves 0.1 between neighbours.
        for (int layer = 0; layer < 3; ++layer) {
            const int n = 4 - layer;
            for (int row = 0; row < n; ++row)
                for (int col = 0; col < n; ++col) {
                    const float x = (col - (n - 1) / 2.0f) * 2.1f,
                                z = (row - (n - 1) / 2.0f) * 1.1f;
                    AddTile({x, layer * kTile.y + kTile.y / 2, z});
                }
        }
        // Turned by 90 degrees, these reach from 5.5 to 6.5 on either side, clear of the bottom
        // layer, which ends at 4.15.
        AddTile({-6.0f, kTile.y / 2, 0}, 90.0f);
        AddTile({6.0f, kTile.y / 2, 0.5f}, 90.0f);
    }

    Camera* MakeCamera() {
        GameObject* go = scene.CreateGameObject("Main Camera");
        go->set_tag("MainCamera");
        auto* cam = go->AddComponent<Camera>();
        cam->fieldOfView = 40.0f;
        return cam;
    }

    std::vector<Vector3> TileCorners() const {
        std::vector<Vector3> pts;
        for (GameObject* t : tiles)
            for (const Vector3& c : t->GetComponent<BoxRenderer>()->WorldCorners())
                pts.push_back(c);
        return pts;
    }

    std::vector<WorldRenderer*> Renderers() { return scene.FindObjectsOfType<WorldRenderer>(); }

    std::vector<GameObject*> tiles;
};

// A picture sits on a child object while the collider sits on the tile itself, so both are
// compared by the topmost parent.
GameObject* TileOf(const WorldRenderer* r) {
    Transform* t = r->transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

TEST_F(WorldPassTest, EveryPointOfTheScreenHitsTheTileDrawnThere) {
    BuildPyramid();
    struct View {
        Vector3 euler;
        float fov;
    };
    // Straight down, the table's tilt, a steep tilt, a turned table.
    for (const View v : {View{{90, 0, 0}, 40}, View{{62, 0, 0}, 40}, View{{45, 0, 0}, 60},
                         View{{60, 20, 0}, 35}}) {
        Camera* cam = MakeCamera();
        cam->fieldOfView = v.fov;
        ASSERT_TRUE(CameraFraming::Fit(*cam, TileCorners(), v.euler, {0.05f, 0.2f, 0.9f, 0.6f}));
        const auto faces = WorldPass::Collect(*cam, Renderers());
        int hits = 0;
        // Some 2,900 points are sampled, 23 pixels apart, which is finer than a tile but keeps the
        // raycasts affordable.
        for (float sy = 300; sy < 1700; sy += 23) {
            for (float sx = 20; sx < 1080; sx += 23) {
                const Vector2 p{sx, sy};
                const GameObject* seen = nullptr;
                // No early exit: faces come in painting order, so the last one that contains the
                // point is what the player sees.
                for (const ProjectedFace& f : faces)
                    if (f.quad.Contains(p)) seen = TileOf(f.owner);
                RaycastHit hit;
                const bool any = Physics::Raycast(cam->ScreenPointToRay(p), hit);
                const GameObject* tapped = any ? hit.collider->gameObject() : nullptr;
                // Points on an edge between two tiles may go either way.
                bool nearEdge = false;
                for (float dx : {-2.0f, 2.0f})
                    for (float dy : {-2.0f, 2.0f}) {
                        // The same lookup two pixels away on each diagonal. A different tile, or
                        // bare background, at one of them marks the point as too close to an edge
                        // to compare; a picture's border does not, since it belongs to the same
                        // tile.
                        const GameObject* other = nullptr;
                        for (const ProjectedFace& f : faces)
                            if (f.quad.Contains({p.x + dx, p.y + dy})) other = TileOf(f.owner);
                        nearEdge |= other != seen;
                    }
                if (nearEdge) continue;
                ASSERT_EQ(seen, tapped)
                    << "at " << sx << "," << sy << " euler " << v.euler.x << "," << v.euler.y;
                hits += seen != nullptr;
            }
        }
        // Without this, a view that showed no tiles would pass, as nothing seen and nothing tapped
        // also count as equal.
        EXPECT_GT(hits, 150);
        // The camera goes before the next view makes its own, so two objects tagged MainCamera
        // never share the scene.
        scene.DestroyImmediate(cam->gameObject());
    }
}

TEST_F(WorldPassTest, DrawsLowerLayersFirstFarthestFirstAndPicturesRightAfterTheirTile) {
    GameObject* lowFar = AddTile({0, 0.15f, 4});
    GameObject* lowNear = AddTile({0, 0.15f, -4});
    // The raised tile is also the nearest and overlaps lowNear on screen, so painting it too early
    // would show.
    GameObject* high = AddTile({0, 0.45f, -4.5f});
    Camera* cam = MakeCamera();
    CameraFraming::Fit(*cam, TileCorners(), {60, 0, 0}, {0.1f, 0.1f, 0.8f, 0.8f});
    const auto faces = WorldPass::Collect(*cam, Renderers());
    std::vector<const GameObject*> order;
    // Only a change of tile is recorded. Were a tile's faces split by another tile's, it would be
    // listed twice and the comparison below would fail.
    for (const ProjectedFace& f : faces)
        if (order.empty() || order.back() != TileOf(f.owner)) order.push_back(TileOf(f.owner));
    // Each tile's faces and pictures come as one run.
    EXPECT_EQ(order, (std::vector<const GameObject*>{lowFar, lowNear, high}));
    // Within a tile: the box faces, then its two pictures.
    int boxFaces = 0;
    for (const ProjectedFace& f : faces) {
        if (TileOf(f.owner) != high) continue;
        const bool isPicture = dynamic_cast<const QuadRenderer*>(f.owner) != nullptr;
        if (!isPicture)
            ++boxFaces;
        else
            EXPECT_GE(boxFaces, 2) << "a picture before its box";
    }
    // Seen from above and in front: the top and the front, never the bottom or the back.
    EXPECT_EQ(boxFaces, 2);
}

TEST_F(WorldPassTest, ShadesByTheLightAndDarkensByTheRendererColour) {
    GameObject* a = AddTile({0, 0.15f, -1.5f});
    GameObject* b = AddTile({0, 0.15f, 1.5f});
    // Both tiles have the same size and heading, so they are lit alike and only this colour can
    // make their tints differ.
    b->GetComponent<BoxRenderer>()->color = Color(0.5f, 0.5f, 0.5f);
    Camera* cam = MakeCamera();
    CameraFraming::Fit(*cam, TileCorners(), {60, 0, 0}, {0.1f, 0.1f, 0.8f, 0.8f});
    std::map<const WorldRenderer*, std::vector<ProjectedFace>> by;
    // Pictures are renderers of their own and land under other keys, which leaves just the visible
    // box faces in the two lists read below.
    for (const ProjectedFace& f : WorldPass::Collect(*cam, Renderers())) by[f.owner].push_back(f);
    const auto& facesA = by[a->GetComponent<BoxRenderer>()];
    const auto& facesB = by[b->GetComponent<BoxRenderer>()];
    ASSERT_EQ(facesA.size(), 2u);
    ASSERT_EQ(facesB.size(), 2u);
    // The top (facing the light) is brighter than the front.
    EXPECT_GT(facesA[0].shade + facesA[1].shade, 1.0f);
    EXPECT_NE(facesA[0].shade, facesA[1].shade);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(facesB[i].quad.tint.r, facesA[i].quad.tint.r * 0.5f, 1e-4f);
    // Hidden or disabled renderers draw nothing.
    b->GetComponent<BoxRenderer>()->enabled = false;
    // Switching off the object must hide a's child pictures too, whereas b lost only its box
    // component. Whatever is still drawn has to belong to b.
    a->SetActive(false);
    for (const ProjectedFace& f : WorldPass::Collect(*cam, Renderers()))
        EXPECT_EQ(TileOf(f.owner), b);
}

TEST_F(WorldPassTest, FramingFitsEveryPointInsideTheTarget) {
    BuildPyramid();
    Camera* cam = MakeCamera();
    const Rect target{0.04f, 0.18f, 0.92f, 0.62f};
    ASSERT_TRUE(CameraFraming::Fit(*cam, TileCorners(), {62, 0, 0}, target));
    // The bounds start inside out so that the first corner in view replaces them.
    float x0 = 1, x1 = 0, y0 = 1, y1 = 0;
    for (const Vector3& p : TileCorners()) {
        const Vector3 v = cam->WorldToViewportPoint(p);
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y),
        y1 = std::max(y1, v.y);
    }
    // Viewport units run from 0 to 1, so the slack of 0.002 is a fifth of a percent of the screen.
    EXPECT_GE(x0, target.x - 2e-3f);
    EXPECT_LE(x1, target.x + target.width + 2e-3f);
    EXPECT_GE(y0, target.y - 2e-3f);
    EXPECT_LE(y1, target.y + target.height + 2e-3f);
    // It uses the room: the wider side (here the width) nearly fills the target.
    EXPECT_GT(x1 - x0, target.width * 0.95f);
    EXPECT_NEAR((x0 + x1) / 2, target.x + target.width / 2, 0.01f);
    // With no points there is nothing to frame, and the fit reports failure.
    EXPECT_FALSE(CameraFraming::Fit(*cam, {}, {62, 0, 0}, target));
}

}  // namespace
