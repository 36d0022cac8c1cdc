// Turns the game-flow events into screen changes.
#pragma once

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace Kavro {

class UIController : public _BaseBehaviour, public IController, public IEventListener {
public:
    bool IsActive() override { return isActiveAndEnabled(); }
    void LocateController() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
};

}  // namespace Kavro
