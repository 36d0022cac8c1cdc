// Screen analytics: the tracking events pushed through the hub.
#include "ui/UiAnalytics.h"

#include "framework/Controllers.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent.h"

namespace Kavro {

namespace {

// Looks the hub up on every call instead of keeping a pointer, so an event raised while
// Controllers has no ServicesController is dropped silently. Nothing is queued for later, and
// callers get no sign of it.
void Push(const AnalyticEvent& event) {
    if (ServicesController* services = Controllers::Get<ServicesController>())
        services->PushEvent(event);
}

}  // namespace

void UiAnalytics::ClickReplay() {
    Push(TrackingEvent::ClickBtnReplay());
}
void UiAnalytics::ClickRetry() {
    Push(TrackingEvent::ClickBtnRetry());
}
void UiAnalytics::ClickButton(const std::string& btnName) {
    Push(TrackingEvent::ClickBtnTracking(btnName));
}
void UiAnalytics::HelperCharge(const std::string& type) {
    Push(TrackingEvent::AddHelperCharge(type));
}
void UiAnalytics::InterPlacement(const std::string& position) {
    Push(TrackingEvent::SFApostition(position));
}
void UiAnalytics::RewardPlacement(const std::string& position) {
    Push(TrackingEvent::SRApostition(position));
}

}  // namespace Kavro
