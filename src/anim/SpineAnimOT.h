// Plays a skeleton drawn inside the UI and reports when its animations start and complete.
#pragma once

#include "anim/SpineAnimWrapper.h"
#include "platform/anim/SkeletonGraphic.h"

namespace Kavro {

class SpineAnimOT : public SpineAnimWrapper<engine::SkeletonGraphic> {
public:
    // Clears every track.
    void ResetAnim() {
        if (engine::SkeletonGraphic* s = thisSkeletonControl(); s && s->AnimationState())
            s->AnimationState()->ClearTracks();
    }
};

}  // namespace Kavro
