// The hub's binding, start-up, saving and analytics pipeline.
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
#include "platform/time/Clock.h"
#include "services/AdsMock.h"
#include "services/AnalyticEvent.h"
#include "services/AnalyticEventMock.h"
#include "services/AnalyticSaveData.h"
#include "services/EventCountModule.h"
#include "services/LeaderBoardMock.h"
#include "services/LoginMock.h"
#include "services/RetentionModule.h"
#include "services/ServiceData.h"
#include "services/SetUpSdkMock.h"
#include "services/TimeModule.h"

namespace Kavro {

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

void ServicesController::Init() {
    if (isInit) return;
    isInit = true;
    m_Json = std::make_unique<JsonDotNetModule>();
    m_Time = std::make_unique<TimeModule>();
    m_DataNormal = std::make_unique<PlayerPrefsModule>(*m_Json);
    m_DataSecure = std::make_unique<SecurePlayerPrefsModule>(*m_Json);
    m_EventCount = std::make_unique<EventCountModule>(*m_DataNormal);
    // The device clock stands in for the time server until there is one.
    m_Retention =
        std::make_unique<RetentionModule>(*m_DataNormal, [] { return engine::Clock::Now(); });

    m_ServiceData = std::make_shared<ServiceData>(
        m_DataSecure->GetObject<ServiceData>(SERVICE_DATA_KEY, ServiceData{}));
    m_ServiceData->Init(nullptr, [this](const std::string& name, float value, EventParams* param) {
        PushEvent(name, value, param);
    });
    m_AnalyticSaveData = std::make_shared<AnalyticSaveData>(
        m_DataSecure->GetObject<AnalyticSaveData>(ANALYTIC_DATA_KEY, AnalyticSaveData{}));
    Pool::Set<ServiceData>(m_ServiceData);
    Pool::Set<AnalyticSaveData>(m_AnalyticSaveData);
}

IDataService* ServicesController::DataNormal() {
    Init();
    return m_DataNormal.get();
}
IDataService* ServicesController::DataSecure() {
    Init();
    return m_DataSecure.get();
}
IJsonService* ServicesController::Json() {
    Init();
    return m_Json.get();
}
ITimeService* ServicesController::Time() {
    Init();
    return m_Time.get();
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

void ServicesController::BehaviourAwake() {
    if (isInitAwake) return;
    m_LogHook = engine::Log::AddHook([](const engine::LogMessage& m) {
        SaveLog::AddLog({m.condition, m.stackTrace, static_cast<int32_t>(m.type), m.localTime});
    });
    Init();
    InitServices();
    isInitAwake = true;
}

void ServicesController::InitServices() {
    if (isInitAllServices) return;
    isInitAllServices = true;
    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);

    // No outside SDK is present on the desktop: the placeholders answer for them.
    m_SetUpFirebase = std::make_unique<SetUpSdkMock>();
    m_SetUpFacebook = std::make_unique<SetUpSdkMock>();
    m_SetUpFirebase->Init([this](bool ready) {
        if (ready) RaiseInitEvent(std::string(EventList::Service::FIREBASE_LOADED));
    });
    m_Ads = std::make_unique<AdsMock>(false);
    m_Login = std::make_unique<LoginMock>();
    m_LeaderBoard = std::make_unique<LeaderBoardMock>();

    auto logging = std::make_unique<AnalyticEventMock>();
    m_LoggingSink = logging.get();
    m_ListAnalytics.push_back(std::move(logging));
    InitAnalyticsAndAbTests();
}

void ServicesController::InitAnalyticsAndAbTests() {
    for (auto& sink : m_ListAnalytics) {
        sink->Init();
        sink->Init(nullptr);
    }
}

void ServicesController::BehaviourStart() {
    m_IsInitializing = false;
    const std::vector<std::string> queued = std::move(m_InitEvents);
    m_InitEvents.clear();
    for (const std::string& name : queued) EventController::RaiseEvent(name, EventParam(this));
}

void ServicesController::RaiseInitEvent(const std::string& sEvent) {
    if (m_IsInitializing) {
        m_InitEvents.push_back(sEvent);
        return;
    }
    EventController::RaiseEvent(sEvent, EventParam(this));
}

void ServicesController::BehaviourUpdate(float /*deltaTime*/) {
    engine::MainThreadDispatcher::RunPending();
}

void ServicesController::BehaviourPauseApp(bool pause) {
    if (pause) SaveData();
}

void ServicesController::BehaviourQuitApp() {
    SaveData();
}

void ServicesController::OnDestroy() {
    if (m_LogHook >= 0) engine::Log::RemoveHook(m_LogHook);
    m_LogHook = -1;
}

void ServicesController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::Service::FACEBOOK_LOADED ||
        gameEvent == EventList::Service::FIREBASE_LOADED) {
        PushCachedEvents();
    } else if (gameEvent == EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA) {
        SaveData();
    }
}

void ServicesController::SaveData() {
    Init();
    // After a developer reset nothing may be written back before the app quits, or the wiped
    // store would get the old services records again.
    if (Pool::Get<Kavro::Game>()->isDebugReset) return;
    m_DataSecure->SetObject(SERVICE_DATA_KEY, *m_ServiceData);
    m_DataSecure->SetObject(ANALYTIC_DATA_KEY, *m_AnalyticSaveData);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

void ServicesController::PushEvent(const AnalyticEvent& evt) {
    EventParams param = evt.GetParams();
    PushEvent(evt.Name(), std::string(), evt.GetValue(), &param);
}

void ServicesController::PushEvent(const std::string& eventName, float value, EventParams* param) {
    PushEvent(eventName, std::string(), value, param);
}

void ServicesController::PushEvent(const std::string& eventName, const std::string& position,
                                   float value, EventParams* param) {
    Init();
    PushCachedEvents();
    EventParams local;
    if (!param) param = &local;
    param->Set("count", m_EventCount->IncreaseCount(eventName));
    param->Set("Dx", m_Retention->GetCountDate());
    param->Set("Dy", m_Retention->GetCountDay());
    param->Set("cumulative_revenue", m_ServiceData->revTotalAd);
    if (!position.empty()) param->Set("position", position);
    if (const auto it = m_ServiceData->dictCustomParams.find(eventName);
        it != m_ServiceData->dictCustomParams.end()) {
        for (const auto& [k, v] : it->second()) param->Set(k, v);
    }
    for (auto& sink : m_ListAnalytics) sink->PushEvent(eventName, value, *param);
    if (onPushEvent) onPushEvent(eventName);
}

void ServicesController::PushCachedEvents() {
    for (auto& sink : m_ListAnalytics) sink->PushCachedEvents();
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& property) {
    for (auto& sink : m_ListAnalytics) sink->SetUserProperty(name, property);
}

int32_t ServicesController::GetEventCount(const std::string& eventName) {
    Init();
    return m_EventCount->GetCount(eventName);
}

}  // namespace Kavro
