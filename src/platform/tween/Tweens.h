// The tweening library's front door: making tweens of any property through a getter and a
// setter, sequences and delayed calls, and the global look-ups and controls by id or target.
//
// A look-up key (`TweenId`) matches a tween whose id equals it, or whose target is the object
// whose address it holds, so Kill(transform) stops everything filed under that transform.
// Only top-level tweens are found; a tween inside a sequence goes with its sequence.
#pragma once

#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/JumpTweener.h"
#include "platform/tween/PunchTweener.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTweener.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"

namespace engine {

class Tweens {
public:
    using Callback = Tween::Callback;

    // Settings back to their defaults (OutQuad, kill on completion, time scale 1) with room
    // for `capacity` tweens.
    static void Init(size_t capacity = 200);

    template <typename T>
    static ValueTweenerPtr<T> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                 float duration) {
        return Started(
            std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // Only the alpha of a colour property.
    static ValueTweenerPtr<float> ToAlpha(std::function<Color()> getter,
                                          std::function<void(Color)> setter, float endAlpha,
                                          float duration);
    template <typename T>
    static std::shared_ptr<PunchTweener<T>> Punch(std::function<T()> getter,
                                                  std::function<void(T)> setter, T direction,
                                                  float duration, int vibrato = 10,
                                                  float elasticity = 1.0f) {
        return Started(std::make_shared<PunchTweener<T>>(std::move(getter), std::move(setter),
                                                         direction, duration, vibrato, elasticity));
    }
    // `randomness` in degrees (0..180); with `fadeOut` the shake calms down to the end.
    template <typename T>
    static std::shared_ptr<ShakeTweener<T>> Shake(std::function<T()> getter,
                                                  std::function<void(T)> setter, float duration,
                                                  T strength, int vibrato = 10,
                                                  float randomness = 90.0f, bool fadeOut = true) {
        return Started(std::make_shared<ShakeTweener<T>>(std::move(getter), std::move(setter),
                                                         duration, strength, vibrato, randomness,
                                                         fadeOut));
    }
    template <typename T>
    static std::shared_ptr<JumpTweener<T>> Jump(std::function<T()> getter,
                                                std::function<void(T)> setter, T end, float power,
                                                int jumps, float duration) {
        return Started(std::make_shared<JumpTweener<T>>(std::move(getter), std::move(setter), end,
                                                        power, jumps, duration));
    }
    static SequencePtr Sequence();
    // Runs `callback` after `delay` seconds (real seconds with `ignoreTimeScale`).
    static TweenPtr DelayedCall(float delay, Callback callback, bool ignoreTimeScale = false);

    // Global controls; each returns how many tweens it reached.
    static int Kill(const TweenId& idOrTarget, bool complete = false);
    static int KillAll(bool complete = false);
    static int KillAll(bool complete, const std::vector<TweenId>& idsOrTargetsToKeep);
    static int Complete(const TweenId& idOrTarget, bool withCallbacks = true);
    static int Pause(const TweenId& idOrTarget);
    static int Play(const TweenId& idOrTarget);
    static int PauseAll();
    static int PlayAll();
    static int Restart(const TweenId& idOrTarget);

    // Whether a live tween matches; with `alsoCheckIfPlaying` it must be playing, too.
    static bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfPlaying = false);
    static std::vector<TweenPtr> TweensById(const TweenId& id, bool playingOnly = false);
    static std::vector<TweenPtr> TweensByTarget(const Object* target, bool playingOnly = false);
    static int TotalActiveTweens() { return static_cast<int>(TweenManager::ActiveCount()); }
    static int TotalPlayingTweens();

    static bool Matches(const Tween& t, const TweenId& idOrTarget);

    template <typename P>
    static std::shared_ptr<P> Started(std::shared_ptr<P> tween) {
        TweenManager::Add(tween);
        return tween;
    }

private:
    static int ForMatching(const TweenId& idOrTarget, const std::function<void(Tween&)>& fn);
};

}  // namespace engine
