// The reset of all stand-ins.
#include "platform/sdk/SdkStandIns.h"

#include "platform/app/MainThreadDispatcher.h"
#include "platform/sdk/AdjustSdk.h"
#include "platform/sdk/AdvertisingIdClient.h"
#include "platform/sdk/AnalyticsCollector.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/DesktopStore.h"
#include "platform/sdk/FacebookSdk.h"
#include "platform/sdk/FirebaseSdk.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/PreBidSdk.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/sdk/ReviewSdk.h"
#include "platform/sdk/SdkTimer.h"

namespace engine::sdk {

void SdkStandIns::ResetAll() {
    SdkTimer::CancelAll();
    SdkTimer::Drain();
    // This must follow the drain: CancelAll removes only waiting tasks, and one that was already
    // running may still queue an answer until Drain returns.
    MainThreadDispatcher::Clear();
    AnalyticsFile::Flush();
    AnalyticsCollector::Reset();
    FirebaseSdk::Reset();
    FacebookSdk::Reset();
    AdjustSdk::Reset();
    ReviewSdk::Reset();
    MediationSdk::Reset();
    PreBidSdk::Reset();
    AdvertisingIdClient::Reset();
    RemoteConfigSdk::Reset();
    DesktopStore::Reset();
    LocalNotifications::Reset();
}

}  // namespace engine::sdk
