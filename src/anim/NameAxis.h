// The axis a flip turns around.
#pragma once

namespace Kavro {

enum class NameAxis : int { numX = 0, numY = 1, numZ = 2 };

}  // namespace Kavro
