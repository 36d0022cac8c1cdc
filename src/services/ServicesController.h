// The services hub: the one object through which the game reaches the stores, the JSON
// service, the analytics pipeline and the outside services. It binds its modules in a fixed
// order, starts the SDKs, turns their readiness into "Service.*" events (held until the start
// step, then raised in arrival order), ticks "Service.COUNT_ONE_SEC" each real second, and
// offers the support mail, the store review and the privacy link. Any accessor binds the
// stores first when that has not happened yet, so they work before the hub has woken.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsEnum.h"
#include "framework/LifecycleInterfaces.h"
#include "platform/core/Behaviour.h"
#include "platform/time/Routine.h"
#include "services/EventParams.h"
#include "services/RevAdType.h"

namespace Kavro {

class AnalyticEvent;
class AnalyticEventMock;
class AdjustAnalyticModule;
class AnalyticSaveData;
class EventCountModule;
class IScoreService;
class ITimeServer;
class ServicesConfig;
class IAdsService;
class ApplovinModule;
class IAnalyticEvent;
class IDataService;
class IJsonService;
class ILeaderBoardService;
class ILoginService;
class ISetUpSdkService;
class ITimeService;
class IUserLocation;
class IAnalyticABTestService;
struct ABTestConfig;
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
    ITimeServer* TimeServer();
    // Bound by the service-start step; null until then.
    IAdsService* Ads();
    ILoginService* Login();
    ILeaderBoardService* LeaderBoard();
    IScoreService* Score();
    // The remote-config store; until it is bound, the plain store stands in for it.
    IDataService* DataRemote();
    // The player's country and region by IP; the game itself never asks it.
    IUserLocation* Location();
    // The A/B group store; bound by the service-start step, null until then.
    IAnalyticABTestService* ABTest();

    // Draws the group of `abTest` (when it takes this player) and reports the draw: an
    // analytics event named after the test with the group's version, and the user property
    // "AB_Version". The one-argument form uses IsNewInstall().
    void SetUpAbTest(const ABTestConfig& abTest);
    void SetUpAbTest(const ABTestConfig& abTest, bool isNewInstall);

    bool IsNewInstall() const { return m_IsNewInstall; }
    const std::string& UserIDFA() const { return m_UserIDFA; }
    bool IsHaveIDFA() const { return !m_UserIDFA.empty(); }

    // The service settings asset; the scene sets it, or the hub loads
    // assets/ServicesConfig.json when it binds without one.
    std::shared_ptr<ServicesConfig> config;

    // Asks the advertising-id client for the device's id when none is held yet (the developer
    // menu asks when it opens).
    void ReadAdvertisingId();
    // Asks the time server for "now" at once; a success moves the day counters.
    void RequestTimeServer();
    // The store's rating sheet, when a review token is held.
    void RateUs();
    // Writes log.txt in the data folder (recent log lines, the advertising id, the player and
    // services records enciphered) and opens a support mail that names it. The feedback and
    // settings buttons call it.
    void SendEmail();
    // The path SendEmail writes.
    static std::string LogFilePath();
    void OpenPrivacyPolicyURL();
    void RequestCMP();
    void RequestATT();
    void OpenAppSetingIos() {}
    void PushEventIapKochava(const std::string&, float) {}
    void AddListMilestoneAd(RevAdType, const std::vector<int32_t>&) {}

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
    // The ad revenue since the last report, as a purchase to the social SDK (when it is up).
    void PushFBLogPurchase();
    float GetValueToSum();
    void SetRevAllAd(float value);
    float GetRevAllAd();
    // Turns the analytics service's sink off when the remote switch says false.
    void SetPushCustomEventFirebase();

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
    bool IsConfigNoAds();
    // Any no-ads switch: the configuration's, the services record's, the player's permanent
    // one or a running timed period.
    bool IsNoAdsNow();
    // Sets the services record's no-ads switch, saves, and hides or shows the banner.
    void ActiveNoAds(bool isActive);
    void SetActiveBanner(AdsEnum bannerType, bool isActive);
    void ActiveBannerByLevel();
    void ResetTimeShowFullAds();
    AdsEnum bannerPos = AdsEnum::BANNER_BOTTOM;
    // The mediation module once bound (null before the ads step).
    ApplovinModule* AdsModule() const { return m_AdsModule; }

    // While the hub is starting, init events wait and are raised in arrival order by the start
    // step; afterwards they are raised at once. The hub is their sender.
    void RaiseInitEvent(const std::string& sEvent);

    // The logging sink, whose record of logged events tests read.
    AnalyticEventMock* LoggingSink() const { return m_LoggingSink; }
    // The sinks in push order.
    const std::vector<std::unique_ptr<IAnalyticEvent>>& Sinks() const { return m_ListAnalytics; }
    IAnalyticEvent* FirebaseSink() const { return m_FirebaseAnalytic; }
    AdjustAnalyticModule* AdjustSink() const { return m_AdjustAnalytic; }
    ISetUpSdkService* SetUpFirebase() const { return m_SetUpFirebase.get(); }
    ISetUpSdkService* SetUpFacebook() const { return m_SetUpFacebook.get(); }
    // The steps of the start, in the order they ran, for tests and the developer menu.
    const std::vector<std::string>& StartSteps() const { return m_StartSteps; }
    bool HasReviewToken() const { return !m_PlayReviewInfo.empty(); }

    bool isInit = false;
    bool isInitAllServices = false;
    bool isInitAwake = false;
    std::function<void(const std::string&)> onPushEvent;

private:
    void Init();
    void InitServices();
    void InitSDKAfterATT(bool isHaveIDFA);
    void InitAds();
    void OnAdsReady();
    void UpdateAds();
    engine::Routine KeepAdsLoaded();
    void InitAnalyticsAndAbTests();
    void BindAbTests();
    void RequestReviewInfo();
    void PushEventMilestoneAd(RevAdType adType, int32_t count);
    void OnPushEvent(const std::string& eventName);
    void Step(std::string name) { m_StartSteps.push_back(std::move(name)); }
    engine::Routine CountOneSecond();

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
    std::unique_ptr<IDataService> m_DataRemote;
    std::unique_ptr<ITimeService> m_Time;
    std::unique_ptr<IAdsService> m_Ads;
    ApplovinModule* m_AdsModule = nullptr;
    bool m_AdsLoopStarted = false;
    bool m_BannerWanted = false;
    std::unique_ptr<ILeaderBoardService> m_LeaderBoard;
    std::unique_ptr<ITimeServer> m_TimeServer;
    std::unique_ptr<IUserLocation> m_Location;
    std::unique_ptr<IAnalyticABTestService> m_ABTest;
    std::unique_ptr<IScoreService> m_Score;
    std::vector<std::unique_ptr<IAnalyticEvent>> m_ListAnalytics;
    std::unique_ptr<ILoginService> m_Login;
    AnalyticEventMock* m_LoggingSink = nullptr;
    IAnalyticEvent* m_FirebaseAnalytic = nullptr;
    AdjustAnalyticModule* m_AdjustAnalytic = nullptr;
    std::map<RevAdType, std::vector<int32_t>> m_DictListMilestoneAd;
    std::string m_PlayReviewInfo;
    std::string m_UserIDFA;
    std::vector<std::string> m_StartSteps;
    int m_LogHook = -1;
    // SDK answers may come after the hub is gone (tests rebuild it): they check this first.
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace Kavro
