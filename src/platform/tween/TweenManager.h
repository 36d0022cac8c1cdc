// The list of running tweens and the step that advances them, once per frame, from the
// scene's frame (Scene::RunFrame calls Update right after the behaviours' Update step, so a
// tween started in an Update moves in that same frame). Tweens made while the list is being
// walked join it after the walk and move from the next frame on.
#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    // Advances every playing tween by the frame time: scaled, or real for tweens that
    // ignore the time scale. Allocates nothing in the steady state.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Starts driving a new tween (the factories in Tweens and TransformTweens call this).
    static void Add(TweenPtr tween);
    // Forgets every tween without running any callback: the scene is going away.
    static void Clear();
    // Calls `fn` for every running top-level tween (tweens inside sequences are not listed).
    static void ForEach(const std::function<void(Tween&)>& fn);
    // Whether `pred` holds for a running top-level tween; a read-only walk that allocates
    // nothing, for questions asked every frame.
    static bool Any(const std::function<bool(const Tween&)>& pred);
    static size_t ActiveCount();
    static void Reserve(size_t capacity);

    static Ease defaultEase() { return s_DefaultEase; }
    static void set_defaultEase(Ease e) { s_DefaultEase = e == Ease::Unset ? Ease::OutQuad : e; }
    static bool defaultAutoKill() { return s_DefaultAutoKill; }
    static void set_defaultAutoKill(bool v) { s_DefaultAutoKill = v; }
    // Multiplies the time of every tween.
    static float timeScale() { return s_TimeScale; }
    static void set_timeScale(float v) { s_TimeScale = v < 0.0f ? 0.0f : v; }
    // Defaults back to their initial values: OutQuad ease, kill on completion, time scale 1.
    static void ResetDefaults();

private:
    static void Compact();
    // A tween left the list's care (killed, or placed in a sequence): compact after the walk.
    static void MarkDirty() { s_Dirty = true; }
    friend class Tween;
    friend class Sequence;

    static inline std::vector<TweenPtr> s_Tweens;
    static inline std::vector<TweenPtr> s_Pending;
    static inline bool s_Updating = false;
    static inline bool s_ClearRequested = false;
    static inline bool s_Dirty = false;
    static inline Ease s_DefaultEase = Ease::OutQuad;
    static inline bool s_DefaultAutoKill = true;
    static inline float s_TimeScale = 1.0f;
};

}  // namespace engine
