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
const engine::Color kCrust = engine::Color::FromHex(0xA8622A);
const engine::Color kCrustUnder = engine::Color::FromHex(0x7A4418);
// How far the bottom crust reaches past the halves lying on it, all round.
constexpr float kLoafMargin = 0.08f;
// AddLoaf and AddPlate both take the crust's height from here, so the plate stays just under the
// crust if the proportion changes. A tile 0.5 high gets a crust 0.2 high.
float LoafHeight(Vector3 tileSize) {
    return tileSize.y * 0.4f;
}

// Gives null when the tile has no such child or the child carries no quad, which is why users of
// TileParts test each pointer.
QuadRenderer* FindQuad(const GameObject& tile, const char* name) {
    const engine::Transform* t = tile.transform()->Find(name);
    return t ? t->gameObject()->GetComponent<QuadRenderer>() : nullptr;
}
}  // namespace

// Adds a new body and new children on each call, so it is meant to run once per tile. Find looks
// the children up again by the names given here, so the two must change together.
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
    // On a tile 2 wide and 1 deep each face is 0.84 square and centred at x = -0.5 or 0.5. That
    // leaves a border of 0.08 at the tile's edges and 0.16 between the faces.
    const float face = size.z * 0.84f;
    for (int i = 0; i < 2; ++i) {
        GameObject* sq = GameObject::Create(i == 0 ? "SquareA" : "SquareB", tile.transform());
        sq->set_layer(tile.layer());
        // The 0.002 lift keeps the face from lying in the same plane as the body's top, where the
        // two would flicker.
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
    // Nothing on the tile stores the bread flag, so it is read back from the top texture that
    // MakeBread puts on.
    p.bread = p.body && p.body->top.texture == EffectArt::BreadTop();
    return p;
}

// A null texture is allowed and blanks that half: TileLook::Apply enables a face only while it has
// a texture.
void TileModel::SetFaces(const TileParts& parts, std::shared_ptr<const engine::Texture2D> a,
                         std::shared_ptr<const engine::Texture2D> b) {
    if (parts.faceA) parts.faceA->material.texture = std::move(a);
    if (parts.faceB) parts.faceB->material.texture = std::move(b);
}

void TileModel::SetBack(const TileParts& parts, std::shared_ptr<const engine::Texture2D> back) {
    // Bread keeps its crust: TileLook::Apply calls this whenever the shared back changes, and the
    // pattern would otherwise cover it.
    if (!parts.body || parts.bread) return;
    // The bottom takes its copy first, because the move on the next line leaves the pointer empty.
    parts.body->bottom.texture = back;
    parts.body->sides.texture = std::move(back);
    parts.body->sides.uv = kEdgeBand;
}

void TileModel::MakeBread(TileParts& parts, Vector3 size) {
    if (!parts.body) return;
    // The flag is set only on the parts passed in. A TileParts copied earlier keeps its old value,
    // and SetBack goes by the copy it is given.
    parts.bread = true;
    parts.body->top.texture = EffectArt::BreadTop();
    // Undoes what SetBack did in Dress, texture and edge band alike, so that the plain crust
    // colours show.
    for (engine::Material* m : {&parts.body->sides, &parts.body->bottom}) {
        m->texture = nullptr;
        m->uv = {0, 0, 1, 1};
    }
    parts.body->sides.color = kCrust;
    parts.body->bottom.color = kCrustUnder;
    // A bread half has a single square, so its face moves from the left half to the middle.
    if (parts.faceA) parts.faceA->transform()->set_localPosition({0, size.y * 0.5f + 0.002f, 0});
    if (parts.faceB) parts.faceB->gameObject()->SetActive(false);
}

