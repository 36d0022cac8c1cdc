// A part of a picture to draw: a texture, the rectangle of it in use (in texture coordinates
// 0..1, v down from the top row) and the nine-slice border (in the picture's pixels).
#pragma once

#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/Texture2D.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct Sprite {
    std::shared_ptr<const Texture2D> texture;
    Rect uv{0, 0, 1, 1};
    SpriteBorder border;

    bool valid() const { return texture != nullptr; }
    // Size of the used part in the picture's pixels.
    float pixelWidth() const { return texture ? uv.width * texture->width() : 0.0f; }
    float pixelHeight() const { return texture ? uv.height * texture->height() : 0.0f; }
};

}  // namespace engine
