// A skeleton drawn in the game world (the gold tile's sparkle, the mascot, the win banner).
#pragma once

#include "platform/anim/SkeletonComponent.h"

namespace engine {

class SkeletonAnimation : public SkeletonComponent {};

}  // namespace engine
