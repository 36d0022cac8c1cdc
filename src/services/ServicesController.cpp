// The hub's binding, start-up steps, init events, ticker and saving.
#include "services/ServicesController.h"

#include "data/JsonDotNetModule.h"
#include "data/PlayerPrefsModule.h"
#include "data/SaveLog.h"
#include "data/SecurePlayerPrefsModule.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Game.h"
#include "framework/Pool.h"
#include "platform/app/Log.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AnalyticsCollector.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/FacebookSdk.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "platform/time/Wait.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AdsMock.h"
#include "services/AnalyticEventMock.h"
#include "services/AnalyticSaveData.h"
#include "services/EventCountModule.h"
#include "services/FBAnalyticEvent.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/FirebaseRemoteConfigModule.h"
#include "services/IAnalyticABTestService.h"
#include "services/LeaderBoardMock.h"
#include "services/LoginMock.h"
#include "services/RetentionModule.h"
#include "services/ScoreModule.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/SetUpFacebookModule.h"
#include "services/SetUpFirebaseModule.h"
#include "services/SetUpSdkMock.h"
#include "services/TimeModule.h"
#include "services/TimeServerModule.h"
#include "services/UserLocationIP.h"

namespace Kavro {

namespace {
// The built-in time endpoint; the secure store's "ServerUrl" replaces it.
constexpr const char* kTimeEndpoint = "https://time.dominopuzzle.invalid/helper/get_time_utc";
}  // namespace

ServicesController::ServicesController() = default;
ServicesController::~ServicesController() {
    if (m_LogHook >= 0) engine::Log::RemoveHook(m_LogHook);
}

void ServicesController::LocateController() {
    Controllers::Add<ServicesController>(this);
}

bool ServicesController::IsActive() {
    return gameObject()->activeSelf();
}

// The accessors below call this first, so the binding happens on the earliest accessor call or in
// BehaviourAwake. The flag is set before the work: an accessor called while binding still runs
// returns at once, with null for a module not bound yet, instead of starting a second round.
void ServicesController::Init() {
    if (isInit) return;
    isInit = true;
    if (!config) config = ServicesConfig::Load();
    // The order follows the dependencies: both stores take the JSON module, and the event counter
    // and retention module take the plain store, so each must exist before its users.
    m_Json = std::make_unique<JsonDotNetModule>();
    Step("Json");
    m_Time = std::make_unique<TimeModule>();
    Step("Time");
    m_DataNormal = std::make_unique<PlayerPrefsModule>(*m_Json);
    Step("DataNormal");
    m_DataSecure = std::make_unique<SecurePlayerPrefsModule>(*m_Json);
    Step("DataSecure");
    m_TimeServer = std::make_unique<TimeServerModule>(*this);
    Step("TimeServer");
    m_Location = std::make_unique<UserLocationIP>(config->locationUrl, config->GDPR_KEY);
    Step("Location");
    m_EventCount = std::make_unique<EventCountModule>(*m_DataNormal);
    Step("EventCount");
    // The clock is passed as a callback, so each call reads the time server's answer of that
    // moment rather than a time fixed at binding.
    m_Retention = std::make_unique<RetentionModule>(
        *m_DataNormal, [this] { return m_TimeServer->GetTimeNowToLocal(); });
    Step("Retention");

    m_ServiceData = std::make_shared<ServiceData>(
        m_DataSecure->GetObject<ServiceData>(SERVICE_DATA_KEY, ServiceData{}));
    m_ServiceData->Init(config->adjustEventConfig.get(),
                        [this](const std::string& name, float value, EventParams* param) {
                            PushEvent(name, value, param);
                        });
    Step("ServiceData");
    m_AnalyticSaveData = std::make_shared<AnalyticSaveData>(
        m_DataSecure->GetObject<AnalyticSaveData>(ANALYTIC_DATA_KEY, AnalyticSaveData{}));
    Step("AnalyticSaveData");
    if (config->adjustEventConfig) {
        m_DictListMilestoneAd = config->adjustEventConfig->GetListMilestone();
        Step("MilestoneAd");
    }
    // The pool shares the hub's own objects, so a change made through Pool::Get is what SaveData
    // later writes and what the no-ads checks read.
    Pool::Set<ServiceData>(m_ServiceData);
    Pool::Set<AnalyticSaveData>(m_AnalyticSaveData);
    Step("Pool");
}

IDataService* ServicesController::DataNormal() {
    Init();
    return m_DataNormal.get();
}
IDataService* ServicesController::DataSecure() {
    Init();
    return m_DataSecure.get();
}
// The answer changes once InitServices has bound the remote store; a pointer kept from before goes
// on reading the plain store.
IDataService* ServicesController::DataRemote() {
    Init();
    return m_DataRemote ? m_DataRemote.get() : m_DataNormal.get();
}
IJsonService* ServicesController::Json() {
    Init();
    return m_Json.get();
}
ITimeService* ServicesController::Time() {
    Init();
    return m_Time.get();
}
IUserLocation* ServicesController::Location() {
    Init();
    return m_Location.get();
}
ITimeServer* ServicesController::TimeServer() {
    Init();
    return m_TimeServer.get();
}
IAdsService* ServicesController::Ads() {
    Init();
    return m_Ads.get();
}
ILoginService* ServicesController::Login() {
    Init();
    return m_Login.get();
}
ILeaderBoardService* ServicesController::LeaderBoard() {
    Init();
    return m_LeaderBoard.get();
}
IScoreService* ServicesController::Score() {
    Init();
    return m_Score.get();
}

// The log hook comes first so that it catches lines logged during the start. Init then binds the
// stores InitServices reads, and the time server gets its address and check type before the
// automatic requests begin.
void ServicesController::BehaviourAwake() {
    if (isInitAwake) return;
    m_LogHook = engine::Log::AddHook([](const engine::LogMessage& m) {
        SaveLog::AddLog({m.condition, m.stackTrace, static_cast<int32_t>(m.type), m.localTime});
    });
    Step("LogCapture");
    Init();
    InitServices();
    m_TimeServer->SetServerURL(m_DataSecure->GetString(SERVER_URL_KEY, kTimeEndpoint));
    m_TimeServer->SetCheckType(m_ServiceData->timeCheckType);
    Step("TimeServerUrl");
    // The day counters move before the event is raised, so a listener reads the updated values. A
    // failed request does neither.
    m_TimeServer->RequestTimeAuto(60.0f, [this](bool success) {
        if (!success) return;
        m_Retention->UpdateTimeNow();
        EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
    });
    Step("TimeAuto");
    StartRoutine(CountOneSecond());
    Step("Ticker");
    RequestReviewInfo();
    Step("ReviewInfo");
    isInitAwake = true;
}

// Waits before it raises, so the first tick comes about one second after the start. The loop has
// no exit of its own.
engine::Routine ServicesController::CountOneSecond() {
    for (;;) {
        co_await engine::Wait::SecondsRealtime(1.0);
        EventController::RaiseEvent(EventList::Service::COUNT_ONE_SEC, EventParam(this));
    }
}

void ServicesController::RequestTimeServer() {
    TimeServer()->RequestTimeNow([this](bool success) {
        if (!success) return;
        m_Retention->UpdateTimeNow();
        EventController::RaiseEvent(EventList::Service::UPDATE_TIME_SERVER);
    });
}

// Needs Init to have run, since it uses the configuration and the stores unchecked. The sinks are
// bound before the SDKs start and the A/B tests are drawn, because both lead to events that go to
// those sinks.
void ServicesController::InitServices() {
    if (isInitAllServices) return;
    isInitAllServices = true;
    // With no stored value the default true marks a new install, and false is written at once for
    // the next run. m_IsNewInstall stays true for this run, and the A/B setup uses it.
    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);
    Step("NewInstall");

