// The one tile back every tile shows, as the shared tile material would: choosing a back
// from a collection changes every tile, on the board, in the deck and in the hand, at once.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Texture2D.h"

namespace art {

class TileSkin {
public:
    // The back in use (the default back until another is chosen).
    static std::shared_ptr<const engine::Texture2D> back();
    // Null puts the default back again.
    static void SetBack(std::shared_ptr<const engine::Texture2D> texture);
    // Changes with every SetBack, so that tiles know to take the new back.
    static uint32_t version() { return s_Version; }

private:
    static inline std::shared_ptr<const engine::Texture2D> s_Back;
    static inline uint32_t s_Version = 1;
};

}  // namespace art
