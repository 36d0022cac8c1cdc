// The icons the screens use, drawn once on first use: coin, undo, add tiles, gold tile,
// settings, close and play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace art {

class IconArt {
public:
    static constexpr int kSize = 128;

    // "coin", "undo", "add_tiles", "gold_tile", "settings", "close", "play".
    static const std::vector<std::string>& Names();
    // The icon of that name; an unknown name gets an empty sprite (and a log line).
    static engine::Sprite Get(const std::string& name);
};

}  // namespace art
