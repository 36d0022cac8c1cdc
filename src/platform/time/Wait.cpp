// Readiness of routine waits against the engine clock.
#include "platform/time/Wait.h"

#include <algorithm>
#include <limits>

#include "platform/time/Time.h"

namespace engine {

namespace {
// Frame times are floats summed in double; a wait counts as done within this much of its
// length so that 60 frames of 1/60 s end a one-second wait on the 60th frame, not the 61st.
constexpr double kTimeSlack = 1e-5;
}  // namespace

Wait Wait::Until(std::function<bool()> pred) {
    Wait w(Kind::Until);
    w.m_Pred = std::move(pred);
    return w;
}

Wait Wait::While(std::function<bool()> pred) {
    return Until([p = std::move(pred)] { return !p(); });
}

void Wait::Arm(RoutinePhase phase) {
    m_Frame = Time::frameCount();
    m_ArmedIn = phase;
    if (m_Kind == Kind::Seconds) m_Start = Time::timeAsDouble();
    if (m_Kind == Kind::SecondsRealtime) m_Start = Time::realtimeSinceStartupAsDouble();
}

bool Wait::Ready(RoutinePhase phase) const {
    const bool laterFrame = Time::frameCount() > m_Frame;
    switch (m_Kind) {
        case Kind::None:
            return true;
        case Kind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame &&
                   (laterFrame || m_ArmedIn == RoutinePhase::Update);
        case Kind::NextFrame:
            return phase == RoutinePhase::Update && laterFrame;
        case Kind::Seconds:
            return phase == RoutinePhase::Update && laterFrame &&
                   Time::timeAsDouble() - m_Start + kTimeSlack >= m_Seconds;
        case Kind::SecondsRealtime:
            return phase == RoutinePhase::Update && laterFrame &&
                   Time::realtimeSinceStartupAsDouble() - m_Start + kTimeSlack >= m_Seconds;
        case Kind::Until:
            return phase == RoutinePhase::Update && laterFrame && (!m_Pred || m_Pred());
    }
    return true;
}

double Wait::SecondsUntilReady() const {
    switch (m_Kind) {
        case Kind::Seconds: {
            const double left = m_Seconds - (Time::timeAsDouble() - m_Start) - kTimeSlack;
            if (left <= 0.0) return 0.0;
            if (Time::timeScale() <= 0.0f) return std::numeric_limits<double>::infinity();
            return left / Time::timeScale();
        }
        case Kind::SecondsRealtime:
            return std::max(
                0.0, m_Seconds - (Time::realtimeSinceStartupAsDouble() - m_Start) - kTimeSlack);
        case Kind::Until:
            return m_Pred ? kConditionSeconds : 0.0;
        default:
            return 0.0;
    }
}

}  // namespace engine
