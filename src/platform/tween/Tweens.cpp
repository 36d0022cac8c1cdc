// Factories and global controls of the tweening library.
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace engine {

void Tweens::Init(size_t capacity) {
    TweenManager::ResetDefaults();
    TweenManager::Reserve(capacity);
}

ValueTweenerPtr<float> Tweens::ToAlpha(std::function<Color()> getter,
                                       std::function<void(Color)> setter, float endAlpha,
                                       float duration) {
    auto read = [getter] { return getter().a; };
    // The colour is read again at each write, so changes made to red, green or blue while the
    // tween runs are kept.
    auto write = [getter, setter](float a) { setter(getter().WithAlpha(a)); };
    return To<float>(read, write, endAlpha, duration);
}

SequencePtr Tweens::Sequence() {
    return Started(std::make_shared<engine::Sequence>());
}

TweenPtr Tweens::DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
    // A zero-length step whose delay is the wait.
    auto seq = std::make_shared<engine::Sequence>();
    // The sequence is left empty, so completion comes as soon as the delay has passed, and
    // OnComplete is what runs the callback.
    seq->SetDelay(delay).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    return Started(seq);
}

bool Tweens::Matches(const Tween& t, const TweenId& idOrTarget) {
    // An empty key would otherwise equal any empty id and reach tweens nobody asked for.
    if (idOrTarget.empty()) return false;
    if (t.id() == idOrTarget) return true;
    const Object* target = t.target();
    // The comparison uses the address of the Object base. A key built from a pointer to another
    // base of the same object may hold a different address and would not match.
    return target && TweenId(static_cast<const void*>(target)) == idOrTarget;
}

// Shared by the keyed controls. The count covers each match, whether or not `fn` changes it:
// pausing a tween that is already paused still counts.
int Tweens::ForMatching(const TweenId& idOrTarget, const std::function<void(Tween&)>& fn) {
    int n = 0;
    TweenManager::ForEach([&](Tween& t) {
        if (!Matches(t, idOrTarget)) return;
        ++n;
        fn(t);
    });
    return n;
}

int Tweens::Kill(const TweenId& idOrTarget, bool complete) {
    return ForMatching(idOrTarget, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    int n = 0;
    TweenManager::ForEach([&](Tween& t) {
        ++n;
        t.Kill(complete);
    });
    return n;
}

// A tween matching at least one key in the list, by id or by target, is left alone and not
// counted. An empty list, or one holding only empty keys, keeps nothing.
int Tweens::KillAll(bool complete, const std::vector<TweenId>& idsOrTargetsToKeep) {
    int n = 0;
    TweenManager::ForEach([&](Tween& t) {
        // The return leaves the lambda for this tween only; the walk goes on with the next one.
        for (const auto& keep : idsOrTargetsToKeep)
            if (Matches(t, keep)) return;
        ++n;
        t.Kill(complete);
    });
    return n;
}

int Tweens::Complete(const TweenId& idOrTarget, bool withCallbacks) {
    return ForMatching(idOrTarget, [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

int Tweens::Pause(const TweenId& idOrTarget) {
    return ForMatching(idOrTarget, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const TweenId& idOrTarget) {
    return ForMatching(idOrTarget, [](Tween& t) { t.Play(); });
}

int Tweens::Restart(const TweenId& idOrTarget) {
    return ForMatching(idOrTarget, [](Tween& t) { t.Restart(); });
}

// The result is the number of tweens visited, including those that were paused before.
int Tweens::PauseAll() {
    int n = 0;
    TweenManager::ForEach([&](Tween& t) {
        ++n;
        t.Pause();
    });
    return n;
}

int Tweens::PlayAll() {
    int n = 0;
    TweenManager::ForEach([&](Tween& t) {
        ++n;
        t.Play();
    });
    return n;
}

// Goes through Any rather than ForEach because callers may ask every frame and Any allocates
// nothing.
bool Tweens::IsTweening(const TweenId& idOrTarget, bool alsoCheckIfPlaying) {
    return TweenManager::Any([&](const Tween& t) {
        return Matches(t, idOrTarget) && (!alsoCheckIfPlaying || t.IsPlaying());
    });
}

std::vector<TweenPtr> Tweens::TweensById(const TweenId& id, bool playingOnly) {
    std::vector<TweenPtr> out;
    TweenManager::ForEach([&](Tween& t) {
        // Compares ids only. Unlike Matches, a key holding an object's address does not find
        // tweens through their target here.
        if (!id.empty() && t.id() == id && (!playingOnly || t.IsPlaying()))
            out.push_back(t.shared_from_this());
    });
    return out;
}

// The returned pointers share ownership, so the tweens stay valid for the caller even after the
// manager drops them. A null target gives an empty list, not the tweens without a target.
std::vector<TweenPtr> Tweens::TweensByTarget(const Object* target, bool playingOnly) {
    std::vector<TweenPtr> out;
    TweenManager::ForEach([&](Tween& t) {
        if (target && t.target() == target && (!playingOnly || t.IsPlaying()))
            out.push_back(t.shared_from_this());
    });
    return out;
}

int Tweens::TotalPlayingTweens() {
    int n = 0;
    // The predicate counts as a side effect and answers false each time, so no tween ends the walk
    // early; the result of Any is ignored.
    TweenManager::Any([&](const Tween& t) {
        n += t.IsPlaying();
        return false;
    });
    return n;
}

}  // namespace engine
