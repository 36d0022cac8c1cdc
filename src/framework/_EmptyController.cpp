// The controller template's registration and event handling.
#include "framework/_EmptyController.h"

#include "framework/EventList.h"
#include "platform/app/Log.h"

namespace Kavro {

bool _EmptyController::IsActive() {
    return gameObject()->activeSelf();
}

void _EmptyController::LocateController() {
    Controllers::Add<_EmptyController>(this);
}

void _EmptyController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::NONE) engine::Log::Info("event none");
}

}  // namespace Kavro
