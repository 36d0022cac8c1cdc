// A component with an enabled flag and the engine's per-object steps.
//
// Step order within a frame (driven by Scene, see Scene.h): Start (once, before an object's
// first FixedUpdate or Update), FixedUpdate (zero or more fixed steps), Update, routines,
// LateUpdate, rendering, end-of-frame routines and OnEndOfFrame, then deferred destruction. Awake
// runs once, when the object is first active in the hierarchy; OnEnable/OnDisable whenever the
// behaviour becomes active and enabled or stops being so; OnDestroy once, for a behaviour that had
// woken.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return m_Enabled; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine at once up to its first wait; the rest runs in later steps. A routine
    // belongs to this behaviour: it stops when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool HasRoutines() const { return !m_Routines.empty(); }
    size_t RoutineCount() const;
    // Real seconds until one of its routines may go on (infinity with none).
    double SecondsUntilRoutineDue() const;

    bool awakened() const { return m_Awakened; }
    bool started() const { return m_Started; }

protected:
    Behaviour() { m_IsBehaviour = true; }

private:
    friend class Scene;
    friend class GameObject;
    void TickRoutines(RoutinePhase phase);
    void PruneRoutines();
    // The enabled flag or the count of running routines changed: GameObject::treeChanged.
    void RoutinesOrFlagChanged();

    struct Entry {
        Routine routine;
        bool stopped = false;
    };

    bool m_Enabled = true;
    bool m_Awakened = false;
    bool m_Started = false;
    bool m_EnabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    bool m_Doomed = false;         // destroyed this frame: no further steps
    int m_SceneIndex = -1;
    std::vector<Entry> m_Routines;
    int m_RoutineDepth = 0;
};

}  // namespace engine
