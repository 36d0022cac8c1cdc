// A skeleton drawn inside the UI, on a canvas, by the UI renderer.
#pragma once

#include "platform/anim/SkeletonComponent.h"

namespace engine {

class SkeletonGraphic : public SkeletonComponent {};

}  // namespace engine
