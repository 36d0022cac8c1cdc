// Retrying a lost level.
#include "ui/ScreenLevelLose.h"

#include "framework/EventController.h"
#include "framework/EventList.h"
#include "platform/ui/Button.h"
#include "ui/UiAnalytics.h"

namespace Kavro {

// Wires the retry button to log the click and then raise END_LEVEL_ADS, leaving what follows to
// that event's listeners.
void ScreenLevelLose::Awake() {
    SetEvent(btnRetry.get(), [] {
        UiAnalytics::ClickRetry();
        EventController::RaiseEvent(EventList::GamePlay::END_LEVEL_ADS, EventParam());
    });
}

}  // namespace Kavro
