// Enabled flag and routines of a behaviour.
#include "platform/core/Behaviour.h"

#include <algorithm>
#include <limits>

#include "platform/app/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
// Switches a behaviour on and off and runs its routines, which are held in one vector. A routine
// runs as soon as it is started and is stored only if it still waits; ticks then move it on by
// phase. Stopping merely marks an entry, and PruneRoutines erases marked entries once none of this
// behaviour's routines is running. Ids are shared by all behaviours.
uint64_t g_NextRoutineId = 1;
}

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool value) {
    if (m_Enabled == value) return;
    m_Enabled = value;
    RoutinesOrFlagChanged();
    if (gameObject() && gameObject()->scene()) gameObject()->scene()->OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_Enabled && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    // The enabled flag is not asked: a disabled behaviour on an active object can still start
    // routines.
    if (!gameObject() || !gameObject()->activeInHierarchy() || destroyPending()) {
        Log::Warning("Coroutine couldn't be started because the game object '" +
                     (gameObject() ? gameObject()->name() : std::string("?")) + "' is inactive");
        return {};
    }
    const uint64_t id = g_NextRoutineId++;
    routine.set_id(id);
    // A count, not a flag: a start from within a tick takes it from 1 to 2 and back to 1, so the
    // prune below leaves the outer loop's entries in place.
    ++m_RoutineDepth;
    const bool finished = routine.Begin();
    --m_RoutineDepth;
    if (!finished) {
        m_Routines.push_back(Entry{std::move(routine), false});
        RoutinesOrFlagChanged();
    }
    PruneRoutines();
    // If the routine finished at once, this id matches no entry and stopping it does nothing.
    return RoutineHandle{id};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    for (auto& e : m_Routines)
        if (e.routine.id() == handle.id && !e.stopped) {
            e.stopped = true;
            RoutinesOrFlagChanged();
        }
    PruneRoutines();
}

void Behaviour::StopAllRoutines() {
    for (auto& e : m_Routines)
        if (!e.stopped) {
            e.stopped = true;
            RoutinesOrFlagChanged();
        }
    PruneRoutines();
}

void Behaviour::TickRoutines(RoutinePhase phase) {
    ++m_RoutineDepth;
    // Routines started while ticking are appended and wait at least until the next step.
    for (size_t i = 0; i < m_Routines.size(); ++i) {
        if (m_Routines[i].stopped) continue;
        // Ticking may append to the vector: do not hold a reference across the call.
        Routine current = std::move(m_Routines[i].routine);
        const bool finished = current.Tick(phase);
        // Index again, as the vector may have moved; the entry is still at i because nothing is
        // erased while the depth is above zero.
        m_Routines[i].routine = std::move(current);
        if (finished) {
            m_Routines[i].stopped = true;
            RoutinesOrFlagChanged();
        }
    }
    --m_RoutineDepth;
    PruneRoutines();
}

void Behaviour::PruneRoutines() {
    if (m_RoutineDepth > 0) return;  // a routine of ours is running: never free its frame now
    std::erase_if(m_Routines, [](const Entry& e) { return e.stopped; });
}

void Behaviour::RoutinesOrFlagChanged() {
    if (GameObject* go = gameObject()) go->MarkTreeChanged();
}

// Stopped entries can linger until a prune, so this may give 0 while HasRoutines is still true.
size_t Behaviour::RoutineCount() const {
    return static_cast<size_t>(std::count_if(m_Routines.begin(), m_Routines.end(),
                                             [](const Entry& e) { return !e.stopped; }));
}
double Behaviour::SecondsUntilRoutineDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Entry& e : m_Routines)
        if (!e.stopped) soonest = std::min(soonest, e.routine.SecondsUntilReady());
    return soonest;
}

}  // namespace engine