GameObject* TileModel::AddDoorLeaf(GameObject& tile, Vector3 size, Vector3 leafRest) {
    // The hinge lies across the top's middle at half the leaf's thickness, so that a half turn
    // about it lays the leaf flat on the other half instead of inside the tile.
    const float thickness = size.y * 0.16f;
    // With a tile 0.5 high the leaf is 0.08 thick and the hinge sits at 0.294, so the leaf's
    // underside clears the top by 0.004.
    const Vector3 hinge{0, size.y * 0.5f + thickness * 0.5f + 0.004f, 0};
    GameObject* mount = GameObject::Create("DoorMount", tile.transform());
    mount->set_layer(tile.layer());
    // The mount takes leafRest off and the leaf adds it back, so the leaf's origin is on the hinge
    // whenever its local position is leafRest.
    mount->transform()->set_localPosition(hinge - leafRest);
    GameObject* leaf = GameObject::Create("DoorPiece", mount->transform());
    leaf->set_layer(tile.layer());
    auto* box = leaf->AddComponent<BoxRenderer>();
    box->attachToParent = true;
    box->size = {size.x * 0.48f, thickness, size.z * 0.9f};
    // The box is shifted off its origin so that the leaf turns about its edge. On a tile 2 wide it
    // spans x from -0.98 to -0.02, and a half turn carries it to 0.02 to 0.98.
    box->center = {-size.x * 0.25f, 0, 0};
    box->top.texture = EffectArt::DoorLeaf();
    // The underside faces up after the half turn, so it needs the door picture too.
    box->bottom.texture = EffectArt::DoorLeaf();
    box->sides.color = engine::Color::FromHex(0x5A3818);
    leaf->transform()->set_localPosition(leafRest);
    return leaf;
}

GameObject* TileModel::AddLoaf(GameObject& parent, Vector3 size) {
    // The loaf's object stays at the halves' height, so that whatever hangs under it (the
    // plate) goes and comes back with it; the crust itself lies just under the halves.
    GameObject* loaf = GameObject::Create("MainBodyBread", parent.transform());
    loaf->set_layer(parent.layer());
    GameObject* crust = GameObject::Create("Crust", loaf->transform());
    crust->set_layer(parent.layer());
    auto* box = crust->AddComponent<BoxRenderer>();
    // Two halves side by side make the width. The margin is added once to the full size, so the
    // centred crust shows 0.04 on either side.
    box->size = {size.x * 2 + kLoafMargin, LoafHeight(size), size.z + kLoafMargin};
    box->top.texture = EffectArt::Loaf();
    box->sides.color = kCrust;
    box->bottom.color = kCrustUnder;
    box->shadow.texture = EffectArt::Shadow();
    box->shadow.lit = false;
    box->shadowSpread = size.z * 0.12f;
    box->shadowOffset = {size.z * 0.1f, -size.z * 0.14f};
    // Puts the crust's top level with the halves' undersides: at a tile height of 0.5 it spans y
    // from -0.25 down to -0.45.
    crust->transform()->set_localPosition({0, -size.y * 0.5f - LoafHeight(size) * 0.5f, 0});
    return loaf;
}

// The side must be -1, 0 or 1: its sign picks the left or right half, 0 the whole plate, and its
// value also scales the sideways shift below.
QuadRenderer* TileModel::AddPlate(GameObject& parent, Vector3 size, int side) {
    GameObject* plate = GameObject::Create(side == 0  ? "Plate"
                                           : side < 0 ? "PlateA"
                                                      : "PlateB",
                                           parent.transform());
    plate->set_layer(parent.layer());
    auto* q = plate->AddComponent<QuadRenderer>();
    q->attachToParent = false;
    const engine::Vector2 whole{size.x * 2.4f, size.z * 2.4f};
    q->size = side == 0 ? whole : engine::Vector2{whole.x * 0.5f, whole.y};
    q->material.texture = EffectArt::Plate();
    // A half plate shows only its own half of the picture, matching its halved width, so the
    // drawing is not squeezed.
    if (side != 0) q->material.uv = {side < 0 ? 0.0f : 0.5f, 0, 0.5f, 1};
    // Each half plate is 1.2 tile widths across and centred 0.6 from the middle, so the two meet
    // at x = 0. The extra 0.01 keeps the plate clear of the crust's underside.
    plate->transform()->set_localPosition(
        {side * whole.x * 0.25f, -size.y * 0.5f - LoafHeight(size) - 0.01f, 0});
    return q;
}

}  // namespace art
