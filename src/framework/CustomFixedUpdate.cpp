// The fixed-step driver's steps and argument checks.
#include "framework/CustomFixedUpdate.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/time/Time.h"

namespace Kavro {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::function<double()>& RealTime() {
    static std::function<double()> source = SteadySeconds;
    return source;
}

}  // namespace

// The other constructors all end up here, so these checks cover them too.
CustomFixedUpdate::CustomFixedUpdate(float timeStep, Callback callback, float maxAllowedTimestep)
    : m_Callback(std::move(callback)), m_MaxAllowedTimeStep(maxAllowedTimestep) {
    if (!m_Callback) throw std::invalid_argument("CustomFixedUpdate needs a valid callback");
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (!(timeStep > 0.0f)) throw std::invalid_argument("TimeStep needs to be greater than 0");
    set_deltaTime(timeStep);
}

CustomFixedUpdate::CustomFixedUpdate(float timeStep, Callback callback)
    : CustomFixedUpdate(timeStep, std::move(callback), 0.0f) {}

CustomFixedUpdate::CustomFixedUpdate(Callback callback)
    : CustomFixedUpdate(0.01f, std::move(callback), 0.0f) {}

CustomFixedUpdate::CustomFixedUpdate(Callback callback, float fps, float maxAllowedTimestep)
    : CustomFixedUpdate(1.0f / fps, std::move(callback), maxAllowedTimestep) {}

CustomFixedUpdate::CustomFixedUpdate(Callback callback, float fps)
    : CustomFixedUpdate(std::move(callback), fps, 0.0f) {}

void CustomFixedUpdate::set_deltaTime(float step) {
    // NaN compares false everywhere: it falls to the minimum too.
    m_FixedTimeStep = step >= kMinTimeStep ? step : kMinTimeStep;
}

void CustomFixedUpdate::Update(float deltaTime) {
    // With a step of 0.02 and the timer at 0, a frame of 0.05 takes it to -0.05; three calls bring
    // it to 0.01, and that remainder delays the next call.
    m_Timer -= deltaTime;
    if (m_MaxAllowedTimeStep <= 0.0f) {
        while (m_Timer < 0.0f) {
            m_Callback(m_FixedTimeStep);
            // The step is added back only after the callback returns, so a callback that throws
            // leaves its step still due.
            m_Timer += m_FixedTimeStep;
        }
        return;
    }
    const auto& now = RealTime();
    const double deadline = now() + m_MaxAllowedTimeStep;
    // The clock is read between calls and never interrupts one, so a single slow callback can
    // overrun the budget. What is still owed stays in the timer as a negative value.
    while (m_Timer < 0.0f && now() < deadline) {
        m_Callback(m_FixedTimeStep);
        m_Timer += m_FixedTimeStep;
    }
}

void CustomFixedUpdate::Update() {
    Update(engine::Time::deltaTime());
}

void CustomFixedUpdate::set_realTimeSource(std::function<double()> source) {
    // An empty source puts the steady clock back. The source is shared by all drivers.
    RealTime() = source ? std::move(source) : std::function<double()>(SteadySeconds);
}

}  // namespace Kavro
