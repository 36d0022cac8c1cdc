// The clock of a tween: delay, loops, completion, killing, and the callbacks on the way.
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/app/Log.h"
#include "platform/core/Guard.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace {

// An endless tween handed a huge step runs at most this many loop ends in one go.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

// The auto-kill default is copied at construction, so a later change of it reaches only new
// tweens. An unset ease is looked up at each evaluation instead.
Tween::Tween() : m_AutoKill(TweenManager::defaultAutoKill()) {}

Tween::~Tween() = default;

// Allocated on first use, so a tween without callbacks holds just a null pointer, which Fire
// checks for.
Tween::Callbacks& Tween::callbacks() {
    if (!m_Callbacks) m_Callbacks = std::make_unique<Callbacks>();
    return *m_Callbacks;
}

// An empty `cb` is stored as a null slot, which unhooks the event.
void Tween::Set(Slot Callbacks::*which, Callback cb) {
    callbacks().*which = cb ? std::make_shared<const Callback>(std::move(cb)) : nullptr;
}

void Tween::Fire(Slot Callbacks::*which) {
    if (!m_Callbacks) return;
    // The local copy keeps the function and its captures alive until the call returns, even if the
    // callback replaces its own slot.
    const Slot slot = (*m_Callbacks).*which;
    if (slot) RunCallback(*slot);
}

void Tween::RunCallback(const Callback& callback) const {
    const Object* owner = target();
    if (owner)
        Guarded(owner, "a tween callback", callback);
    else
        Guarded("a tween callback", "its call", callback);
}

Tween& Tween::SetId(TweenId id) {
    m_Id = std::move(id);
    return *this;
}

// The object is borrowed, not owned. A null target also clears the flag, and TargetLost is then
// false, so such a tween is not killed for a lost target.
Tween& Tween::SetTarget(Object* target) {
    m_Target = target;
    m_TargetAlive = target ? target->aliveFlag() : nullptr;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float shape, float period) {
    m_Ease = ease;
    m_EaseShape = shape;
    m_EasePeriod = period;
    return *this;
}

// Raising the delay on a running tween makes it wait again: with 1 second already served,
// SetDelay(3) holds it for 2 more.
Tween& Tween::SetDelay(float seconds) {
    m_Delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (m_Started) {
        Log::Warning("a tween's loops cannot change once it has started");
        return *this;
    }
    if (loops < 0 && m_Parent) {
        Log::Warning("a tween inside a sequence cannot loop forever: it plays once");
        loops = 1;
    }
    // Any negative count is stored as -1 and 0 becomes 1, so a finite tween has at least one loop.
    m_Loops = loops < 0 ? INFINITE_LOOPS : std::max(1, loops);
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    m_IgnoreTimeScale = ignoreTimeScale;
    return *this;
}

// Clamped at zero so that scaling cannot run time backwards; at zero the tween stands still but
// still counts as playing.
Tween& Tween::SetTimeScale(float scale) {
    m_TimeScale = std::max(0.0f, scale);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    Set(&Callbacks::onStart, std::move(cb));
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    Set(&Callbacks::onUpdate, std::move(cb));
    return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
    Set(&Callbacks::onStepComplete, std::move(cb));
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    Set(&Callbacks::onComplete, std::move(cb));
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    Set(&Callbacks::onKill, std::move(cb));
    return *this;
}
Tween& Tween::SetRegistryKillHook(Callback cb) {
    Set(&Callbacks::onRegistryKill, std::move(cb));
    return *this;
}

void Tween::Play() {
    if (m_Active && !m_Parent) m_Playing = true;
}

void Tween::Pause() {
    if (m_Active && !m_Parent) m_Playing = false;
}

void Tween::TogglePause() {
    if (m_Active && !m_Parent) m_Playing = !m_Playing;
}

