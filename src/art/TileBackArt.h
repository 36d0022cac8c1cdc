// Tile backs: the default one and one for each collection, drawn once on first use. The back
// shows on the underside and the edges of every tile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace art {

class TileBackArt {
public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 128;

    // "Default", then one per collection: "Halloween", "Christmas", "Candy", "Adventurer",
    // "Weather", "Chivalry", "Special".
    static const std::vector<std::string>& Names();
    // Whether a back of that name is drawn (an unknown name gets the default back).
    static bool Has(const std::string& name);
    // The pattern or picture a back of that name is drawn with (-1: none of that name).
    static int Pattern(const std::string& name);
    // The back of that name; an unknown name gets the default back.
    static std::shared_ptr<const engine::Texture2D> Get(const std::string& name);
    // The back of that name as a whole-picture sprite, for the collection screens.
    static engine::Sprite Icon(const std::string& name);
    // A recoloured variant (index 0 is the back itself), for collections with several backs.
    static std::shared_ptr<const engine::Texture2D> Variant(const std::string& name, int index);
    // The ivory top that the face pictures sit on.
    static std::shared_ptr<const engine::Texture2D> Top();
};

}  // namespace art
