// A running animation: the base of single-property tweeners and of sequences. It owns the
// clock of the animation (delay, duration, loops, time scale, play state) and its callbacks;
// subclasses say what a point in time looks like.
//
// Life of a tween: made (playing, unless paused) -> waits its delay -> starts (start values
// are read now, OnStart) -> runs its loops (OnUpdate each step, OnStepComplete after each
// loop) -> completes (OnComplete) -> is killed (OnKill), at once when it kills itself on
// completion (the default). A tween whose target object is destroyed is killed without
// completing. A tween placed in a sequence is driven by that sequence and cannot be played,
// paused, completed or killed on its own.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int INFINITE_LOOPS = -1;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween so that settings chain.
    Tween& SetId(TweenId id);
    Tween& SetTarget(Object* target);
    Tween& SetEase(Ease ease, float shape = Easing::DEFAULT, float period = 0.0f);
    Tween& SetDelay(float seconds);
    // `loops` < 0 loops forever. A tween inside a sequence cannot loop forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // With `ignoreTimeScale` the tween runs on real (unscaled) frame time.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTimeScale(float scale);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnStepComplete(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);
    // A second kill notice for a registry that files the tween, kept apart from OnKill so that
    // a caller setting OnKill does not unhook the registry. Runs after OnKill.
    Tween& SetRegistryKillHook(Callback cb);

    // Control. Each does nothing on a killed tween or one inside a sequence.
    void Play();
    void Pause();
    void TogglePause();
    // Back to the start (values included) and playing; the delay runs again when asked.
    void Restart(bool includeDelay = true);
    // Jumps to the end, running the loop and completion callbacks unless told not to. A tween
    // that loops forever has no end and is left as it is.
    void Complete(bool withCallbacks = true);
    void Kill(bool complete = false);
    // Moves to `position` seconds (loops included, delay excluded), without callbacks.
    void Goto(float position, bool andPlay = false);

    bool IsActive() const { return m_Active; }
    bool IsPlaying() const { return m_Active && m_Playing; }
    bool IsComplete() const { return m_Complete; }
    bool HasStarted() const { return m_Started; }
    bool IsNested() const { return m_Parent != nullptr; }
    bool IsEndless() const { return !Finite(); }
    bool IsDelayComplete() const { return m_DelayElapsed >= m_Delay; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float Delay() const { return m_Delay; }
    int Loops() const { return m_Loops; }
    LoopType loopType() const { return m_LoopType; }
    int CompletedLoops() const;
    float timeScale() const { return m_TimeScale; }
    bool ignoreTimeScale() const { return m_IgnoreTimeScale; }
    Ease ease() const { return m_Ease; }
    const TweenId& id() const { return m_Id; }
    Object* target() const { return m_TargetAlive && *m_TargetAlive ? m_Target : nullptr; }

protected:
    Tween();

    // Reads the start values; called once, when the tween first starts.
    virtual void Startup() {}
    // Shows loop `loop` (0-based) at `time` seconds into it, in [0, duration].
    virtual void Render(int loop, double time, bool forward) = 0;
    // Called at the end of each loop that another loop follows.
    virtual void OnLoopBoundary(int /*finishedLoop*/) {}
    virtual void OnKilled() {}
    // Back to the state before the first loop began (after the start values were shown).
    virtual void OnRewind() {}

    // The eased progress of loop `loop` at `time`: yo-yo loops run backwards on odd loops.
    float EasedProgress(int loop, double time) const;
    // The eased time of loop `loop` at `time`, exact for linear eases.
    double EasedTime(int loop, double time) const;
    bool Finite() const { return m_Loops >= 0; }

    Ease m_Ease = Ease::Unset;
    float m_EaseShape = Easing::DEFAULT;
    float m_EasePeriod = 0.0f;
    float m_Duration = 0.0f;

private:
    friend class Sequence;
    friend class TweenManager;

    // Shared so that a callback may replace itself while it runs.
    using Slot = std::shared_ptr<const Callback>;
    struct Callbacks {
        Slot onStart, onUpdate, onStepComplete, onComplete, onKill, onRegistryKill;
    };
    Callbacks& callbacks();
    // Sets the position (loops included, delay excluded), rendering it and, with
    // `withCallbacks`, running the callbacks it passes. Returns false once the tween is gone.
    bool ApplyPosition(double position, bool withCallbacks);
    // Advances by `seconds` of this tween's time (the delay first).
    void Advance(double seconds);
    bool TargetLost() const { return m_TargetAlive && !*m_TargetAlive; }
    void KillNow(bool fromParent);
    void Fire(Slot Callbacks::*which);
    // Runs a callback of this tween; one that throws is logged with the tween's target and
    // the tween goes on.
    void RunCallback(const Callback& callback) const;
    void Set(Slot Callbacks::*which, Callback cb);
    int LoopAt(double position) const;

    TweenId m_Id;
    // The target and its liveness flag, shared with the object: reading the flag is all it
    // takes to know the target is gone, with no locking in the per-frame step.
    Object* m_Target = nullptr;
    std::shared_ptr<const bool> m_TargetAlive;
    std::unique_ptr<Callbacks> m_Callbacks;
    Sequence* m_Parent = nullptr;
    float m_Delay = 0.0f;
    double m_DelayElapsed = 0.0;
    double m_Position = 0.0;
    float m_TimeScale = 1.0f;
    int m_Loops = 1;
    int m_ZeroDurationLoops = 0;  // loops run so far by a zero-length endless tween
    LoopType m_LoopType = LoopType::Restart;
    bool m_Active = true;
    bool m_Playing = true;
    bool m_Started = false;
    bool m_Complete = false;
    bool m_AutoKill = true;
    bool m_IgnoreTimeScale = false;
    bool m_RenderCallbacks = true;  // whether the render in progress runs callbacks
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
