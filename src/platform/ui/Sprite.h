// A picture the UI draws: a region of a texture, its size in pixels and the borders that stay
// unscaled when the picture is sliced into nine parts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace engine::ui {

// Which texture a draw command samples; 0 is plain white (a coloured rectangle). The renderer
// owns the mapping from ids to its textures.
using TextureId = uint32_t;

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
    std::string name;
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};  // normalised, origin at the texture's bottom left
    Vector2 size{100, 100};  // pixels, which are also canvas units
    SpriteBorder border;
};

// Pictures are shared: swapping an image's picture swaps the pointer.
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine::ui
