// When reminders start: at start for a player at level 4 or higher, else at the first won
// level from level 5 on, which also asks the notifier for permission.
#pragma once

#include <cstdint>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"

namespace _KavroModules {
class NotificationBehaviour;
}

namespace Kavro {

class NotificationController : public _BaseBehaviour,
                               public IController,
                               public IEventListener,
                               public IEventAwake,
                               public IEventStart {
public:
    void LocateController() override;
    bool IsActive() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void RequestNotification();

    int32_t m_LevelNoti = 4;
    bool m_IsInitNoti = false;

private:
    static _KavroModules::NotificationBehaviour* Behaviour();
    static int32_t Level();
};

}  // namespace Kavro
