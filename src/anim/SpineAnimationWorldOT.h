// Plays a skeleton drawn in the game world and reports when its animations start and complete.
#pragma once

#include "anim/SpineAnimWrapper.h"
#include "platform/anim/SkeletonAnimation.h"

namespace Kavro {

class SpineAnimationWorldOT : public SpineAnimWrapper<engine::SkeletonAnimation> {};

}  // namespace Kavro
