// DemoBoard: a pyramid of layers, with availability from a footprint cover test.
#include "art/DemoBoard.h"

#include <algorithm>
#include <cmath>

#include "art/EffectArt.h"
#include "art/FaceArt.h"
#include "art/Tabletop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/CameraFraming.h"
#include "platform/render/QuadRenderer.h"

namespace art {

using engine::GameObject;
using engine::Vector3;

namespace {

// Lays out a sample table in a scene and returns pointers to its tiles and camera. Build places
// the layered tiles, flank tiles and bread halves first, since the cover test compares every board
// tile with all the others. The deck and hand come after that test and stay out of it, and the
// camera comes last because it is fitted to the corners of all tiles. One generator runs through
// every MakeTile call, so inserting a tile changes the faces of those made after it.
constexpr Vector3 kTile{1.2f, 0.25f, 0.6f};

// A linear congruential generator that relies on unsigned wrap-around. Next drops the low 8 bits,
// which repeat with short periods in such a generator, and returns 0 to n - 1; n must be positive.
struct Lcg {
    unsigned s;
    int Next(int n) {
        s = s * 1664525u + 1013904223u;
        return int((s >> 8) % unsigned(n));
    }
};

GameObject* MakeTile(engine::Scene& scene, Vector3 pos, float yaw, Lcg& rng) {
    GameObject* go = scene.CreateGameObject("Domino");
    go->transform()->set_position(pos);
    go->transform()->set_eulerAngles({0, yaw, 0});
    go->AddComponent<engine::BoxCollider>()->set_size(kTile);
    TileParts parts = TileModel::Dress(*go, kTile);
    TileModel::SetFaces(parts, FaceArt::Get(rng.Next(FaceArt::count())),
                        FaceArt::Get(rng.Next(FaceArt::count())));
    auto* look = go->AddComponent<TileLook>();
    look->parts = parts;
    return go;
}

}  // namespace

std::vector<GameObject*> DemoBoard::AllTiles() const {
    std::vector<GameObject*> all = boardTiles;
    all.insert(all.end(), deck.begin(), deck.end());
    if (hand) all.push_back(hand);
    return all;
}

DemoBoard DemoBoard::Build(engine::Scene& scene, int tileCount, unsigned seed) {
    DemoBoard d;
    Lcg rng{seed};
    // Big enough to fill the view, small enough to stay in front of the camera.
    Tabletop::Build(scene, {0, -0.6f, 4.0f}, {14, 30});

    // Layers of a rectangle shrinking by half a tile per layer, until the count is reached.
    const int cols = std::max(2, int(std::round(std::sqrt(std::max(tileCount, 4) / 2.2))));
    const int rows = cols + 3;
    for (int layer = 0; int(d.boardTiles.size()) < tileCount; ++layer) {
        const int c = cols - layer, r = rows - layer;
        if (c <= 0 || r <= 0) break;
        for (int row = 0; row < r && int(d.boardTiles.size()) < tileCount; ++row)
            for (int col = 0; col < c && int(d.boardTiles.size()) < tileCount; ++col) {
                // Each layer is centred on its own size, so one column fewer shifts it by half a
                // pitch: 4 columns lie at x = -1.89, -0.63, 0.63 and 1.89, and the 3 above at
                // -1.26, 0 and 1.26, straddling the tiles below.
                const Vector3 pos{(col - (c - 1) / 2.0f) * (kTile.x + 0.06f), layer * kTile.y,
                                  (row - (r - 1) / 2.0f) * (kTile.z + 0.08f) + 1.2f};
                d.boardTiles.push_back(MakeTile(scene, pos, 0, rng));
            }
    }
    // Upright tiles on both flanks, a bread pair on its plate at the top.
    for (float side : {-1.0f, 1.0f}) {
        // With 4 columns this is 2 * 1.26 + 0.6 = 3.12, clear of the bottom layer's edge at 2.49
        // even with half the turned tile's width taken off.
        const float x = side * ((cols / 2.0f) * (kTile.x + 0.06f) + kTile.z);
        for (int i = 0; i < 2; ++i)
            d.boardTiles.push_back(MakeTile(scene, {x, 0, 0.2f + i * (kTile.x + 0.08f)}, 90, rng));
    }
    const float breadZ = (rows / 2.0f) * (kTile.z + 0.08f) + 1.2f + kTile.z * 1.6f;
    GameObject* pair = scene.CreateGameObject("BreadPair");
    pair->transform()->set_position({0, kTile.y * 0.6f, breadZ});
    TileModel::AddPlate(*pair, kTile);
    TileModel::AddLoaf(*pair, kTile);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* half = MakeTile(scene, {side * kTile.x * 0.5f, kTile.y * 0.6f, breadZ}, 0, rng);
        TileModel::MakeBread(half->GetComponent<TileLook>()->parts, kTile);
        d.boardTiles.push_back(half);
    }
    // A door leaf on a top tile.
    GameObject* top = d.boardTiles[d.boardTiles.size() > 8 ? d.boardTiles.size() - 9 : 0];
    // The last six board tiles are the four on the flanks and the two bread halves, so counting
    // nine from the end lands on the third-last layered tile.
    TileModel::AddDoorLeaf(*top, kTile);

