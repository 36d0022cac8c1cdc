// What counts as motion for the window's frame pacing.
#include "platform/app/FrameDemand.h"

#include <algorithm>
#include <limits>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonComponent.h"
#include "platform/app/BusySignals.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instances.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace engine {

namespace {

// From the type's own list rather than a search of the scene tree, which cost a window on the
// home screen a fifth of its main thread's time.
template <typename T, typename F>
bool AnyActive(const Scene& scene, F&& moving) {
    for (const Instances<T>* listed : Instances<T>::all())
        if (const T* t = listed->instance();
            t->gameObject() && t->gameObject()->scene() == &scene && !t->destroyPending() &&
            t->isActiveAndEnabled() && moving(*t))
            return true;
    return false;
}

}  // namespace

FrameDemand::Next FrameDemand::NextFrame(const Scene& scene, double loopSeconds) {
    const Next now{0.0, false};
    // A held pointer or finger: holding buttons and drags move with time, not with events.
    if (Input::touchCount() > 0) return now;
    for (int button = 0; button < 3; ++button)
        if (Input::GetMouseButton(button)) return now;
    if (BusySignals::Any()) return now;
    if (MainThreadDispatcher::PendingCount() > 0) return now;
    if (TweenManager::Any([](const Tween& t) { return t.IsPlaying() && !t.IsEndless(); }))
        return now;
    const double routines = scene.SecondsUntilRoutineDue();
    if (routines <= 0.0) return now;
    // Game seconds to real ones; a stopped clock turns nothing.
    const auto real = [](double seconds, bool unscaled) {
        const double scale = unscaled ? 1.0 : Time::timeScale();
        return scale > 0.0 ? seconds / scale : std::numeric_limits<double>::infinity();
    };
    double turn = std::numeric_limits<double>::infinity();
    bool loops = false;
    TweenManager::Any([&](const Tween& t) {
        if (!t.IsPlaying()) return false;
        loops = true;
        if (t.timeScale() > 0.0f && t.Duration(false) > 0.0f)
            turn = std::min(turn, real((t.Duration(false) - t.Elapsed(false)) / t.timeScale(),
                                       t.ignoreTimeScale()));
        return false;
    });
    // Whether a thing moves towards an end; one that only loops marks that loops run.
    const auto motion = [&loops](bool moving, bool looping) {
        if (!moving) return false;
        if (!looping) return true;
        loops = true;
        return false;
    };
    if (AnyActive<ParticleSystem>(scene, [&](const ParticleSystem& p) {
            return motion(p.IsAlive(), p.loop && p.isEmitting());
        }))
        return now;
    if (AnyActive<Animator>(scene,
                            [&](const Animator& a) { return motion(a.animating(), a.looping()); }))
        return now;
    if (AnyActive<SkeletonComponent>(scene, [&](const SkeletonComponent& s) {
            const auto* state = s.AnimationState();
            if (!state || motion(state->animating(), state->looping())) return state != nullptr;
            if (state->animating() && s.timeScale > 0.0f)
                turn =
                    std::min(turn, real(state->SecondsToNextTurn() / s.timeScale, s.unscaledTime));
            return false;
        }))
        return now;
    if (!loops) return {routines, false};
    return {std::min({routines, loopSeconds, turn}), true};
}

}  // namespace engine
