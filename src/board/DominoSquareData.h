// A face design: its id (faces match when ids are equal), the picture drawn on it and how it is
// painted (a shape and a colour, so that designs differ by shape as well as by colour).
#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"

namespace Kavro {

struct DominoSquareData {
    std::string id;
    std::shared_ptr<const engine::Texture2D> texture;  // the picture, painted at start-up
    std::string textureName;                           // its name in the assets
    std::string shareMat;
    bool special = false;
    std::string shape;
    engine::Color color;
};

}  // namespace Kavro
