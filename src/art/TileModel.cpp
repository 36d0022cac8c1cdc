// TileModel: renderers and materials of a tile and its extras.
#include "art/TileModel.h"

#include "art/EffectArt.h"
#include "art/TileBackArt.h"
#include "art/TileSkin.h"
#include "platform/core/GameObject.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/QuadRenderer.h"

namespace art {

using engine::BoxRenderer;
using engine::GameObject;
using engine::QuadRenderer;
using engine::Vector3;

namespace {
// The edges show a middle band of the back, so that its frame does not squash into a stripe.
constexpr engine::Rect kEdgeBand{0.1f, 0.3f, 0.8f, 0.4f};

QuadRenderer* FindQuad(const GameObject& tile, const char* name) {
    const engine::Transform* t = tile.transform()->Find(name);
    return t ? t->gameObject()->GetComponent<QuadRenderer>() : nullptr;
}
}  // namespace

TileParts TileModel::Dress(GameObject& tile, Vector3 size) {
    TileParts p;
    p.body = tile.AddComponent<BoxRenderer>();
    p.body->size = size;
    p.body->top.texture = TileBackArt::Top();
    p.body->shadow.texture = EffectArt::Shadow();
    p.body->shadow.lit = false;
    p.body->shadowSpread = size.z * 0.12f;
    p.body->shadowOffset = {size.z * 0.1f, -size.z * 0.14f};
    SetBack(p, TileSkin::back());
    const float face = size.z * 0.84f;
    for (int i = 0; i < 2; ++i) {
        GameObject* sq = GameObject::Create(i == 0 ? "SquareA" : "SquareB", tile.transform());
        sq->set_layer(tile.layer());
        sq->transform()->set_localPosition(
            {(i == 0 ? -0.25f : 0.25f) * size.x, size.y * 0.5f + 0.002f, 0});
        auto* q = sq->AddComponent<QuadRenderer>();
        q->size = {face, face};
        (i == 0 ? p.faceA : p.faceB) = q;
    }
    GameObject* sp = GameObject::Create("Sparkle", tile.transform());
    sp->transform()->set_localPosition({0, size.y * 0.5f + 0.05f, 0});
    p.sparkle = sp->AddComponent<QuadRenderer>();
    p.sparkle->billboard = true;
    p.sparkle->size = {size.x * 1.3f, size.x * 1.3f};
    p.sparkle->material.texture = EffectArt::Sparkle();
    p.sparkle->material.blend = engine::BlendMode::Additive;
    p.sparkle->material.lit = false;
    p.sparkle->sortingOrder = 10;
    // Hidden until the gold tile's sparkle is shown (its object is switched on).
    sp->SetActive(false);
    return p;
}

TileParts TileModel::Find(const GameObject& tile) {
    TileParts p;
    p.body = tile.GetComponent<BoxRenderer>();
    p.faceA = FindQuad(tile, "SquareA");
    p.faceB = FindQuad(tile, "SquareB");
    p.sparkle = FindQuad(tile, "Sparkle");
    return p;
}

void TileModel::SetFaces(const TileParts& parts, std::shared_ptr<const engine::Texture2D> a,
                         std::shared_ptr<const engine::Texture2D> b) {
    if (parts.faceA) parts.faceA->material.texture = std::move(a);
    if (parts.faceB) parts.faceB->material.texture = std::move(b);
}

void TileModel::SetBack(const TileParts& parts, std::shared_ptr<const engine::Texture2D> back) {
    if (!parts.body) return;
    parts.body->bottom.texture = back;
    parts.body->sides.texture = std::move(back);
    parts.body->sides.uv = kEdgeBand;
}

GameObject* TileModel::AddDoorLeaf(GameObject& tile, Vector3 size) {
    GameObject* leaf = GameObject::Create("DoorPiece", tile.transform());
    leaf->set_layer(tile.layer());
    auto* box = leaf->AddComponent<BoxRenderer>();
    box->attachToParent = true;
    // The leaf hangs from the tile's middle: its object sits on the hinge, the panel beside.
    box->size = {size.x * 0.48f, size.y * 0.16f, size.z * 0.9f};
    box->center = {-size.x * 0.25f, 0, 0};
    box->top.texture = EffectArt::DoorLeaf();
    box->bottom.texture = EffectArt::DoorLeaf();
    box->sides.color = engine::Color::FromHex(0x5A3818);
    leaf->transform()->set_localPosition({0, size.y * 0.5f + size.y * 0.08f + 0.004f, 0});
    return leaf;
}

GameObject* TileModel::AddLoaf(GameObject& parent, Vector3 size) {
    // A crusty loaf the two halves rest in: it shows round their edges and goes when the
    // second half is taken.
    GameObject* loaf = GameObject::Create("MainBodyBread", parent.transform());
    loaf->set_layer(parent.layer());
    auto* box = loaf->AddComponent<BoxRenderer>();
    const float h = size.y * 0.6f;
    box->size = {size.x * 2.2f, h, size.z * 1.35f};
    box->top.texture = EffectArt::Loaf();
    box->sides.color = engine::Color::FromHex(0xA8622A);
    box->bottom.color = engine::Color::FromHex(0x8A4E20);
    box->shadow.texture = EffectArt::Shadow();
    box->shadow.lit = false;
    loaf->transform()->set_localPosition({0, -size.y * 0.5f - h * 0.5f + 0.01f, 0});
    return loaf;
}

GameObject* TileModel::AddPlate(GameObject& parent, Vector3 size) {
    GameObject* plate = GameObject::Create("Plate", parent.transform());
    plate->set_layer(parent.layer());
    auto* q = plate->AddComponent<QuadRenderer>();
    q->attachToParent = false;
    q->size = {size.x * 2.9f, size.z * 2.4f};
    q->material.texture = EffectArt::Plate();
    plate->transform()->set_localPosition({0, -size.y * 0.5f - size.y * 0.6f - 0.01f, 0});
    return plate;
}

}  // namespace art
