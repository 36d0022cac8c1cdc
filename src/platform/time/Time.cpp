// Advancing the engine clock.
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

// Only s_Realtime takes the full delta. A 1 s frame with a 1/3 s maximum and scale 2 adds 1 s
// there, 1/3 to unscaled time and 2/3 to s_Time.
void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(0.0f, unscaledDelta);
    s_Realtime += unscaledDelta;
    unscaledDelta = std::min(unscaledDelta, s_MaximumDeltaTime);
    s_UnscaledDeltaTime = unscaledDelta;
    s_DeltaTime = unscaledDelta * s_TimeScale;
    s_UnscaledTime += unscaledDelta;
    s_Time += s_DeltaTime;
    ++s_FrameCount;
}

int Time::FixedStepsDue() {
    if (s_FixedDeltaTime <= 0.0f) return 0;
    // The small tolerance keeps rounding from delaying a due step. Being 0.05 s behind at 0.02 s a
    // step gives 2; the rest waits until FixedStep has caught up.
    const double due = (s_Time - s_FixedTime) / s_FixedDeltaTime + 1e-7;
    return due >= 1.0 ? static_cast<int>(due) : 0;
}

void Time::FixedStep() {
    s_FixedTime += s_FixedDeltaTime;
}

void Time::Reset() {
    s_DeltaTime = s_UnscaledDeltaTime = 0.0f;
    s_TimeScale = 1.0f;
    s_Time = s_UnscaledTime = s_Realtime = s_FixedTime = 0.0;
    s_FrameCount = 0;
    s_FixedDeltaTime = 0.02f;
    s_MaximumDeltaTime = 1.0f / 3.0f;
    s_FramesReproducible = true;
}

}  // namespace engine
