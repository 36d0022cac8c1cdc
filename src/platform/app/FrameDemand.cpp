// What counts as motion for the window's frame pacing.
#include "platform/app/FrameDemand.h"

#include <algorithm>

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

double FrameDemand::IdleSeconds(const Scene& scene) {
    // A held pointer or finger: holding buttons and drags move with time, not with events.
    if (Input::touchCount() > 0) return 0.0;
    for (int button = 0; button < 3; ++button)
        if (Input::GetMouseButton(button)) return 0.0;
    if (BusySignals::Any()) return 0.0;
    if (MainThreadDispatcher::PendingCount() > 0) return 0.0;
    if (TweenManager::Any([](const Tween& t) { return t.IsPlaying() && !t.IsEndless(); }))
        return 0.0;
    const double routines = scene.SecondsUntilRoutineDue();
    if (routines <= 0.0) return 0.0;
    bool loops = TweenManager::Any([](const Tween& t) { return t.IsPlaying(); });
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
        return 0.0;
    if (AnyActive<Animator>(scene,
                            [&](const Animator& a) { return motion(a.animating(), a.looping()); }))
        return 0.0;
    if (AnyActive<SkeletonComponent>(scene, [&](const SkeletonComponent& s) {
            const auto* state = s.AnimationState();
            return state && motion(state->animating(), state->looping());
        }))
        return 0.0;
    return loops ? std::min(routines, kLoopSeconds) : routines;
}

}  // namespace engine
