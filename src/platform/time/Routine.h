// Timed sequences as C++20 coroutines. A member function returning Routine can `co_await` a
// Wait (or anything convertible to one) or another Routine, which then runs to its end first.
// Routines are started and owned by a Behaviour (Behaviour::StartRoutine).
#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/time/Wait.h"

namespace engine {

class Routine;

// Identifies a started routine for StopRoutine; stays valid (and inert) after it ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };

    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        Handle child;
        RoutinePhase phase = RoutinePhase::Update;  // the phase in which it last ran

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type() {
            if (child) child.destroy();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(Wait w) { return WaitAwaiter{std::move(w)}; }
        template <typename T>
        requires(std::is_convertible_v<T, Wait> &&
                 !std::is_same_v<std::decay_t<T>, Routine>) WaitAwaiter await_transform(T&& w) {
            return WaitAwaiter{static_cast<Wait>(std::forward<T>(w))};
        }
        ChildAwaiter await_transform(Routine&& r);
    };

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})), m_Id(o.m_Id) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool done() const { return !m_Handle || m_Handle.done(); }
    bool valid() const { return static_cast<bool>(m_Handle); }
    uint64_t id() const { return m_Id; }
    void set_id(uint64_t id) { m_Id = id; }

    // Runs up to the first wait. Returns true when the routine has already finished.
    bool Begin();
    // Resumes the routine if what it waits for is ready in `phase`. True once finished.
    bool Tick(RoutinePhase phase);
    // Real seconds until the innermost routine's wait can be over (see Wait).
    double SecondsUntilReady() const;

private:
    static bool TickHandle(Handle h, RoutinePhase phase);
    static void ResumeIn(Handle h, RoutinePhase phase);
    Handle m_Handle;
    uint64_t m_Id = 0;
};

}  // namespace engine
