// The level rule of the reminders.
#include "services/NotificationController.h"

#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/EventList.h"
#include "framework/ModuleController.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "services/BaseNotification.h"
#include "services/NotificationBehaviour.h"

namespace Kavro {

// Starts the reminder module once the player's level is high enough. BehaviourStart covers players
// already at the level, and a LEVEL_WIN event covers the rest through RequestNotification. Both
// set m_IsInitNoti, which keeps the win path from calling Init again.
void NotificationController::LocateController() {
    Controllers::Add<NotificationController>(this);
}

bool NotificationController::IsActive() {
    return gameObject()->activeSelf();
}

_KavroModules::NotificationBehaviour* NotificationController::Behaviour() {
    return ModuleController::Module<_KavroModules::NotificationBehaviour>(
        ModuleController::notificationBehaviour);
}

int32_t NotificationController::Level() {
    return Pool::Get<PlayerSecret>()->level;
}

void NotificationController::BehaviourStart() {
    if (Level() < m_LevelNoti) return;
    // Without the module the flag stays false, so a later win can still do the setup.
    if (auto* b = Behaviour()) {
        b->Init();
        m_IsInitNoti = true;
    }
}

void NotificationController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::GamePlay::LEVEL_WIN) RequestNotification();
}

void NotificationController::RequestNotification() {
    // With m_LevelNoti at 4, a win at level 4 stops here and one at level 5 goes on.
    if (Level() < m_LevelNoti + 1) return;
    auto* b = Behaviour();
    if (!b) return;
    // Only Init is skipped when already done; authorization is requested on each qualifying win.
    if (!m_IsInitNoti) b->Init();
    b->Notification().RequestAuthorization();
    m_IsInitNoti = true;
}

}  // namespace Kavro
