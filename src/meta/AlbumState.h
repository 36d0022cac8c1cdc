// The album view's stages: reduced on the home screen, printing, a picture just completed, and
// browsing with nothing to print.
#pragma once

#include <cstdint>

namespace Kavro {

enum class AlbumState : int32_t { HOME = 0, BUILD = 1, COMPLETE = 2, CONTINUE = 3 };

}  // namespace Kavro
