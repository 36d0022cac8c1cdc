// Shared wait objects for timed sequences, made once and reused, so that a sequence that
// waits in a loop builds nothing new each time.
//
// Each `co_await` copies the shared wait and times its own copy, so one object serves any
// number of sequences at once.
#pragma once

#include <functional>
#include <unordered_map>

#include "platform/time/Routine.h"
#include "platform/time/Wait.h"

namespace Kavro {

class WaitFor {
public:
    static const engine::Wait& EndOfFrame();
    // Routines resume after the frame's physics steps, so the next frame is the nearest point
    // after the next physics step.
    static const engine::Wait& FixedUpdate();
    // The wait for exactly `seconds` (keyed by the float value) of scaled game time.
    static const engine::Wait& Seconds(float seconds);
    // A sequence that waits `seconds` once and then calls `callback`; start it on a behaviour.
    static engine::Routine Seconds(float seconds, std::function<void()> callback);

    static size_t cachedIntervals() { return TimeInterval().size(); }

private:
    static std::unordered_map<float, engine::Wait>& TimeInterval();
};

}  // namespace Kavro
