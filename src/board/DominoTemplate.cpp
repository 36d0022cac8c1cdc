// Tile and level templates, as the authoring tool would lay them out.
#include "board/DominoTemplate.h"

#include "art/FaceArt.h"
#include "art/PlateLook.h"
#include "art/TileLook.h"
#include "art/TileModel.h"
#include "board/Domino.h"
#include "board/DominoGeometry.h"
#include "board/DominoPlacement.h"
#include "board/DominoSettings.h"
#include "board/DominoSquare.h"
#include "generation/SquareDataConfig.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/QuadRenderer.h"

namespace Kavro {

using engine::GameObject;
using engine::Vector3;

// Builds tiles from code and wraps them as templates, callables that create a fresh object each
// time they run. BuildTile assembles the body, faces, collider and animator of one tile, and the
// base, gold and level templates go through it. The level template works in two passes: the first
// builds and places the tiles in file order, the second links bread halves by their index and
// gives each pair its shared loaf and plates. New objects go into the active scene, so one must
// exist when a template runs.
Domino* DominoTemplate::BuildTile(engine::Transform* parent, const std::string& name,
                                  DominoType type) {
    engine::Scene* scene = engine::Scene::Active();
    GameObject* go = scene->CreateGameObject(name, parent);
    auto* domino = go->AddComponent<Domino>();
    domino->type = type;
    // The returned parts supply the faces and the sparkle to the later steps, so the body is
    // dressed first.
    art::TileParts parts = art::TileModel::Dress(*go, DominoGeometry::ColliderSize());
    if (type == DominoType::Bread) art::TileModel::MakeBread(parts, DominoGeometry::ColliderSize());
    if (type == DominoType::Gold)
        art::TileModel::SetFaces(parts, art::FaceArt::Gold(), art::FaceArt::Gold());
    auto* look = go->AddComponent<art::TileLook>();
    look->parts = parts;
    domino->boxCollider = go->AddComponent<engine::BoxCollider>();
    domino->boxCollider->set_size(DominoGeometry::ColliderSize());
    domino->colliderSize = DominoGeometry::ColliderSize();
    domino->anim = go->AddComponent<engine::Animator>();
    domino->anim->set_controller(art::TileLook::AnimatorController());
    // Face A lies towards -x, so that the vertical hand pose shows it at the far end.
    for (DominoSquare** square : {&domino->squareA, &domino->squareB}) {
        // Comparing addresses tells which member this round fills; a child not found by name
        // leaves that member untouched.
        const bool a = square == &domino->squareA;
        engine::Transform* t = go->transform()->Find(a ? "SquareA" : "SquareB");
        if (!t) continue;
        *square = t->gameObject()->AddComponent<DominoSquare>();
        (*square)->meshRenderer = a ? parts.faceA : parts.faceB;
    }
    if (parts.sparkle)
        domino->spineAnimation =
            parts.sparkle->gameObject()->AddComponent<engine::SkeletonAnimation>();
    if (type == DominoType::DoorFlip)
        domino->doorPieceObj =
            art::TileModel::AddDoorLeaf(*go, DominoGeometry::ColliderSize(), Domino::kDoorLeafRest);
    return domino;
}

engine::Template DominoTemplate::BaseTile() {
    return [](engine::Transform* parent) {
        return BuildTile(parent, "Domino", DominoType::Normal)->gameObject();
    };
}

engine::Template DominoTemplate::GoldTile() {
    return [](engine::Transform* parent) {
        return BuildTile(parent, "GoldTile", DominoType::Gold)->gameObject();
    };
}

engine::Template DominoTemplate::Level(std::shared_ptr<const LevelData> level,
                                       std::shared_ptr<const SquareDataConfig> theme) {
    // The lambda holds shared pointers, so the level and the theme live at least as long as the
    // template does.
    return [level, theme](engine::Transform* parent) {
        engine::Scene* scene = engine::Scene::Active();
        GameObject* root =
            scene->CreateGameObject(level->name.empty() ? "Level" : level->name, parent);
        auto* settings = root->AddComponent<DominoSettings>();
        settings->numerStartHandDominos = level->numerStartHandDominos;
        settings->levelHandDataDominos = level->levelHandDataDominos;
        GameObject* tilesRoot = scene->CreateGameObject("Dominos", root->transform());
        settings->dominosParent = tilesRoot->transform();
        std::vector<Domino*> tiles;
        for (size_t i = 0; i < level->tiles.size(); ++i) {
            const LevelTileData& t = level->tiles[i];
            Domino* d = BuildTile(tilesRoot->transform(), "Domino" + std::to_string(i), t.type);
            DominoPlacement::Place(*d->gameObject(), t);
            if (theme) {
                d->dataA = theme->At(t.faceA);
                d->dataB = theme->At(t.faceB);
            }
            // Pushed for every entry without skipping, so tiles[i] is the tile of level->tiles[i];
            // the bread indices below depend on this.
            tiles.push_back(d);
        }
        // A half may name a partner later in the file, so linking waits until all tiles exist.
        for (size_t i = 0; i < level->tiles.size(); ++i) {
            const int p = level->tiles[i].bread;
            // A tile of another kind, a negative partner or one past the end gets no link; with 6
            // tiles, partners 0 to 5 are accepted.
            if (level->tiles[i].type != DominoType::Bread || p < 0 ||
                p >= static_cast<int>(tiles.size()))
                continue;
            tiles[i]->oppositeBread = tiles[p];
            // Only the half with the lower index builds the loaf: when tiles 3 and 7 name each
            // other, 3 builds it and 7 just links back.
            if (static_cast<int>(i) < p) {
                // One loaf under both halves, on an object of its own rather than under either
                // half, so that it stays while one half is in the hand.
                GameObject* holder = scene->CreateGameObject("Bread", tilesRoot->transform());
                // Both halves and the holder share one parent, so local positions average
                // directly: x of 1 and 3 puts the loaf at 2.
                const Vector3 a = tiles[i]->transform()->localPosition();
                const Vector3 b = tiles[p]->transform()->localPosition();
                holder->transform()->set_localPosition((a + b) * 0.5f);
                holder->transform()->set_localEulerAngles(
                    tiles[i]->transform()->localEulerAngles());
                GameObject* loaf = art::TileModel::AddLoaf(*holder, DominoGeometry::ColliderSize());
                tiles[i]->mainBodyBread = tiles[p]->mainBodyBread = loaf;
                // Half a plate under each half, under the loaf so that it goes with it.
                for (Domino* half : {tiles[i], tiles[p]}) {
                    // In the holder's space the sign of x says at which end the half lies,
                    // whichever way the pair is turned, so the holder must be placed and rotated
                    // first; -0.5 gives side -1, and 0 counts as side 1.
                    const float along =
                        holder->transform()->InverseTransformPoint(half->transform()->position()).x;
                    engine::QuadRenderer* plate = art::TileModel::AddPlate(
                        *loaf, DominoGeometry::ColliderSize(), along < 0 ? -1 : 1);
                    auto* animator = plate->gameObject()->AddComponent<engine::Animator>();
                    animator->set_controller(art::TileLook::AnimatorController());
                    plate->gameObject()->AddComponent<art::PlateLook>()->quad = plate;
                    half->plateAnimator = animator;
                }
            }
        }
        return root;
    };
}

}  // namespace Kavro
