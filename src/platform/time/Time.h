// The engine clock: scaled and unscaled frame time, the frame counter and the fixed step.
// Only the frame loop advances it; tests drive it through the same calls.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return s_DeltaTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float timeScale() { return s_TimeScale; }
    static void set_timeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }
    static float time() { return static_cast<float>(s_Time); }
    static double timeAsDouble() { return s_Time; }
    static float unscaledTime() { return static_cast<float>(s_UnscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s_Realtime); }
    static double realtimeSinceStartupAsDouble() { return s_Realtime; }
    static int64_t frameCount() { return s_FrameCount; }
    static float fixedDeltaTime() { return s_FixedDeltaTime; }
    static void set_fixedDeltaTime(float step) { s_FixedDeltaTime = step > 0.0f ? step : 0.02f; }
    static float fixedTime() { return static_cast<float>(s_FixedTime); }
    static float maximumDeltaTime() { return s_MaximumDeltaTime; }
    static void set_maximumDeltaTime(float v) { s_MaximumDeltaTime = v; }

    // Whether each frame must follow from its inputs alone (headless runs, recordings,
    // replays, tests): work done beside the frames is then taken in at a fixed frame. A window
    // played by hand turns it off, and takes such work in as soon as it is done.
    static bool framesReproducible() { return s_FramesReproducible; }
    static void set_framesReproducible(bool on) { s_FramesReproducible = on; }

    // Starts a frame that lasted `unscaledDelta` seconds of real time.
    static void BeginFrame(float unscaledDelta);
    // Number of fixed steps due this frame; the loop runs them, each through FixedStep().
    static int FixedStepsDue();
    static void FixedStep();
    // Back to the state at process start (tests).
    static void Reset();

private:
    static inline float s_DeltaTime = 0.0f;
    static inline float s_UnscaledDeltaTime = 0.0f;
    static inline float s_TimeScale = 1.0f;
    static inline double s_Time = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline double s_Realtime = 0.0;
    static inline int64_t s_FrameCount = 0;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline double s_FixedTime = 0.0;
    static inline float s_MaximumDeltaTime = 1.0f / 3.0f;
    static inline bool s_FramesReproducible = true;
};

}  // namespace engine
