// The tile templates: a board tile (body, two faces, collider, animator, gold sparkle, and a
// door leaf or a loaf when its kind has one), the deck tile and the gold tile; and a level
// template built from a level file.
#pragma once

#include <memory>
#include <string>

#include "board/LevelData.h"
#include "platform/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kavro {

class Domino;
class SquareDataConfig;

struct DominoTemplate {
    // A tile object with every part the tile logic reads, under `parent`.
    static Domino* BuildTile(engine::Transform* parent, const std::string& name, DominoType type);
    // The deck tile (faces drawn when it is taken) and the gold tile.
    static engine::Template BaseTile();
    static engine::Template GoldTile();
    // The level's root with its DominoSettings, its tiles in file order under "Dominos", door
    // leaves, and one loaf per bread pair. Preset faces come from `theme`.
    static engine::Template Level(std::shared_ptr<const LevelData> level,
                                  std::shared_ptr<const SquareDataConfig> theme);
};

}  // namespace Kavro
