// The services hub: the one object through which the game reaches the stores, the JSON
// service, the analytics pipeline and the outside services. Any accessor binds the stores
// first when that has not happened yet, so they work before the hub has woken.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "platform/core/Behaviour.h"
#include "services/EventParams.h"

namespace Kavro {

class AnalyticEvent;
class AnalyticEventMock;
class AnalyticSaveData;
class EventCountModule;
class IAdsService;
class IAnalyticEvent;
class IDataService;
class IJsonService;
class ILeaderBoardService;
class ILoginService;
class ISetUpSdkService;
class ITimeService;
class RetentionModule;
class ServiceData;

class ServicesController : public engine::Behaviour,
                           public IController,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp {
public:
    static constexpr const char* SERVICE_DATA_KEY = "ServiceData";
    static constexpr const char* ANALYTIC_DATA_KEY = "AnalyticEventData";
    static constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr const char* SERVER_URL_KEY = "ServerUrl";
    static constexpr const char* LAST_TOTAL_REV = "ServicesController.LAST_TOTAL_REV";

    ServicesController();
    ~ServicesController() override;

    void LocateController() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    bool IsActive() override;
    void BehaviourAwake() override;
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool pause) override;
    void BehaviourQuitApp() override;
    void OnDestroy() override;

    IDataService* DataNormal();
    IDataService* DataSecure();
    IJsonService* Json();
    ITimeService* Time();
    // Bound by the service-start step; null until then.
    IAdsService* Ads();
    ILoginService* Login();
    ILeaderBoardService* LeaderBoard();

    bool IsNewInstall() const { return m_IsNewInstall; }

    // The support address and the privacy page (settings of the scene).
    std::string emailSupport = "support@dominopuzzle.example";
    std::string privacyPolicy = "https://dominopuzzle.example/privacy";
    // Writes the support log to log.txt in the data folder and opens a support mail that
    // names it; the settings' feedback button calls it.
    void SendEmail();
    // Opens the privacy page in the browser when one is set.
    void OpenPrivacyPolicyURL();

    // Writes "ServiceData" and "AnalyticEventData" to the secure store, then flushes the plain
    // store and the secure store to the device.
    void SaveData();

    // The analytics pipeline: common parameters, then every sink in order. `param` may be
    // null; a caller's map is changed in place.
    void PushEvent(const AnalyticEvent& evt);
    void PushEvent(const std::string& eventName, float value, EventParams* param);
    void PushEvent(const std::string& eventName, const std::string& position, float value,
                   EventParams* param);
    void PushCachedEvents();
    void SetUserProperty(const std::string& name, const std::string& property);
    int32_t GetEventCount(const std::string& eventName);

    // Ads, decided here and shown through the ad service (ServicesControllerAds.cpp).
    // Real seconds since start of the last interstitial; never persisted.
    double lastFullAdsTime = -9999.0;
    bool IsRewardLoaded();
    bool IsCanShowFullAds();
    bool IsCanShowFullAdsWithTime(float timeCondition);
    // The level gate and cool-down, then an interstitial. False (after the close callback)
    // when the gate or the cool-down refuses; true when a show was attempted.
    bool ShowFullAdsWithTime(float timeCondition, std::function<void()> closeCallback,
                             std::function<void()> canShowCallback, const std::string& position);
    void ShowFullAds(std::function<void()> closeCallback, std::function<void()> canShowCallback,
                     std::function<void()> cantShowCallback, const std::string& position);
    // With no rewarded ad ready the no-ad toast shows and no callback runs.
    void ShowRewardAds(std::function<void()> closeCallback, std::function<void()> skipCallback,
                       bool isResetInterCD);

    // While the hub is starting, init events wait and are raised in arrival order by the start
    // step; afterwards they are raised at once. The hub is their sender.
    void RaiseInitEvent(const std::string& sEvent);

    // The logging sink, whose record of logged events tests read.
    AnalyticEventMock* LoggingSink() const { return m_LoggingSink; }

    bool isInit = false;
    bool isInitAllServices = false;
    bool isInitAwake = false;
    std::function<void(const std::string&)> onPushEvent;

private:
    void Init();
    void InitServices();
    void InitAnalyticsAndAbTests();

    std::shared_ptr<ServiceData> m_ServiceData;
    std::shared_ptr<AnalyticSaveData> m_AnalyticSaveData;
    bool m_IsNewInstall = true;
    bool m_IsInitializing = true;
    std::vector<std::string> m_InitEvents;
    std::unique_ptr<EventCountModule> m_EventCount;
    std::unique_ptr<RetentionModule> m_Retention;
    std::unique_ptr<ISetUpSdkService> m_SetUpFacebook;
    std::unique_ptr<ISetUpSdkService> m_SetUpFirebase;
    std::unique_ptr<IJsonService> m_Json;
    std::unique_ptr<IDataService> m_DataNormal;
    std::unique_ptr<IDataService> m_DataSecure;
    std::unique_ptr<ITimeService> m_Time;
    std::unique_ptr<IAdsService> m_Ads;
    std::unique_ptr<ILeaderBoardService> m_LeaderBoard;
    std::vector<std::unique_ptr<IAnalyticEvent>> m_ListAnalytics;
    std::unique_ptr<ILoginService> m_Login;
    AnalyticEventMock* m_LoggingSink = nullptr;
    int m_LogHook = -1;
};

}  // namespace Kavro
