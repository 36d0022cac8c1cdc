// How a surface looks: a picture (or none, for a flat colour), the part of it shown, a colour
// multiplied in, and how it blends.
#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

namespace engine {

struct Material {
    std::shared_ptr<const Texture2D> texture;
    Rect uv{0, 0, 1, 1};  // texture coordinates, v down from the top row
    Color color = Color::white();
    BlendMode blend = BlendMode::Alpha;
    bool lit = true;  // shaded by the table light; false for glows and effects
};

}  // namespace engine
