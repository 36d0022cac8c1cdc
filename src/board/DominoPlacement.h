// Puts a level file's tile into the world: its pose from the grid, its layer and its collider.
// The board's level templates and the level tools place tiles through this one function, so
// that both see the same cover relations.
#pragma once

#include "board/LevelData.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace Kavro {

struct DominoPlacement {
    static constexpr const char* kTileLayer = "Domino";
    // Local pose under the level object, layer "Domino", a box collider of the tile's size.
    static engine::BoxCollider* Place(engine::GameObject& tile, const LevelTileData& data);
};

}  // namespace Kavro
