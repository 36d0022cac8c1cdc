// Stepping of coroutine routines and their nested children.
#include "platform/time/Routine.h"

#include <exception>

#include "platform/app/Log.h"

namespace engine {

// The exception ends here: the coroutine goes on to its final suspend and counts as done, so a
// waiting parent resumes as after a normal finish.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) {
    // Empties `r`, whose destructor would otherwise destroy the frame the awaiter is about to run.
    return ChildAwaiter{std::exchange(r.m_Handle, {})};
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    if (!child) return false;
    // The child's first wait is armed with the phase its parent is running in.
    child.promise().phase = parent.promise().phase;
    child.resume();
    if (child.done()) {
        child.destroy();
        return false;  // finished within the first step: the parent goes straight on
    }
    // From here the parent's promise owns the child, so destroying the parent destroys the whole
    // chain.
    parent.promise().child = child;
    return true;
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
    wait.Arm(h.promise().phase);
    h.promise().wait = std::move(wait);
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(o.m_Handle, {});
        m_Id = o.m_Id;
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

void Routine::ResumeIn(Handle h, RoutinePhase phase) {
    h.promise().phase = phase;
    // Cleared before resuming, because the body may store its next wait during resume().
    h.promise().wait = Wait();
    h.resume();
}

bool Routine::Begin() {
    if (!m_Handle) return true;
    ResumeIn(m_Handle, RoutinePhase::Update);
    return m_Handle.done();
}

// Works from the innermost child outwards. When a child finishes, its parent resumes within the
// same tick, without a wait check of its own.
bool Routine::TickHandle(Handle h, RoutinePhase phase) {
    auto& p = h.promise();
    if (p.child) {
        if (!TickHandle(p.child, phase)) return false;
        p.child.destroy();
        // Must be cleared before the parent resumes, since it may await a new child at once.
        p.child = {};
        ResumeIn(h, phase);
        return h.done();
    }
    if (!p.wait.Ready(phase)) return false;
    ResumeIn(h, phase);
    return h.done();
}

bool Routine::Tick(RoutinePhase phase) {
    if (!m_Handle || m_Handle.done()) return true;
    return TickHandle(m_Handle, phase);
}

double Routine::SecondsUntilReady() const {
    if (!m_Handle || m_Handle.done()) return 0.0;
    Handle h = m_Handle;
    while (h.promise().child) h = h.promise().child;
    return h.promise().wait.SecondsUntilReady();
}

}  // namespace engine
