// The one dispatcher: it wakes the framework, drives the lifecycle steps of the controllers
// it collected, and carries the named string events.
//
// Start-up (its engine Awake): the single-instance rule, the static-objects container,
// controller and group discovery, the consent gate, then the collection of the step lists
// and the wake pass. Its engine Start runs the start pass; from then on each frame, physics
// step, pause and quit is forwarded, in collection order, to each collected behaviour whose
// IsActive() is true at that moment.
//
// Collection and discovery walk, first, the children of the static container's
// `staticControllersParent`, then the dispatcher's own children: each direct child in order,
// and after each child that child's own children in order. Nothing deeper is visited.
// The lists are built once; a behaviour created later is never called.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EventParam.h"
#include "framework/LifecycleInterfaces.h"
#include "framework/StaticObjectsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace Kavro {

class EventController : public engine::Behaviour {
public:
    // Set in the scene: the dispatcher's object survives scene loads.
    bool m_IsDontDestroy = false;

    // Hands the event at once to every active listener of the dispatcher in charge; dropped
    // silently when there is none. Re-entrant: a handler may raise further events, which are
    // fully dispatched before the outer dispatch goes on. A listener that throws is logged
    // with the event's name, and the other listeners still hear the event.
    static void RaiseEvent(std::string_view gameEvent, const EventParam& param = EventParam());
    // The same after `timeDelay` seconds of scaled game time, on the dispatcher in charge.
    static void RaiseEventDelay(float timeDelay, std::string_view gameEvent,
                                const EventParam& param = EventParam());
    void RaiseEventLocal(std::string_view gameEvent, const EventParam& param);

    static EventController* Instance() { return s_Instance.get(); }
    static StaticObjectsContainer* StaticObjects() { return s_StaticObjects.get(); }
    bool IsInitialised() const { return m_IsInitialised; }
    // Forgets the dispatcher in charge, the container and the check flag (tests).
    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

private:
    template <typename I>
    struct Handler {
        I* target;
        engine::Object* object;       // the same behaviour, named in a fault's log line
        std::shared_ptr<bool> alive;  // the object's liveness: a destroyed one is skipped
        bool Ready() const { return *alive && target->IsActive(); }
    };
    template <typename I>
    using Handlers = std::vector<Handler<I>>;

    void CheckInstance();
    void SettleStaticObjects();
    void LocateController();
    void LocateGroup();
    void Initialise();
    template <typename Visit>
    void WalkTwoLevels(Visit&& visit) const;
    template <typename I>
    Handlers<I> Collect() const;
    template <typename I, typename Step>
    static void Forward(const Handlers<I>& handlers, std::string_view step, Step&& call);
    engine::Routine DelayRaise(float timeDelay, std::string gameEvent, EventParam param);

    static inline engine::Ref<EventController> s_Instance;
    static inline engine::Ref<StaticObjectsContainer> s_StaticObjects;
    static inline bool s_IsCheckInstance = false;

    bool m_IsInitialised = false;
    Handlers<IEventListener> m_Listeners;
    Handlers<IEventAwake> m_AwakeEvents;
    Handlers<IEventStart> m_StartEvents;
    Handlers<IEventUpdate> m_UpdateEvents;
    Handlers<IEventFixedUpdate> m_FixedUpdateEvents;
    Handlers<IEventPauseApp> m_PauseAppEvents;
    Handlers<IEventQuitApp> m_QuitAppEvents;
    Handlers<IEventLateUpdate> m_LateUpdateEvents;
};

}  // namespace Kavro
