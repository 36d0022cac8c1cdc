// The attribution service's sink: only events the table maps to a token, revenue on those it
// marks, unique events once per install.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/BaseAnalyticModule.h"

namespace Kavro {

class IDataService;

class AdjustAnalyticModule : public BaseAnalyticModule {
public:
    static constexpr const char* ADJUST_SANDBOX = "ADJUST_SAND_BOX";
    static constexpr const char* ADJUST_IN_APP_PURCHASE = "adjust_in_app_purchase";

    // The table's game event -> token (null: no table, nothing is sent) and revenue events.
    void SetEventTable(std::shared_ptr<const std::map<std::string, std::string>> dictEvent,
                       std::vector<std::string> listEventRev);

    void PushCachedEvents() override {}
    void PushEvent(const std::string& eventName, float value, const EventParams& param) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    void PushEventFullAd() {}
    void PushEventRewardAd() {}
    // The token of "adjust_in_app_purchase", or empty.
    std::string GetIAPEventId() const;

    // Starts the attribution SDK with the platform's app token; sandbox when the plain
    // store's int "ADJUST_SAND_BOX" is 1.
    void InitAdjust(const std::string& androidID, const std::string& iosID,
                    IDataService* dataNormal);

    std::string AppID;
    std::shared_ptr<const std::map<std::string, std::string>> DictEvent;

private:
    std::set<std::string> m_ListEventRev;
};

}  // namespace Kavro
