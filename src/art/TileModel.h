// The look of one tile, built onto a tile object: an ivory-topped body whose underside and
// edges show the tile back, two face pictures on top ("SquareA" left, "SquareB" right), a
// soft shadow, and a hidden sparkle for the gold tile. Also dresses the extras: the door leaf,
// the bread loaf and its plate.
#pragma once

#include <memory>

#include "platform/math/Vector3.h"
#include "platform/render/Texture2D.h"

namespace engine {
class BoxRenderer;
class GameObject;
class QuadRenderer;
}  // namespace engine

namespace art {

struct TileParts {
    engine::BoxRenderer* body = nullptr;
    engine::QuadRenderer* faceA = nullptr;
    engine::QuadRenderer* faceB = nullptr;
    engine::QuadRenderer* sparkle = nullptr;
};

class TileModel {
public:
    // `size`: length (x), thickness (y), width (z) of the tile.
    static TileParts Dress(engine::GameObject& tile, engine::Vector3 size);
    // The parts of an already dressed tile (all null when it is not dressed).
    static TileParts Find(const engine::GameObject& tile);
    static void SetFaces(const TileParts& parts, std::shared_ptr<const engine::Texture2D> a,
                         std::shared_ptr<const engine::Texture2D> b);
    static void SetBack(const TileParts& parts, std::shared_ptr<const engine::Texture2D> back);

    // A door leaf: a thin wooden panel over one half of the top, on its own child object (the
    // door flip turns that object), laid over face A when `overFaceA`.
    static engine::GameObject* AddDoorLeaf(engine::GameObject& tile, engine::Vector3 tileSize);
    // The loaf shared by two bread halves lying end to end, centred on `parent`.
    static engine::GameObject* AddLoaf(engine::GameObject& parent, engine::Vector3 tileSize);
    // A plate under a bread pair.
    static engine::GameObject* AddPlate(engine::GameObject& parent, engine::Vector3 tileSize);
};

}  // namespace art
