// Pictures of the board's extras and effects, drawn once on first use: the door leaf, the
// bread loaf and its plate, the gold tile's sparkle, the click ring, the soft tile shadow and
// the table cloth.
#pragma once

#include <memory>

#include "platform/render/Texture2D.h"

namespace art {

class EffectArt {
public:
    static std::shared_ptr<const engine::Texture2D> DoorLeaf();
    static std::shared_ptr<const engine::Texture2D> Loaf();
    // The top of a bread half: the cut crumb in a crust, without the tile's groove.
    static std::shared_ptr<const engine::Texture2D> BreadTop();
    static std::shared_ptr<const engine::Texture2D> Plate();
    static std::shared_ptr<const engine::Texture2D> Sparkle();
    static std::shared_ptr<const engine::Texture2D> ClickRing();
    static std::shared_ptr<const engine::Texture2D> Shadow();
    static std::shared_ptr<const engine::Texture2D> Table();
    // The felt's colour at its rim, where the cloth meets whatever lies beyond it.
    static constexpr float kFeltRim[3] = {0.07f, 0.28f, 0.18f};
};

}  // namespace art