    m_SetUpFacebook = std::make_unique<SetUpSdkMock>();
    m_SetUpFirebase = std::make_unique<SetUpFirebaseModule>();
    // On success OnEventRaise answers the event by sending the cached events and loading the
    // remote configuration; a false result starts neither.
    m_SetUpFirebase->Init([this](bool ready) {
        if (ready) RaiseInitEvent(std::string(EventList::Service::FIREBASE_LOADED));
    });
    Step("SetUpFirebase");

    // InitAds replaces this ad service later in the start. The score module takes the leaderboard
    // by reference, so the leaderboard is made first and must outlive it.
    m_Ads = std::make_unique<AdsMock>(false);
    m_Login = std::make_unique<LoginMock>();
    m_LeaderBoard = std::make_unique<LeaderBoardMock>();
    m_Score = std::make_unique<ScoreModule>(*m_DataSecure, *m_LeaderBoard);
    BindAbTests();
    Step("Placeholders");

    const AdjustAnalyticEventConfig* table = config->adjustEventConfig.get();
    auto logging = std::make_unique<AnalyticEventMock>();
    // The raw pointer is taken before ownership moves into the list. A growing list moves the
    // unique_ptrs, not the sinks, so it stays valid until the sink is removed.
    m_LoggingSink = logging.get();
    m_ListAnalytics.push_back(std::move(logging));
    m_ListAnalytics.push_back(std::make_unique<FBAnalyticEvent>());
    // Collects the events the table keeps from Firebase: with row A set to push and row B not, the
    // list holds just B.
    std::vector<std::string> ignored;
    if (table)
        for (const auto& row : table->listData)
            if (!row.param.isPushEventFirebase) ignored.push_back(row.gameEvent);
    auto firebase = std::make_unique<FirebaseAnalyticModule>(m_SetUpFirebase.get(), ignored);
    m_FirebaseAnalytic = firebase.get();
    m_ListAnalytics.push_back(std::move(firebase));
    engine::Log::Warning("Firebase Analytic SDK Version: " + config->firebaseSDKVersion);
    engine::sdk::AnalyticsCollector::set_url(config->analyticsCollectorUrl);
    Step("Sinks");

