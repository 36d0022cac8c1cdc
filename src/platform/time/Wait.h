// What a routine waits for: seconds (scaled or real), the next frame, the end of the frame, or
// a condition. A value type, so any class can offer `operator Wait()` to be awaitable.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

enum class RoutinePhase { Update, EndOfFrame };

class Wait {
public:
    enum class Kind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    static Wait Seconds(double s) { return Wait(Kind::Seconds, s); }
    static Wait SecondsRealtime(double s) { return Wait(Kind::SecondsRealtime, s); }
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    // Resumes on the first frame after the wait at which `pred` is true.
    static Wait Until(std::function<bool()> pred);
    static Wait While(std::function<bool()> pred);

    Kind kind() const { return m_Kind; }
    double seconds() const { return m_Seconds; }

    // Called when the routine suspends on this wait: remembers the frame and the clock.
    void Arm(RoutinePhase phase);
    // Whether a routine suspended on this wait may resume in `phase` of the current frame.
    bool Ready(RoutinePhase phase) const;
    // Real seconds from now until the wait can be over: 0 for the next frame, infinity for
    // game-time waits while game time stands still, and kConditionSeconds for a condition,
    // which nothing announces: a window at rest looks at it that often.
    double SecondsUntilReady() const;
    static constexpr double kConditionSeconds = 1.0 / 30.0;

    Wait() = default;

private:
    explicit Wait(Kind k, double s = 0.0) : m_Kind(k), m_Seconds(s) {}
    Kind m_Kind = Kind::None;
    double m_Seconds = 0.0;
    double m_Start = 0.0;
    int64_t m_Frame = 0;
    RoutinePhase m_ArmedIn = RoutinePhase::Update;
    std::function<bool()> m_Pred;
};

}  // namespace engine
