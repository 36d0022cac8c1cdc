// The dispatcher's start-up, lifecycle forwarding and event dispatch.
#include "framework/EventController.h"

#include "framework/Controllers.h"
#include "framework/IConsentGate.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace Kavro {

void EventController::ResetStatics() {
    s_Instance = nullptr;
    s_StaticObjects = nullptr;
    s_IsCheckInstance = false;
}

void EventController::Awake() {
    CheckInstance();
    // A dispatcher that did not end up in charge stops here, before it registers or collects
    // anything.
    if (s_Instance.get() != this) return;
    engine::Log::Info("EventController Awake");
    if (m_IsDontDestroy) engine::DontDestroyOnLoad(gameObject());
    // This comes before the discovery steps because their walk starts from the container settled
    // here.
    SettleStaticObjects();
    LocateController();
    LocateGroup();
    if (IConsentGate* gate = gameObject()->scene()->FindObjectOfType<IConsentGate>()) {
        // With a gate in the scene the object stays inactive, and the lists stay empty, until the
        // gate calls back.
        gameObject()->SetActive(false);
        // The callback may run after this dispatcher is destroyed, so it holds a Ref and tests it
        // first. The initialised test makes a repeated answer do nothing, so the lists are not
        // rebuilt and the wake pass runs once.
        gate->ObtainConsent([self = engine::Ref<EventController>(this)] {
            if (!self || self->m_IsInitialised) return;
            self->gameObject()->SetActive(true);
            self->Initialise();
        });
        return;
    }
    Initialise();
}

void EventController::CheckInstance() {
    // The first dispatcher to wake settles the matter for the whole scene; later ones skip the
    // search until Start clears the flag.
    if (s_IsCheckInstance) return;
    s_IsCheckInstance = true;
    // On a scene load the dispatcher of the new scene replaces the one that survived.
    EventController* newer = nullptr;
    int others = 0;
    for (EventController* d : gameObject()->scene()->FindObjectsOfType<EventController>()) {
        // The one already in charge is not counted: a survivor plus one newcomer is a normal scene
        // change, while two newcomers throw.
        if (d == s_Instance.get()) continue;
        if (!newer) newer = d;
        ++others;
    }
    if (others > 1) throw std::runtime_error("More than 1 EventController on Scene");
    if (!newer) return;
    if (EventController* older = s_Instance.get()) engine::Destroy(older->gameObject());
    s_Instance = newer;
}

void EventController::SettleStaticObjects() {
    engine::Scene* scene = gameObject()->scene();
    // The Ref also reads as null once its container is destroyed, in which case the next scene's
    // container is adopted.
    if (!s_StaticObjects) {
        s_StaticObjects = scene->FindObjectOfType<StaticObjectsContainer>();
        if (s_StaticObjects) engine::DontDestroyOnLoad(s_StaticObjects->gameObject());
        return;
    }
    // The first container survives; any container of a later scene is discarded.
    for (StaticObjectsContainer* c : scene->FindObjectsOfType<StaticObjectsContainer>())
        if (c != s_StaticObjects.get()) engine::Destroy(c->gameObject());
}

template <typename Visit>
void EventController::WalkTwoLevels(Visit&& visit) const {
    auto walk = [&visit](const engine::Transform* parent) {
        if (!parent) return;
        // By index: a step may add objects under the parent while it is walked.
        for (size_t i = 0; i < parent->children().size(); ++i) {
            engine::GameObject* child = parent->children()[i].get();
            visit(child);
            for (size_t j = 0; j < child->transform()->children().size(); ++j)
                visit(child->transform()->children()[j].get());
        }
    };
    if (s_StaticObjects) walk(s_StaticObjects->staticControllersParent.get());
    walk(transform());
}

void EventController::LocateController() {
    // Registered ahead of the walk, so a controller can already look up the dispatcher in its own
    // LocateController.
    Controllers::Add<EventController>(this);
    WalkTwoLevels([](engine::GameObject* go) {
        // Skips only this object. The walk still goes on to its children, and each is judged by
        // its own active flag.
        if (!go->activeSelf()) return;
        if (IController* c = go->GetComponent<IController>()) c->LocateController();
    });
}

// Searches the whole scene, not just the two levels, and runs after the controller walk so that
// groups can find the controllers registered there.
void EventController::LocateGroup() {
    for (IGroup* g : gameObject()->scene()->FindObjectsOfType<IGroup>()) g->LocateGroup();
}

template <typename I, typename Step>
void EventController::Forward(const Handlers<I>& handlers, std::string_view step, Step&& call) {
    // The lists never change once built, so a nested raise cannot disturb this walk; one
    // handler that throws is logged and the others still run.
    for (size_t i = 0; i < handlers.size(); ++i)
        if (handlers[i].Ready()) {
            I* target = handlers[i].target;
            engine::Guarded(handlers[i].object, step, [&] { call(target); });
        }
}