void Tween::Restart(bool includeDelay) {
    if (!m_Active || m_Parent) return;
    m_Position = 0.0;
    m_ZeroDurationLoops = 0;
    m_Complete = false;
    m_DelayElapsed = includeDelay ? 0.0 : m_Delay;
    // Before the first start there are no start values to show. Afterwards m_Started stays true,
    // so a restart reuses the values already read and does not run OnStart again.
    if (m_Started && !TargetLost()) {
        Render(0, 0.0, false);
        OnRewind();
    }
    m_Playing = true;
}

void Tween::Complete(bool withCallbacks) {
    if (!m_Active || m_Parent || !Finite()) return;
    m_DelayElapsed = m_Delay;
    ApplyPosition(Duration(true), withCallbacks);
}

void Tween::Kill(bool complete) {
    if (!m_Active) return;
    if (m_Parent) {
        Log::Warning("a tween inside a sequence is killed with its sequence, not on its own");
        return;
    }
    if (complete) Complete(true);
    // Completing may already have killed the tween through auto-kill; KillNow then returns at
    // once, so the kill callbacks run a single time.
    KillNow(false);
}

// The active flag is cleared before any hook runs, so a kill callback that calls Kill again does
// nothing. The list entry stays until the manager compacts.
void Tween::KillNow(bool /*fromParent*/) {
    if (!m_Active) return;
    m_Active = false;
    m_Playing = false;
    TweenManager::MarkDirty();
    OnKilled();
    Fire(&Callbacks::onKill);
    Fire(&Callbacks::onRegistryKill);
}

void Tween::Goto(float position, bool andPlay) {
    if (!m_Active || m_Parent) return;
    // Counts the delay as served; otherwise the next Advance would hold the tween at the new
    // position until the delay ran out.
    m_DelayElapsed = m_Delay;
    ApplyPosition(position, false);
    if (andPlay && m_Active) m_Playing = true;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return m_Duration;
    if (!Finite()) return std::numeric_limits<float>::infinity();
    return m_Duration * static_cast<float>(m_Loops);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || m_Duration <= 0.0f) return static_cast<float>(m_Position);
    // At the end LoopAt gives m_Loops, so the subtraction below would yield 0 instead of a full
    // loop. Midway it works: duration 2 at position 5 is loop 2, 1 second in.
    if (m_Complete) return m_Duration;
    return static_cast<float>(m_Position - LoopAt(m_Position) * static_cast<double>(m_Duration));
}

// A boundary belongs to the loop that follows: with duration 2, position 2 is loop 1.
int Tween::LoopAt(double position) const {
    if (m_Duration <= 0.0f) return 0;
    const int loop = static_cast<int>(std::floor(position / m_Duration));
    return Finite() ? std::min(loop, m_Loops) : loop;
}

int Tween::CompletedLoops() const {
    if (m_Complete) return m_Loops;
    if (m_Duration <= 0.0f) return m_ZeroDurationLoops;
    return LoopAt(m_Position);
}

float Tween::EasedProgress(int loop, double time) const {
    // Time is mirrored before easing, so the curve is retraced: duration 2, loop 1, time 0.5
    // becomes 1.5, a progress of 0.75.
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1) time = m_Duration - time;
    const float u = m_Duration > 0.0f ? static_cast<float>(time / m_Duration) : 1.0f;
    const Ease e = m_Ease == Ease::Unset ? TweenManager::defaultEase() : m_Ease;
    return Easing::Evaluate(e, u, m_EaseShape, m_EasePeriod);
}

double Tween::EasedTime(int loop, double time) const {
    const Ease e = m_Ease == Ease::Unset ? TweenManager::defaultEase() : m_Ease;
    // Linear eases skip the division and the narrowing to float in EasedProgress, so no precision
    // is lost.
    if (e == Ease::Linear)
        return m_LoopType == LoopType::Yoyo && loop % 2 == 1 ? m_Duration - time : time;
    return static_cast<double>(EasedProgress(loop, time)) * m_Duration;
}

