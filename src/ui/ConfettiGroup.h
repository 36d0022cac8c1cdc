// The confetti show as the game flow starts and stops it; the particles come with the effects
// work.
#pragma once

#include "framework/LifecycleInterfaces.h"
#include "framework/Pool.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class ConfettiGroup : public _BaseBehaviour, public IGroup {
public:
    bool playing = false;
    void LocateGroup() override { Pool::Set<ConfettiGroup>(this); }
    void ShowConfetti() { playing = true; }
    void StopConfetti() { playing = false; }
};

}  // namespace Kavro
