// The look of one tile, built onto a tile object: an ivory-topped body whose underside and
// edges show the tile back, two face pictures on top ("SquareA" left, "SquareB" right), a
// soft shadow, and a hidden sparkle for the gold tile. Also dresses the extras: the door leaf,
// the bread halves, the loaf under them and their plate.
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
    // A bread half keeps its crust whatever tile back is in use.
    bool bread = false;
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

    // Turns a dressed tile into a bread half: a crumb top in a crust, face A alone in the
    // middle (a half shows one picture), crust edges in place of the tile back.
    static void MakeBread(TileParts& parts, engine::Vector3 tileSize);

    // A door leaf: a thin wooden panel lying on the top over face A, on its own child object
    // (the door flip turns that object about its hinge across the middle). `leafRest` is
    // where the tile's logic keeps that object, in the tile's frame; a mount between the two
    // brings the hinge down onto the tile's top wherever that is.
    static engine::GameObject* AddDoorLeaf(engine::GameObject& tile, engine::Vector3 tileSize,
                                           engine::Vector3 leafRest = {});
    // The bottom crust two bread halves lying end to end rest on, centred on `parent` (at the
    // halves' height, turned like them).
    static engine::GameObject* AddLoaf(engine::GameObject& parent, engine::Vector3 tileSize);
    // A plate under a bread pair, laid under `parent`'s bottom (`parent` at the halves'
    // height). `side` 0 is the whole plate; -1 and 1 are its halves towards -x and +x, each
    // under one bread half, so that each can show its own half's state.
    static engine::QuadRenderer* AddPlate(engine::GameObject& parent, engine::Vector3 tileSize,
                                          int side = 0);
};

}  // namespace art
