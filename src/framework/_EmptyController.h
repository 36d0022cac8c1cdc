// The controller template that new controllers copy: it registers itself, is active while its
// own object is, and answers "NONE".
#pragma once

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class _EmptyController : public _BaseBehaviour,
                         public IController,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
public:
    bool IsActive() override;
    void LocateController() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
};

}  // namespace Kavro
