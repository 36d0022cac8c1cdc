// The tween registry: filing, pruning, killing, pausing, and the shortcuts that build tweens.
#include "anim/TweenControl.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Log.h"
#include "platform/core/Scene.h"

namespace Kavro {

using engine::RotateMode;
using engine::TransformTweens;
using engine::Tweens;

// The control is created on first use. The result is null when no scene is active, because Init
// logs an error and leaves s_Instance unset, so callers during startup have to check it.
TweenControl* TweenControl::GetInstance() {
    if (!s_Instance) Init();
    return s_Instance.get();
}

void TweenControl::Init() {
    if (s_Instance) return;
    if (!engine::Scene::Active()) {
        engine::Log::Error("TweenControl needs a loaded scene");
        return;
    }
    GameObject* go = GameObject::Create("Tween Control");
    s_Instance = go->AddComponent<TweenControl>();
    // The registry object outlives scene changes, so tweens filed in one scene can still be found
    // and killed by transform after the next scene loads.
    engine::DontDestroyOnLoad(go);
    Tweens::Init();
}

// The first component to wake becomes the instance. One that wakes while another holds the place
// leaves it alone, so the filed lists stay with a single registry.
void TweenControl::Awake() {
    if (!s_Instance) s_Instance = this;
}

// ---- registry ---------------------------------------------------------------------------

void TweenControl::AddTweener(Transform* transform, TweenerPtr tweener) {
    // The transform serves as a map key, and the first tween filed for it creates its list. No
    // kill hook is attached here: File does that before it calls this method, so a tweener added
    // directly does not prune its own list.
    tweenerDic[transform].push_back(std::move(tweener));
}

void TweenControl::AddTween(Transform* transform, TweenPtr tween) {
    tweenDic[transform].push_back(std::move(tween));
}

// Sequences share tweenDic with plain tweens and delay calls, so KillTween, PauseTween and
// SetTimeScaleTrans act on them too.
void TweenControl::AddSequence(Transform* transform, engine::SequencePtr sequence) {
    tweenDic[transform].push_back(std::move(sequence));
}

// Hands out a copy of the list, so the caller may kill tweens while walking it even though the
// hooks prune the original. An unknown transform gives an empty list and gains no entry in the
// map.
TweenControl::TweenerList TweenControl::GetTweener(Transform* transform) const {
    const auto it = tweenerDic.find(transform);
    return it == tweenerDic.end() ? TweenerList{} : it->second;
}

TweenControl::TweenList TweenControl::GetTween(Transform* transform) const {
    const auto it = tweenDic.find(transform);
    return it == tweenDic.end() ? TweenList{} : it->second;
}

namespace {

// Kills a copy of the list: each kill prunes the list it came from.
template <typename List>
void KillEach(List list, bool complete) {
    // A nested tween is run by the sequence that holds it, so it is skipped here and ends with
    // that sequence.
    for (auto& t : list)
        if (t && !t->IsNested()) t->Kill(complete);
}

// Walks the live list without copying it, so `fn` must not add, kill or prune entries of that
// list. Killing goes through KillEach, which works on a copy.
template <typename List, typename Fn>
void ForEachListed(const List& list, Fn fn) {
    for (const auto& t : list)
        if (t && !t->IsNested()) fn(*t);
}

}  // namespace

// Kills the listed tweeners, then whatever else the library holds under this transform. That
// second step also reaches delay calls, since DelayCall makes the transform their target. Nothing
// happens when the transform has no entry in tweenerDic, but an entry whose list has been pruned
// to empty still counts.
void TweenControl::KillTweener(Transform* transform, bool complete) {
    const auto it = tweenerDic.find(transform);
    if (it == tweenerDic.end()) return;
    // The scope opens before the first kill because completing a tween can run its callback, and
    // the callbacks of Flip and RotateLoop file a new round unless m_Killing is above zero.
    KillScope scope(*this);
    KillEach(it->second, complete);
    Tweens::Kill(transform, complete);
    // Erased by key, not through `it`: hooks and completion callbacks run during the kills and may
    // have changed the map, which could leave the iterator dangling.
    tweenerDic.erase(transform);
}

// The same steps as KillTweener, for the lists in tweenDic: plain tweens, sequences and delay
// calls.
void TweenControl::KillTween(Transform* transform, bool complete) {
    const auto it = tweenDic.find(transform);
    if (it == tweenDic.end()) return;
    KillScope scope(*this);
    KillEach(it->second, complete);
    Tweens::Kill(transform, complete);
    tweenDic.erase(transform);
}

// Works on the whole tweenDic list of the transform, so plain tweens and sequences filed there end
// along with the delay calls. Unlike KillTween, it kills nothing outside that list and keeps the
// map entry; the hooks remove the dead tweens from it.
void TweenControl::KillDelayCall(Transform* transform, bool complete) {
    const auto it = tweenDic.find(transform);
    if (it == tweenDic.end()) return;
    KillScope scope(*this);
    KillEach(it->second, complete);
}

// Ends all the listed tweeners of the transform, whatever they animate. It differs from
// KillTweener in leaving out the library-wide kill by transform and in keeping the map entry.
void TweenControl::KillFadeAnfa(Transform* transform, bool complete) {
    const auto it = tweenerDic.find(transform);
    if (it == tweenerDic.end()) return;
    KillScope scope(*this);
    KillEach(it->second, complete);
}

void TweenControl::KillSequence(Transform* transform) {
    if (!tweenerDic.contains(transform)) return;
    KillScope scope(*this);
    for (const auto& t : Tweens::TweensByTarget(transform)) t->Kill();
    tweenDic.erase(transform);
}

void TweenControl::KillAllTweenTrans(Transform* transform, bool complete) {
    KillTween(transform, complete);
    KillTweener(transform, complete);
    // KillTween has already erased the old tweenDic entry, so this call finds work only when a
    // callback run by the two kills above has filed something new for the transform.
    KillDelayCall(transform, complete);
}

// Goes through the library, so it also ends tweens that were never filed here. The lists are
// cleared afterwards, since kill hooks may still look them up while the tweens end.
void TweenControl::KillAll(bool complete) {
    KillScope scope(*this);
    Tweens::KillAll(complete);
    ClearDic();
}

void TweenControl::KillAll(const std::vector<engine::TweenId>& listIdExclude, Callback onComplete) {
    {
        // The inner block closes the scope before onComplete runs, so a callback that starts a
        // looping flip or rotation gets one that can renew itself.
        KillScope scope(*this);
        Tweens::KillAll(false, listIdExclude);
        ClearDic();
    }
    if (onComplete) onComplete();
}

// Pauses through the library and not through the lists, so tweens unknown to this registry stop as
// well. PauseTween and PauseTweener are the calls limited to one transform.
void TweenControl::PauseAll() {
    Tweens::PauseAll();
}

void TweenControl::PlayAll() {
    Tweens::PlayAll();
}

void TweenControl::PauseTween(Transform* transform) {
    if (const auto it = tweenDic.find(transform); it != tweenDic.end())
        ForEachListed(it->second, [](engine::Tween& t) { t.Pause(); });
}

void TweenControl::PlayTween(Transform* transform) {
    if (const auto it = tweenDic.find(transform); it != tweenDic.end())
        ForEachListed(it->second, [](engine::Tween& t) { t.Play(); });
}

void TweenControl::PauseTweener(Transform* transform) {
    if (const auto it = tweenerDic.find(transform); it != tweenerDic.end())
        ForEachListed(it->second, [](engine::Tween& t) { t.Pause(); });
}

// Resumes the listed tweeners and, when a callback is given, sets it on each of them and not on
// the group: with three listed tweeners it can run three times. It is passed on without a move
// because the next tweener needs it too.
void TweenControl::PlayTweener(Transform* transform, Callback onComplete) {
    if (const auto it = tweenerDic.find(transform); it != tweenerDic.end())
        ForEachListed(it->second, [&](engine::Tween& t) {
            t.Play();
            if (onComplete) t.OnComplete(onComplete);
        });
}

// Changes the tweens listed at the time of the call, in both maps. A later round of Flip or
// RotateLoop is a new tween and does not take this value over.
void TweenControl::SetTimeScaleTrans(Transform* transform, float value) {
    if (const auto it = tweenDic.find(transform); it != tweenDic.end())
        ForEachListed(it->second, [value](engine::Tween& t) { t.SetTimeScale(value); });
    if (const auto it = tweenerDic.find(transform); it != tweenerDic.end())
        ForEachListed(it->second, [value](engine::Tween& t) { t.SetTimeScale(value); });
}

// Forgets the lists without killing anything. A hook that fires afterwards finds no entry for its
// transform and does nothing.
void TweenControl::ClearDic() {
    tweenerDic.clear();
    tweenDic.clear();
}

// Run by the hook that File attaches. It drops all dead or null tweeners of the transform, not
// just the one that triggered it, and leaves the key in place even when the list becomes empty.
void TweenControl::PruneTweeners(Transform* transform) {
    if (const auto it = tweenerDic.find(transform); it != tweenerDic.end())
        std::erase_if(it->second, [](const TweenerPtr& t) { return !t || !t->IsActive(); });
}

void TweenControl::PruneTweens(Transform* transform) {
    if (const auto it = tweenDic.find(transform); it != tweenDic.end())
        std::erase_if(it->second, [](const TweenPtr& t) { return !t || !t->IsActive(); });
}

// The common last step of the shortcuts that return a TweenerPtr: it sets ease, callback, delay
// and target, attaches the prune hook and files the tween. `tweener` must not be null. An ease
// outside the known range becomes Unset through ToLibraryEase.
TweenControl::TweenerPtr TweenControl::File(Transform* transform, engine::Object* target,
                                            TweenerPtr tweener, Callback onComplete, EaseType ease,
                                            float delay) {
    tweener->SetEase(ToLibraryEase(ease));
    tweener->OnComplete(std::move(onComplete));
    tweener->SetDelay(delay);
    tweener->SetTarget(target);
    // When something other than the transform is the target, the transform becomes the id, so that
    // a kill by transform can still find the tween. An id that is already set is kept.
    if (target != transform && tweener->id().empty()) tweener->SetId(transform);
    // The hook holds a Ref to the control and checks it, as the tween may outlive the control. The
    // raw transform pointer is used just as a map key and is not dereferenced, so it does no harm
    // if the transform has been destroyed by then.
    tweener->SetRegistryKillHook([self = engine::Ref<TweenControl>(this), transform] {
        if (TweenControl* c = self.get()) c->PruneTweeners(transform);
    });
    AddTweener(transform, tweener);
    return tweener;
}

// Attaches the prune hook and files the tween, but sets no target, ease or callback. The caller
// sets the target first, as DelayCall does, or a kill by transform reaches the tween through the
// list alone.
TweenControl::TweenPtr TweenControl::FileTween(Transform* transform, TweenPtr tween) {
    tween->SetRegistryKillHook([self = engine::Ref<TweenControl>(this), transform] {
        if (TweenControl* c = self.get()) c->PruneTweens(transform);
    });
    AddTween(transform, tween);
    return tween;
}

// ---- shortcuts ----------------------------------------------------------------------------

TweenControl::TweenPtr TweenControl::DelayCall(Transform* transform, float delay, Callback action,
                                               Callback onComplete, bool ignoreTimeScale) {
    // Both callbacks run inside the one delayed call, `action` first, and either may be empty.
    // Killing the call before the delay is over without completing it therefore drops both.
    auto call = Tweens::DelayedCall(
        delay,
        [action = std::move(action), onComplete = std::move(onComplete)] {
            if (action) action();
            if (onComplete) onComplete();
        },
        ignoreTimeScale);
    call->SetTarget(transform);
    return FileTween(transform, call);
}

TweenControl::TweenerPtr TweenControl::ScaleFromZero(GameObject* object, float time,
                                                     Callback onComplete, EaseType ease,
                                                     float delay) {
    return ScaleFromZero(object, Vector3::one(), time, std::move(onComplete), ease, delay);
}

TweenControl::TweenerPtr TweenControl::ScaleFromZero(GameObject* object, Vector3 scaleTo,
                                                     float time, Callback onComplete, EaseType ease,
                                                     float delay) {
    Transform* t = object->transform();
    // The scale is zeroed before the object is switched on, so it does not flash at its old size.
    // With a delay, the object is active but has zero scale until the growth starts.
    t->set_localScale(Vector3::zero());
    object->SetActive(true);
    return File(t, t, TransformTweens::Scale(t, scaleTo, time), std::move(onComplete), ease, delay);
}

// Resets the scale to one before shrinking, whatever it was. The object stays active at zero scale
// afterwards, so a caller that wants it switched off does so in onComplete.
TweenControl::TweenerPtr TweenControl::ScaleFromOne(GameObject* object, float time,
                                                    Callback onComplete, EaseType ease,
                                                    float delay) {
    Transform* t = object->transform();
    t->set_localScale(Vector3::one());
    return File(t, t, TransformTweens::Scale(t, Vector3::zero(), time), std::move(onComplete), ease,
                delay);
}

TweenControl::TweenerPtr TweenControl::Scale(Transform* transform, Vector3 scale, float time,
                                             Callback onComplete, EaseType ease, float delay) {
    return File(transform, transform, TransformTweens::Scale(transform, scale, time),
                std::move(onComplete), ease, delay);
}

TweenControl::TweenerPtr TweenControl::Move(Transform* transform, Vector3 position, float time,
                                            Callback onComplete, EaseType ease, float delay) {
    return File(transform, transform, TransformTweens::Move(transform, position, time),
                std::move(onComplete), ease, delay);
}

TweenControl::TweenerPtr TweenControl::MoveLocal(Transform* transform, Vector3 position, float time,
                                                 Callback onComplete, EaseType ease, float delay) {
    return File(transform, transform, TransformTweens::LocalMove(transform, position, time),
                std::move(onComplete), ease, delay);
}

TweenControl::TweenerPtr TweenControl::Jump(Transform* transform, Vector3 end, float jumpPower,
                                            int numJump, float time, bool snapping,
                                            Callback onComplete, EaseType ease, float delay) {
    return File(transform, transform,
                TransformTweens::Jump(transform, end, jumpPower, numJump, time, snapping),
                std::move(onComplete), ease, delay);
}

// Builds the shake for the chosen property and files it on the object's transform. A shakeType
// outside the three cases returns null, files nothing and drops onComplete, so callers that use
// the result should check it.
TweenControl::TweenerPtr TweenControl::Shake(GameObject* object, float time, Vector3 strength,
                                             int vibrato, ShakeType shakeType, float randomness,
                                             bool snapping, bool fadeOut, Callback onComplete,
                                             EaseType ease, float delay) {
    Transform* t = object->transform();
    TweenerPtr shake;
    switch (shakeType) {
        case ShakeType::ShakeTypePosition:
            shake = TransformTweens::ShakePosition(t, time, strength, vibrato, randomness, snapping,
                                                   fadeOut);
            break;
        case ShakeType::ShakeTypeRotate:
            shake = TransformTweens::ShakeRotation(t, time, strength, vibrato, randomness, fadeOut);
            // The position shake takes snapping as an argument, while the rotation and scale
            // shakes have it set on the finished tween.
            shake->SetSnapping(snapping);
            break;
        case ShakeType::ShakeTypeScale:
            shake = TransformTweens::ShakeScale(t, time, strength, vibrato, randomness, fadeOut);
            shake->SetSnapping(snapping);
            break;
        default:
            return nullptr;
    }
    return File(t, t, shake, std::move(onComplete), ease, delay);
}

// Spreads one strength evenly over the axes: 0.5 becomes (0.5, 0.5, 0.5).
TweenControl::TweenerPtr TweenControl::Shake(GameObject* object, float time, float strength,
                                             int vibrato, ShakeType shakeType, float randomness,
                                             bool snapping, bool fadeOut, Callback onComplete,
                                             EaseType ease, float delay) {
    return Shake(object, time, Vector3(strength, strength, strength), vibrato, shakeType,
                 randomness, snapping, fadeOut, std::move(onComplete), ease, delay);
}

namespace {

bool AxisVector(NameAxis axis, engine::Vector3& out) {
    switch (axis) {
        case NameAxis::numX:
            out = engine::Vector3::right();
            return true;
        case NameAxis::numY:
            out = engine::Vector3::up();
            return true;
        case NameAxis::numZ:
            out = engine::Vector3::forward();
            return true;
    }
    // Reached when an integer outside 0 to 2 was cast to NameAxis. `out` is then unchanged, and
    // Flip returns null.
    return false;
}

}  // namespace

// Turns the object by whole or partial turns around one axis: 1.5 turns make 540 degrees, and a
// negative count turns the other way. When looping, the returned tween is just the first round, so
// stop the loop through the transform and not through that pointer.
TweenControl::TweenerPtr TweenControl::Flip(GameObject* object, NameAxis axis, float turns,
                                            float time, bool loop, Callback onComplete,
                                            EaseType ease, float delay) {
    Vector3 unit;
    if (!object || !AxisVector(axis, unit)) return nullptr;
    Transform* t = object->transform();
    const Vector3 turn = unit * (turns * 360.0f);
    if (!loop) {
        // The end angle is absolute, the current angles plus the turn. From 30 degrees, two turns
        // aim at 750, and FastBeyond360 is needed for the tween to travel the full 720 instead of
        // a shortened way.
        auto flip = TransformTweens::LocalRotate(t, t->localEulerAngles() + turn, time,
                                                 RotateMode::FastBeyond360);
        return File(t, t, flip, std::move(onComplete), ease, delay);
    }
    // A looping round adds its turn to the rotation the object has, so the next round goes on from
    // where the last one ended.
    auto flip = TransformTweens::LocalRotate(t, turn, time, RotateMode::LocalAxisAdd);
    auto again = [self = engine::Ref<TweenControl>(this), obj = engine::Ref<GameObject>(object),
                  axis, turns, time, onComplete, ease, delay] {
        TweenControl* c = self.get();
        // Stops the renewal when the control or the object is gone, or while a kill is under way;
        // otherwise killing with completion would start the very loop it is meant to end. The
        // delay is passed along too, so with time 2 and delay 0.5 a round takes 2.5 seconds.
        if (c && obj && c->m_Killing == 0)
            c->Flip(obj.get(), axis, turns, time, true, onComplete, ease, delay);
    };
    return File(t, t, flip, again, ease, delay);
}

TweenControl::TweenerPtr TweenControl::HightLight(GameObject* object, Vector3 scaleBegin,
                                                  Vector3 scaleEnd, float timePerScale,
                                                  bool hasTime, float timeHightLight,
                                                  Vector3 scaleAfter, Callback callback) {
    Transform* t = object->transform();
    t->set_localScale(scaleBegin);
    auto pulse = TransformTweens::Scale(t, scaleEnd, timePerScale);
    pulse->SetLoops(engine::Tween::INFINITE_LOOPS, engine::LoopType::Restart);
    File(t, t, pulse, nullptr, EaseType::Unset, 0.0f);
    if (hasTime) {
        // Counts the whole passes that fit: 2.0 seconds at 0.5 per pass give 4, and 1.9 seconds
        // give 3 because the remainder is cut off. A pass time of zero or less would break the
        // division, so it counts as one pass.
        const int loops =
            timePerScale > 0.0f ? static_cast<int>(std::floor(timeHightLight / timePerScale)) : 1;
        auto timed = TransformTweens::Scale(t, scaleAfter, timePerScale);
        timed->SetLoops(loops, engine::LoopType::Yoyo);
        File(t, t, timed, std::move(callback), EaseType::Unset, 0.0f);
    }
    return pulse;
}

TweenControl::TweenerPtr TweenControl::LocalRotate(Transform* transform, Vector3 angles,
                                                   float duration, Callback onComplete,
                                                   EaseType ease) {
    return LocalRotateFast(transform, angles, duration, std::move(onComplete), ease, 0.0f);
}

TweenControl::TweenerPtr TweenControl::LocalRotateFast(Transform* transform, Vector3 angles,
                                                       float duration, Callback onComplete,
                                                       EaseType ease, float delay) {
    // Fast mode takes the short way to the given angles, so a turn of 360 degrees or more cannot
    // be made here. Flip and LocalRotateY use modes that allow it.
    return File(transform, transform,
                TransformTweens::LocalRotate(transform, angles, duration, RotateMode::Fast),
                std::move(onComplete), ease, delay);
}

// Makes a single turn relative to the current rotation: cycle 90 with dir -1 turns by -90 degrees
// around Y. LocalRotateLoopY is the repeating form.
TweenControl::TweenerPtr TweenControl::LocalRotateY(Transform* transform, float cycle,
                                                    float duration, float dir, Callback onComplete,
                                                    EaseType ease, float delay) {
    auto turn = TransformTweens::LocalRotate(transform, Vector3(0, dir * cycle, 0), duration,
                                             RotateMode::LocalAxisAdd);
    return File(transform, transform, turn, std::move(onComplete), ease, delay);
}

// Keeps turning by filing a new tween whenever a round completes. The axis is not normalised, so
// its length scales the angle: axis (0, 2, 0) with cycle 180 and dir 1 gives 360 degrees a round.
// As with Flip, the returned tween covers the first round alone.
TweenControl::TweenerPtr TweenControl::RotateLoop(Transform* transform, Vector3 axis, float cycle,
                                                  float duration, float dir, EaseType ease,
                                                  float delay) {
    auto turn = TransformTweens::LocalRotate(transform, axis * (dir * cycle), duration,
                                             RotateMode::LocalAxisAdd);
    auto again = [self = engine::Ref<TweenControl>(this), tr = engine::Ref<Transform>(transform),
                  axis, cycle, duration, dir, ease, delay] {
        TweenControl* c = self.get();
        // The same guard as in Flip: no new round once the control or the transform is gone, or
        // while a kill runs.
        if (c && tr && c->m_Killing == 0)
            c->RotateLoop(tr.get(), axis, cycle, duration, dir, ease, delay);
    };
    return File(transform, transform, turn, again, ease, delay);
}

TweenControl::TweenerPtr TweenControl::LocalRotateLoop(Transform* transform, float cycle,
                                                       float duration, float dir, EaseType ease,
                                                       float delay) {
    return RotateLoop(transform, Vector3::forward(), cycle, duration, dir, ease, delay);
}

TweenControl::TweenerPtr TweenControl::LocalRotateLoopY(Transform* transform, float cycle,
                                                        float duration, float dir, EaseType ease,
                                                        float delay) {
    return RotateLoop(transform, Vector3::up(), cycle, duration, dir, ease, delay);
}

// Animates any float. The transform is just the key and target under which the tween can be found
// and killed, so whatever the getter and setter capture must live until the tween ends or is
// killed.
TweenControl::TweenerPtr TweenControl::ValueTo(Transform* transform, std::function<float()> getter,
                                               std::function<void(float)> setter, float end,
                                               float duration, Callback onUpdate,
                                               Callback onComplete, EaseType ease) {
    auto t = Tweens::To<float>(std::move(getter), std::move(setter), end, duration);
    if (onUpdate) t->OnUpdate(std::move(onUpdate));
    return File(transform, transform, t, std::move(onComplete), ease, 0.0f);
}

TweenControl::TweenerPtr TweenControl::ValueTo(Transform* transform,
                                               std::function<void(float)> setter, float start,
                                               float end, float duration, Callback onComplete,
                                               EaseType ease) {
    // The getter returns the fixed `start` and does not read back what the setter wrote. The start
    // value is also set outright, so the run begins there whatever the animated value was before.
    auto t = Tweens::To<float>([start] { return start; }, std::move(setter), end, duration);
    t->SetStartValue(start);
    return File(transform, transform, t, std::move(onComplete), ease, 0.0f);
}

// Moves to `target` and back again. The duration covers one way, so 0.2 takes 0.4 seconds in all.
// `target` is a position in world space, not an offset from where the transform stands.
TweenControl::TweenerPtr TweenControl::PunchPosition(Transform* transform, Vector3 target,
                                                     float duration) {
    auto t = TransformTweens::Move(transform, target, duration);
    t->SetLoops(2, engine::LoopType::Yoyo);
    return File(transform, transform, t, nullptr, EaseType::Linear, 0.0f);
}

TweenControl::TweenerPtr TweenControl::PunchScale(Transform* transform, Vector3 punch,
                                                  float duration, int vibrato, float elasticity,
                                                  int loops, engine::LoopType loopType,
                                                  Callback onComplete) {
    auto t = TransformTweens::PunchScale(transform, punch, duration, vibrato, elasticity);
    // The duration is that of one loop: 0.2 with 3 loops runs for 0.6 seconds, and onComplete
    // belongs to the whole run.
    t->SetLoops(loops, loopType);
    return File(transform, transform, t, std::move(onComplete), EaseType::Unset, 0.0f);
}

}  // namespace Kavro