    engine::sdk::RemoteConfigSdk::set_url(config->remoteConfigUrl);
    m_DataRemote = std::make_unique<FirebaseRemoteConfigModule>(
        *m_Json, m_SetUpFirebase.get(), *m_DataNormal, config->isTestRemoteConfig,
        config->GetRemoteConfigs(), config->platform);
    // Needs the Firebase sink and the remote store, both bound by now. OnEventRaise calls it again
    // after the load, when the switch may read differently.
    SetPushCustomEventFirebase();
    engine::Log::Warning("Firebase Remote Config SDK Version: " + config->firebaseRemoteSDKVersion);
    Step("DataRemote");

    auto adjust = std::make_unique<AdjustAnalyticModule>();
    if (table) {
        std::vector<std::string> revenue;
        for (const auto& row : table->listData)
            if (row.param.isAdjustRev) revenue.push_back(row.gameEvent);
        adjust->SetEventTable(
            std::make_shared<const std::map<std::string, std::string>>(table->GetDictEvent()),
            std::move(revenue));
    }
    // Must be set before InitSDKAfterATT, which uses it without a null check.
    m_AdjustAnalytic = adjust.get();
    m_ListAnalytics.push_back(std::move(adjust));
    Step("AdjustSink");

    // The purchase side binds here (the receipt check over the attribution sink, then the
    // store module) once it exists.
    InitSDKAfterATT(true);
    InitAnalyticsAndAbTests();
}

// RequestCMP and RequestATT call this too, so it can run again: the attribution start is then
// repeated and the Facebook module replaced, while InitAds keeps the ad module it has.
void ServicesController::InitSDKAfterATT(bool isHaveIDFA) {
    m_AdjustAnalytic->InitAdjust(config->adjustConfig.androidID, config->adjustConfig.iosID,
                                 m_DataNormal.get());
    Step("Adjust");
    m_SetUpFacebook = std::make_unique<SetUpFacebookModule>();
    // The setup result is ignored, so the event follows a failure too. The tracking flags are set
    // before it because OnEventRaise answers it by sending the cached events.
    m_SetUpFacebook->Init([this, isHaveIDFA](bool) {
        engine::sdk::FacebookSdk::SetAdvertiserTrackingEnabled(isHaveIDFA);
        engine::sdk::FacebookSdk::SetAdvertiserIDCollectionEnabled(isHaveIDFA);
        RaiseInitEvent(std::string(EventList::Service::FACEBOOK_LOADED));
    });
    Step("SetUpFacebook");
    InitAds();
}

