// A face design: its id (faces match when ids are equal), the picture drawn on it and how it is
// painted (a shape and a colour, so that designs differ by shape as well as by colour).
#pragma once

#include <string>

#include "platform/math/Color.h"

namespace Kavro {

struct DominoSquareData {
    std::string id;
    std::string texture;  // the name of the face's picture
    std::string shareMat;
    bool special = false;
    std::string shape;
    engine::Color color;
};

}  // namespace Kavro