// Builds one step list in walk order, taking a single component of the interface from each object.
// IsActive also counts at this moment: a behaviour that is inactive now is left out for good, even
// if it becomes active later.
template <typename I>
EventController::Handlers<I> EventController::Collect() const {
    Handlers<I> out;
    WalkTwoLevels([&out](engine::GameObject* go) {
        I* c = go->GetComponent<I>();
        if (!c || !c->IsActive()) return;
        // A cross-cast from the interface to the engine object behind it. Every implementer must
        // also derive from engine::Object, since the result is used at once for the alive flag.
        auto* object = dynamic_cast<engine::Object*>(c);
        out.push_back({c, object, object->aliveFlag()});
    });
    return out;
}

// Fills every list before the wake pass, so an event raised from a BehaviourAwake already reaches
// all collected listeners. The target frame rate is set before that pass too, so a handler may
// override it there.
void EventController::Initialise() {
    m_Listeners = Collect<IEventListener>();
    m_AwakeEvents = Collect<IEventAwake>();
    m_StartEvents = Collect<IEventStart>();
    m_UpdateEvents = Collect<IEventUpdate>();
    m_FixedUpdateEvents = Collect<IEventFixedUpdate>();
    m_PauseAppEvents = Collect<IEventPauseApp>();
    m_QuitAppEvents = Collect<IEventQuitApp>();
    m_LateUpdateEvents = Collect<IEventLateUpdate>();
    m_IsInitialised = true;
    if (engine::Application::isEditor()) engine::Log::set_filterLogType(engine::LogType::Log);
    engine::Application::set_targetFrameRate(60);
    Forward(m_AwakeEvents, "BehaviourAwake", [](IEventAwake* t) { t->BehaviourAwake(); });
}

void EventController::Start() {
    if (s_Instance.get() != this || !m_IsInitialised) return;
    engine::Log::Info("EventController Start");
    // Lets the dispatcher of the next scene run its own instance check; while the flag is set,
    // CheckInstance returns at once and a newcomer could not take over.
    s_IsCheckInstance = false;
    Forward(m_StartEvents, "BehaviourStart", [](IEventStart* t) { t->BehaviourStart(); });
}

// Needs no test for initialisation: until Initialise has run the list is empty and nothing is
// called. The other forwarded steps rely on the same.
void EventController::Update() {
    const float dt = engine::Time::deltaTime();
    Forward(m_UpdateEvents, "BehaviourUpdate", [dt](IEventUpdate* t) { t->BehaviourUpdate(dt); });
}

void EventController::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    Forward(m_FixedUpdateEvents, "BehaviourFixedUpdate",
            [dt](IEventFixedUpdate* t) { t->BehaviourFixedUpdate(dt); });
}

void EventController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    Forward(m_LateUpdateEvents, "BehaviourLateUpdate",
            [dt](IEventLateUpdate* t) { t->BehaviourLateUpdate(dt); });
}

void EventController::OnApplicationPause(bool pause) {
    Forward(m_PauseAppEvents, "BehaviourPauseApp",
            [pause](IEventPauseApp* t) { t->BehaviourPauseApp(pause); });
}

void EventController::OnApplicationQuit() {
    Forward(m_QuitAppEvents, "BehaviourQuitApp", [](IEventQuitApp* t) { t->BehaviourQuitApp(); });
}

void EventController::RaiseEvent(std::string_view gameEvent, const EventParam& param) {
    EventController* instance = s_Instance.get();
    if (!instance) return;
    // The caller's param may refer to something a handler changes or destroys during the dispatch;
    // the copy gives each listener the same values.
    const EventParam copy = param;
    instance->RaiseEventLocal(gameEvent, copy);
}

void EventController::RaiseEventLocal(std::string_view gameEvent, const EventParam& param) {
    Forward(m_Listeners, gameEvent, [&](IEventListener* t) { t->OnEventRaise(gameEvent, param); });
}

// The routine outlives this call, so the name is turned into an owned string and DelayRaise takes
// its arguments by value. A view or reference could dangle by the time the wait ends.
void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent,
                                      const EventParam& param) {
    if (EventController* instance = s_Instance.get())
        instance->StartRoutine(instance->DelayRaise(timeDelay, std::string(gameEvent), param));
}

engine::Routine EventController::DelayRaise(float timeDelay, std::string gameEvent,
                                            EventParam param) {
    if (!s_Instance) co_return;
    co_await engine::Wait::Seconds(timeDelay);
    // Raised on the dispatcher that started the wait; the instance is not looked up again.
    RaiseEventLocal(gameEvent, param);
}

}  // namespace Kavro
