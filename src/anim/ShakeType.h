// What a shake moves: the position, the rotation or the scale.
#pragma once

namespace Kavro {

enum class ShakeType : int { ShakeTypePosition = 0, ShakeTypeRotate = 1, ShakeTypeScale = 2 };

}  // namespace Kavro
