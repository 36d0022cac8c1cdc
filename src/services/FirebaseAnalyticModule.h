// The analytics service's sink: events held until the start-up wrapper is ready, then sent
// with typed parameters under a name the service accepts; events of the table's ignore list,
// and unique events already sent, stay away. The remote switch can turn it off.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/BaseAnalyticModule.h"
#include "services/CachedEventList.h"

namespace Kavro {

class ISetUpSdkService;

class FirebaseAnalyticModule : public BaseAnalyticModule {
public:
    FirebaseAnalyticModule(ISetUpSdkService* firebaseSDK, std::vector<std::string> ignoredEvents);

    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const EventParams& param) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
    size_t cachedCount() const { return m_ListCachedEvents.size(); }

    // Spaces and "-" become "_".
    static std::string FirebaseName(const std::string& eventName);

private:
    CachedEventList m_ListCachedEvents{"Firebase"};
    ISetUpSdkService* m_FirebaseSDK;
    std::map<std::string, std::string> m_CacheSetProperty;
    std::set<std::string> m_ListIgnoredEvent;
};

}  // namespace Kavro
