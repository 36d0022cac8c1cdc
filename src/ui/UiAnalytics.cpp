// Screen analytics through the hub's push pipeline.
#include "ui/UiAnalytics.h"

#include "data/PlayerSecret.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "services/EventParams.h"
#include "services/ServicesController.h"

namespace Kavro {

void UiAnalytics::Push(const std::string& eventName, const std::string& key,
                       const std::string& value) {
    ServicesController* services = Controllers::Get<ServicesController>();
    if (!services) return;
    EventParams params;
    if (PlayerSecret* player = Pool::Get<PlayerSecret>())
        params.Set("level", player->levelTracking);
    if (!key.empty()) params.Set(key, value);
    services->PushEvent(eventName, 1.0f, &params);
}

void UiAnalytics::ClickReplay() {
    Push("click_btn_replay", "", "");
}
void UiAnalytics::ClickRetry() {
    Push("click_btn_retry", "", "");
}
void UiAnalytics::ClickButton(const std::string& btnName) {
    Push("click_btn", "btn_name", btnName);
}
void UiAnalytics::HelperCharge(const std::string& type) {
    Push("use_helper", "type_charge", type);
}
void UiAnalytics::InterPlacement(const std::string& position) {
    Push("sfa_position", "position", position);
}
void UiAnalytics::RewardPlacement(const std::string& position) {
    Push("sra_position", "position", position);
}

}  // namespace Kavro
