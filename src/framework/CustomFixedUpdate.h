// A fixed-step callback driver: its owner calls Update once per frame with the frame time,
// and the callback runs once per step due, so that a simulation keeps its own rate whatever
// the frame rate.
//
// The timer counts down the frame time; while it is below zero the callback runs and one
// step is added back, so a frame that made the timer go negative makes at least one call.
// With a real-time budget (`MaxAllowedTimeStep` > 0) the calls of one Update stop once the
// budget is spent, and the steps left are carried to later frames.
#pragma once

#include <functional>

namespace Kavro {

class CustomFixedUpdate {
public:
    using Callback = std::function<void(float)>;

    // Throw std::invalid_argument for a missing callback or a step that is not positive.
    CustomFixedUpdate(float timeStep, Callback callback, float maxAllowedTimestep);
    CustomFixedUpdate(float timeStep, Callback callback);
    explicit CustomFixedUpdate(Callback callback);  // a step of 0.01 s
    CustomFixedUpdate(Callback callback, float fps, float maxAllowedTimestep);
    CustomFixedUpdate(Callback callback, float fps);

    float deltaTime() const { return m_FixedTimeStep; }
    void set_deltaTime(float step);
    float updateRate() const { return 1.0f / m_FixedTimeStep; }
    void set_updateRate(float rate) { set_deltaTime(1.0f / rate); }
    float MaxAllowedTimeStep() const { return m_MaxAllowedTimeStep; }
    void set_MaxAllowedTimeStep(float seconds) { m_MaxAllowedTimeStep = seconds; }
    float timer() const { return m_Timer; }

    void Update(float deltaTime);
    void Update();  // with the engine's frame time

    // The real-time clock that the budget is measured on (seconds); tests replace it.
    static void set_realTimeSource(std::function<double()> source);

    static constexpr float kMinTimeStep = 0.000001f;

private:
    float m_FixedTimeStep = 0.01f;
    float m_Timer = 0.0f;
    Callback m_Callback;
    float m_MaxAllowedTimeStep = 0.0f;
};

}  // namespace Kavro