    // Free or covered: any higher tile over a tile's footprint covers it.
    for (GameObject* t : d.boardTiles) {
        const engine::Bounds b = t->GetComponent<engine::BoxCollider>()->bounds();
        bool covered = false;
        for (GameObject* o : d.boardTiles) {
            if (o == t) continue;
            const engine::Bounds ob = o->GetComponent<engine::BoxCollider>()->bounds();
            // The tolerance keeps tiles that merely touch from counting as overlapping, such as
            // the bread halves meeting at x = 0.
            const bool overlap = ob.min().x < b.max().x - 1e-3f && ob.max().x > b.min().x + 1e-3f &&
                                 ob.min().z < b.max().z - 1e-3f && ob.max().z > b.min().z + 1e-3f;
            covered |= overlap && ob.max().y > b.max().y + 1e-3f;
        }
        auto* look = t->GetComponent<TileLook>();
        look->available = !covered;
        look->Snap();
        // Pushed in the loop's order, which keeps looks parallel to boardTiles.
        d.looks.push_back(look);
    }

    // The deck row, face down, fanned from the left; the hand tile on the right.
    const float frontZ = -(rows / 2.0f) * (kTile.z + 0.08f) + 1.2f - kTile.z * 3.2f;
    for (int i = 0; i < 8; ++i) {
        GameObject* t = MakeTile(scene, {-3.3f + i * 0.36f, i * 0.04f, frontZ}, 0, rng);
        // Replaces the yaw set by MakeTile with a half roll that turns the tile over. The small
        // rise per tile keeps each later top surface above its overlapping neighbour's.
        t->transform()->set_eulerAngles({0, 0, 180});
        d.deck.push_back(t);
    }
    d.hand = MakeTile(scene, {2.6f, 0, frontZ}, 0, rng);
    TileLook* handLook = d.hand->GetComponent<TileLook>();
    // Overwrites the random faces MakeTile has just given the hand tile.
    TileModel::SetFaces(handLook->parts, FaceArt::Gold(), FaceArt::Gold());
    handLook->sparkle = true;
    handLook->parts.sparkle->gameObject()->SetActive(true);
    handLook->Snap();

    GameObject* camObj = scene.CreateGameObject("Main Camera");
    camObj->set_tag("MainCamera");
    d.camera = camObj->AddComponent<engine::Camera>();
    d.camera->fieldOfView = 36.0f;
    std::vector<Vector3> pts;
    // Every tile must carry a BoxRenderer by now, as the result is used unchecked. The table and
    // plate are not among the framed points.
    for (GameObject* t : d.AllTiles())
        for (const Vector3& c : t->GetComponent<engine::BoxRenderer>()->WorldCorners())
            pts.push_back(c);
    engine::CameraFraming::Fit(*d.camera, pts, {58, 0, 0}, {0.04f, 0.12f, 0.92f, 0.72f});
    return d;
}

}  // namespace art