// The sinks are initialised before the tests are drawn, since a draw pushes an event and a user
// property through them.
void ServicesController::InitAnalyticsAndAbTests() {
    for (auto& sink : m_ListAnalytics) {
        sink->Init();
        sink->Init(config->adjustEventConfig.get());
    }
    Step("SinkInit");
    config->SetActiveAbByVersion();
    for (const ABTestConfig& test : config->abTestConfigs) SetUpAbTest(test, m_IsNewInstall);
    Step("AbTests");
}

void ServicesController::RequestCMP() {
    InitSDKAfterATT(true);
}

void ServicesController::RequestATT() {
    InitSDKAfterATT(true);
}

void ServicesController::BehaviourStart() {
    // The flag drops before the queue is raised: an init event caused by a listener now goes out
    // at once, ahead of those still queued, rather than into a queue nothing empties again. The
    // local list keeps the loop apart from m_InitEvents.
    m_IsInitializing = false;
    const std::vector<std::string> queued = std::move(m_InitEvents);
    m_InitEvents.clear();
    for (const std::string& name : queued) EventController::RaiseEvent(name, EventParam(this));
    // The purchase module connects here; its callback raises "Service.INIT_IAP_DONE".
}

void ServicesController::RaiseInitEvent(const std::string& sEvent) {
    if (m_IsInitializing) {
        m_InitEvents.push_back(sEvent);
        return;
    }
    EventController::RaiseEvent(sEvent, EventParam(this));
}

void ServicesController::BehaviourUpdate(float /*deltaTime*/) {
    UpdateAds();
    engine::MainThreadDispatcher::RunPending();
    engine::sdk::AnalyticsCollector::Poll();
}

// Mobile systems can end a paused app without a quit call, so the save cannot wait for
// BehaviourQuitApp.
void ServicesController::BehaviourPauseApp(bool pause) {
    if (pause) SaveData();
}

void ServicesController::BehaviourQuitApp() {
    // An ad on screen when the app quits pays no reward.
    engine::sdk::MediationSdk::Interrupt();
    SaveData();
    // What the sinks sent reaches the files before the process ends.
    engine::sdk::AnalyticsFile::Flush();
}

void ServicesController::OnDestroy() {
    if (m_LogHook >= 0) engine::Log::RemoveHook(m_LogHook);
    m_LogHook = -1;
}

void ServicesController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::Service::FACEBOOK_LOADED) {
        PushCachedEvents();
    } else if (gameEvent == EventList::Service::FIREBASE_LOADED) {
        PushCachedEvents();
        // The answer can arrive after the hub is destroyed; m_Alive goes with the hub, so the
        // expired weak pointer stops the callback before it touches a member.
        DataRemote()->Load([this, alive = std::weak_ptr<char>(m_Alive)] {
            if (alive.expired()) return;
            RaiseInitEvent(std::string(EventList::Service::REMOTE_CONFIG_LOADED));
            SetPushCustomEventFirebase();
        });
    } else if (gameEvent == EventList::Service::INIT_AD_DONE) {
        OnAdsReady();
    } else if (gameEvent == EventList::Service::CHECK_SHOW_BANNER_ADS) {
        ActiveBannerByLevel();
    } else if (gameEvent == EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA) {
        SaveData();
    }
}

void ServicesController::SetPushCustomEventFirebase() {
    if (!config || !config->remoteCustomEventFirebase || !m_FirebaseAnalytic) return;
    // The default is true, so a key without a value leaves the sink on. A stored false becomes
    // SetIsDisable(true).
    const bool on = DataRemote()->GetBool(config->remoteCustomEventFirebase->keyName, true);
    m_FirebaseAnalytic->SetIsDisable(!on);
}

void ServicesController::SaveData() {
    // Guarantees that the two records dereferenced below exist, even on a call before the hub has
    // woken.
    Init();
    // After a developer reset nothing may be written back before the app quits, or the wiped
    // store would get the old services records again.
    if (Kavro::Game* game = Pool::Get<Kavro::Game>(); game && game->isDebugReset) return;
    m_DataSecure->SetObject(SERVICE_DATA_KEY, *m_ServiceData);
    m_DataSecure->SetObject(ANALYTIC_DATA_KEY, *m_AnalyticSaveData);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

}  // namespace Kavro
