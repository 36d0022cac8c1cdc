// Tile and level templates, as the authoring tool would lay them out.
#include "board/DominoTemplate.h"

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
#include "platform/render/BoxRenderer.h"

namespace Kavro {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kFace = DominoGeometry::kWidth * 0.86f;
const Color kIvory{0.96f, 0.93f, 0.86f, 1.0f};
const Color kEdge{0.82f, 0.77f, 0.68f, 1.0f};
const Color kGold{0.95f, 0.76f, 0.2f, 1.0f};
const Color kWood{0.62f, 0.42f, 0.24f, 1.0f};
const Color kBread{0.86f, 0.62f, 0.32f, 1.0f};

engine::BoxRenderer* Box(GameObject* go, Vector3 center, Vector3 size, Color top, Color sides) {
    auto* r = go->AddComponent<engine::BoxRenderer>();
    r->center = center;
    r->size = size;
    r->top.color = top;
    r->bottom.color = sides;
    r->sides.color = sides;
    return r;
}

DominoSquare* Face(GameObject* tile, const char* name, float x) {
    GameObject* go = tile->scene()->CreateGameObject(name, tile->transform());
    go->transform()->set_localPosition({x, DominoGeometry::kThickness * 0.5f, 0});
    auto* square = go->AddComponent<DominoSquare>();
    square->meshRenderer = Box(go, {0, 0.005f, 0}, {kFace, 0.01f, kFace}, kIvory, kIvory);
    square->meshRenderer->attachToParent = true;
    return square;
}

}  // namespace

Domino* DominoTemplate::BuildTile(engine::Transform* parent, const std::string& name,
                                  DominoType type) {
    engine::Scene* scene = engine::Scene::Active();
    GameObject* go = scene->CreateGameObject(name, parent);
    auto* domino = go->AddComponent<Domino>();
    domino->type = type;
    const Color body = type == DominoType::Gold ? kGold : kIvory;
    Box(go, {0, 0, 0}, DominoGeometry::ColliderSize(), body, kEdge);
    domino->boxCollider = go->AddComponent<engine::BoxCollider>();
    domino->boxCollider->set_size(DominoGeometry::ColliderSize());
    domino->colliderSize = DominoGeometry::ColliderSize();
    domino->anim = go->AddComponent<engine::Animator>();
    // Face A lies towards -x, so that the vertical hand pose shows it at the far end.
    domino->squareA = Face(go, "SquareA", -DominoGeometry::kWidth * 0.5f);
    domino->squareB = Face(go, "SquareB", DominoGeometry::kWidth * 0.5f);
    GameObject* sparkle = scene->CreateGameObject("GoldSparkle", go->transform());
    domino->spineAnimation = sparkle->AddComponent<engine::SkeletonAnimation>();
    if (type == DominoType::DoorFlip) {
        // The leaf hinges on the tile's middle and lies over face A until it flips.
        GameObject* leaf = scene->CreateGameObject("DoorPiece", go->transform());
        GameObject* panel = scene->CreateGameObject("Leaf", leaf->transform());
        panel->transform()->set_localPosition({-DominoGeometry::kWidth * 0.5f, 0, 0});
        Box(panel, {0, 0, 0}, {kFace, 0.04f, kFace}, kWood, kWood)->attachToParent = true;
        domino->doorPieceObj = leaf;
    }
    return domino;
}

engine::Template DominoTemplate::BaseTile() {
    return [](engine::Transform* parent) {
        return BuildTile(parent, "Domino", DominoType::Normal)->gameObject();
    };
}

engine::Template DominoTemplate::GoldTile() {
    return [](engine::Transform* parent) {
        Domino* gold = BuildTile(parent, "GoldTile", DominoType::Gold);
        gold->squareA->gameObject()->SetActive(false);
        gold->squareB->gameObject()->SetActive(false);
        return gold->gameObject();
    };
}

engine::Template DominoTemplate::Level(std::shared_ptr<const LevelData> level,
                                       std::shared_ptr<const SquareDataConfig> theme) {
    return [level, theme](engine::Transform* parent) {
        engine::Scene* scene = engine::Scene::Active();
        GameObject* root = scene->CreateGameObject(level->name.empty() ? "Level" : level->name, parent);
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
            tiles.push_back(d);
        }
        for (size_t i = 0; i < level->tiles.size(); ++i) {
            const int p = level->tiles[i].bread;
            if (level->tiles[i].type != DominoType::Bread || p < 0 ||
                p >= static_cast<int>(tiles.size()))
                continue;
            tiles[i]->oppositeBread = tiles[p];
            if (static_cast<int>(i) < p) {
                // One loaf over both halves, beside them rather than under either, so that it
                // stays while one half is in the hand.
                GameObject* loaf = scene->CreateGameObject("Bread", tilesRoot->transform());
                const Vector3 a = tiles[i]->transform()->localPosition();
                const Vector3 b = tiles[p]->transform()->localPosition();
                loaf->transform()->set_localPosition((a + b) * 0.5f - Vector3{0, DominoGeometry::kThickness * 0.6f, 0});
                Box(loaf, {0, 0, 0}, {DominoGeometry::kLength * 1.9f, 0.12f, DominoGeometry::kWidth * 0.9f},
                    kBread, kBread);
                tiles[i]->mainBodyBread = tiles[p]->mainBodyBread = loaf;
            }
        }
        return root;
    };
}

}  // namespace Kavro
