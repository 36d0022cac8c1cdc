// Confetti bursts over the screen: each child burst is placed at a random spot away from the
// others and started, one per frame.
#pragma once

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/math/Vector2.h"
#include "platform/time/Routine.h"

namespace Kavro {

class ConfettiGroup : public _BaseBehaviour, public IGroup {
public:
    engine::Vector2 areaX{-400.0f, 400.0f};  // min, max of the local x range
    engine::Vector2 areaY{-300.0f, 700.0f};  // min, max of the local y range
    float radiusNoOverlap = 250.0f;

    void LocateGroup() override;
    void ShowConfetti();
    void StopConfetti();
    bool IsShowing() const { return m_Showing; }

private:
    engine::Routine ShowRoutine();
    engine::RoutineHandle m_Show{};
    bool m_Showing = false;
};

}  // namespace Kavro
