// The analytics the screens report (button clicks, helper charges, ad placements), as the
// tracking events of the services, pushed through the hub when it is there.
#pragma once

#include <string>

namespace Kavro {

class UiAnalytics {
public:
    static void ClickReplay();                                 // "click_btn_replay"
    static void ClickRetry();                                  // "click_btn_retry"
    static void ClickButton(const std::string& btnName);       // "click_btn": "Collection", ...
    static void HelperCharge(const std::string& type);         // "use_helper": "Gold" or "Ads"
    static void InterPlacement(const std::string& position);   // "sfa_position"
    static void RewardPlacement(const std::string& position);  // "sra_position"
};

}  // namespace Kavro
