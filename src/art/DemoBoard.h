// A sample table laid out with the game's art: a layered board of dressed tiles (door, bread
// pair on a plate, gold tile), the deck row face down and a hand tile, under a framed
// camera. Screenshots, render tests and benchmarks draw it; the game draws its real levels.
#pragma once

#include <vector>

#include "art/TileLook.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace art {

struct DemoBoard {
    engine::Camera* camera = nullptr;
    std::vector<engine::GameObject*> boardTiles;
    std::vector<TileLook*> looks;  // of the board tiles, in the same order
    std::vector<engine::GameObject*> deck;
    engine::GameObject* hand = nullptr;

    // Builds into the active scene about `tileCount` board tiles in layers (at least a few),
    // faces chosen from `seed`.
    static DemoBoard Build(engine::Scene& scene, int tileCount = 40, unsigned seed = 7);
    // Every tile object of the table: board, deck and hand.
    std::vector<engine::GameObject*> AllTiles() const;
};

}  // namespace art