void Tween::Advance(double seconds) {
    if (TargetLost()) {
        KillNow(false);
        return;
    }
    if (m_DelayElapsed < m_Delay) {
        m_DelayElapsed += seconds;
        if (m_DelayElapsed < m_Delay) return;
        // The part of the step beyond the delay goes into the animation: delay 1, 0.9 served, step
        // 0.25 leaves 0.15 seconds.
        seconds = m_DelayElapsed - m_Delay;
        m_DelayElapsed = m_Delay;
    }
    ApplyPosition(m_Position + seconds, true);
}

// Callbacks can kill the tween, so m_Active is checked again after they run, before more state is
// touched.
bool Tween::ApplyPosition(double position, bool withCallbacks) {
    if (!m_Active) return false;
    if (TargetLost()) {
        // Inside a sequence the rest of the sequence plays on; this part just stops drawing.
        if (!m_Parent) KillNow(false);
        return m_Active;
    }
    m_RenderCallbacks = withCallbacks;
    if (!m_Started) {
        m_Started = true;
        Startup();
        if (withCallbacks) {
            Fire(&Callbacks::onStart);
            if (!m_Active) return false;
        }
    }
    if (m_Duration <= 0.0f) {
        // No length: a finite tween completes at once; an endless one runs a loop per step.
        if (!Finite()) {
            Render(m_ZeroDurationLoops, 0.0, true);
            ++m_ZeroDurationLoops;
            if (withCallbacks) {
                Fire(&Callbacks::onUpdate);
                if (m_Active) Fire(&Callbacks::onStepComplete);
            }
            return m_Active;
        }
        // With no length `full` is 0, so any position counts as complete below.
        position = position > 0.0 ? 0.0 : position;
    }
    const double full = Finite() ? static_cast<double>(m_Duration) * m_Loops : 0.0;
    position = std::max(0.0, position);
    if (Finite() && m_Duration > 0.0f) position = std::min(position, full);
    const bool forward = position >= m_Position;
    const int oldLoop = LoopAt(m_Position);
    const int newLoop = LoopAt(position);
    m_Position = position;
    const bool complete = Finite() && (m_Duration <= 0.0f || position >= full);
    if (forward) {
        // The last loop of a finite tween is left out here; its end is rendered and reported in
        // the completion branch. With duration 1 and 3 loops, a step from 0.5 to 2.5 ends loops 0
        // and 1, then renders loop 2 at 0.5.
        const int lastEnded = Finite() ? std::min(newLoop, m_Loops - 1) : newLoop;
        // When the cap applies, the earliest loop ends are skipped: passing 5000 loops handles
        // 4000 to 4999.
        const int firstEnded = std::max(oldLoop, lastEnded - kMaxLoopsPerStep);
        for (int loop = firstEnded; loop < lastEnded; ++loop) {
            Render(loop, m_Duration, true);
            if (!m_Active) return false;
            OnLoopBoundary(loop);
            if (withCallbacks) {
                Fire(&Callbacks::onStepComplete);
                if (!m_Active) return false;
            }
        }
    }
    if (complete) {
        Render(m_Loops - 1, m_Duration, forward);
    } else {
        Render(newLoop, position - static_cast<double>(newLoop) * m_Duration, forward);
    }
    if (!m_Active) return false;
    if (withCallbacks) {
        Fire(&Callbacks::onUpdate);
        if (!m_Active) return false;
    }
    if (!complete) {
        m_Complete = false;
        return true;
    }
    // Applying the end position again does not repeat the completion callbacks; moving back before
    // the end clears the flag and allows them once more.
    if (m_Complete) return true;
    m_Complete = true;
    if (withCallbacks) {
        Fire(&Callbacks::onStepComplete);
        if (!m_Active) return false;
        Fire(&Callbacks::onComplete);
        if (!m_Active) return false;
    }
    // A nested tween stays active after completing, since its sequence decides when it dies.
    if (!m_Parent) {
        m_Playing = false;
        if (m_AutoKill) KillNow(false);
    }
    return m_Active;
}

}  // namespace engine
