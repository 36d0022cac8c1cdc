// The steps that EventController drives, one small interface each, and the two registry roles.
//
// A controller implements the steps it needs; the dispatcher asks IsActive() before every
// call. IController and IGroup mark the objects that register themselves in `Controllers`
// (or `Pool`) when the dispatcher wakes; groups get no lifecycle calls from the dispatcher and
// run on the engine's own per-object steps.
//
// The step interfaces derive virtually from IEventBehaviour, so that a controller that is a
// listener, an awake-handler and a start-handler has one IsActive().
#pragma once

#include <string_view>

namespace Kavro {

class EventParam;

class IEventBehaviour {
public:
    virtual ~IEventBehaviour() = default;
    virtual bool IsActive() = 0;
};

class IEventAwake : public virtual IEventBehaviour {
public:
    // Once, when the dispatcher starts the framework.
    virtual void BehaviourAwake() = 0;
};

class IEventStart : public virtual IEventBehaviour {
public:
    // Once, before the dispatcher's first frame.
    virtual void BehaviourStart() = 0;
};

class IEventUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

class IEventFixedUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

class IEventLateUpdate : public virtual IEventBehaviour {
public:
    // After all per-frame work of the frame.
    virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

class IEventPauseApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourPauseApp(bool isPause) = 0;
};

class IEventQuitApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourQuitApp() = 0;
};

class IEventListener : public virtual IEventBehaviour {
public:
    // Every raised event, synchronously; handlers compare the name and ignore unknown ones.
    virtual void OnEventRaise(std::string_view gameEvent, const EventParam& param) = 0;
};

class IController : public virtual IEventBehaviour {
public:
    // Registers the controller (`Controllers::Add<T>(this)`, or `Pool::Set<T>(this)`).
    virtual void LocateController() = 0;
};

class IGroup {
public:
    virtual ~IGroup() = default;
    // Registers the group: `Pool::Set<T>(this)`.
    virtual void LocateGroup() = 0;
};

}  // namespace Kavro
