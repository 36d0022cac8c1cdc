// The one place through which the game starts, files, pauses and kills its tweens. Every
// shortcut builds one library tween (ease, completion callback and delay set in that order),
// targets it at the animated object's transform and files it under that transform, so that all
// animations of an object can be stopped, paused or resumed together. A filed tween that is
// killed prunes its transform's list; the transform's key stays until a Kill... operation,
// KillAll or ClearDic removes it.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "anim/EaseType.h"
#include "anim/NameAxis.h"
#include "anim/ShakeType.h"
#include "anim/TweenTargets.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Kavro {

class TweenControl : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using TweenerList = std::vector<engine::TweenerPtr>;
    using TweenList = std::vector<engine::TweenPtr>;
    using Transform = engine::Transform;
    using GameObject = engine::GameObject;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using TweenerPtr = engine::TweenerPtr;
    using TweenPtr = engine::TweenPtr;

    // The instance, made on first use (Init): an object "Tween Control" kept across loads.
    static TweenControl* GetInstance();
    static void Init();

    std::unordered_map<Transform*, TweenerList> tweenerDic;  // single-property tweens
    std::unordered_map<Transform*, TweenList> tweenDic;      // delayed calls and sequences

    // Registry.
    void AddTweener(Transform* transform, TweenerPtr tweener);
    void AddTween(Transform* transform, TweenPtr tween);
    void AddSequence(Transform* transform, engine::SequencePtr sequence);
    TweenerList GetTweener(Transform* transform) const;
    TweenList GetTween(Transform* transform) const;
    void KillTweener(Transform* transform, bool complete = false);
    void KillTween(Transform* transform, bool complete = false);
    void KillDelayCall(Transform* transform, bool complete = false);
    void KillFadeAnfa(Transform* transform, bool complete = false);
    void KillSequence(Transform* transform);
    void KillAllTweenTrans(Transform* transform, bool complete = false);
    void KillAll(bool complete = false);
    void KillAll(const std::vector<engine::TweenId>& listIdExclude, Callback onComplete);
    void PauseAll();
    void PlayAll();
    void PauseTween(Transform* transform);
    void PlayTween(Transform* transform);
    void PauseTweener(Transform* transform);
    // With `onComplete`, it becomes the completion callback of each listed tweener.
    void PlayTweener(Transform* transform, Callback onComplete = nullptr);
    void SetTimeScaleTrans(Transform* transform, float value);
    void ClearDic();

    // Shortcuts. Each returns the tween it filed, or null when it started nothing.
    TweenPtr DelayCall(Transform* transform, float delay, Callback action,
                       Callback onComplete = nullptr, bool ignoreTimeScale = false);
    TweenerPtr ScaleFromZero(GameObject* object, float time, Callback onComplete = nullptr,
                             EaseType ease = EaseType::Unset, float delay = 0.0f);
    TweenerPtr ScaleFromZero(GameObject* object, Vector3 scaleTo, float time,
                             Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                             float delay = 0.0f);
    // Sets the scale to one and shrinks it to zero.
    TweenerPtr ScaleFromOne(GameObject* object, float time, Callback onComplete = nullptr,
                            EaseType ease = EaseType::Unset, float delay = 0.0f);
    TweenerPtr Scale(Transform* transform, Vector3 scale, float time, Callback onComplete = nullptr,
                     EaseType ease = EaseType::Unset, float delay = 0.0f);
    TweenerPtr Move(Transform* transform, Vector3 position, float time,
                    Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                    float delay = 0.0f);
    TweenerPtr MoveLocal(Transform* transform, Vector3 position, float time,
                         Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                         float delay = 0.0f);
    TweenerPtr Jump(Transform* transform, Vector3 end, float jumpPower, int numJump, float time,
                    bool snapping = false, Callback onComplete = nullptr,
                    EaseType ease = EaseType::Unset, float delay = 0.0f);
    // A shake of the position, rotation or scale; a type outside ShakeType starts nothing.
    TweenerPtr Shake(GameObject* object, float time, Vector3 strength, int vibrato,
                     ShakeType shakeType, float randomness = 90.0f, bool snapping = false,
                     bool fadeOut = true, Callback onComplete = nullptr,
                     EaseType ease = EaseType::Unset, float delay = 0.0f);
    TweenerPtr Shake(GameObject* object, float time, float strength, int vibrato,
                     ShakeType shakeType, float randomness = 90.0f, bool snapping = false,
                     bool fadeOut = true, Callback onComplete = nullptr,
                     EaseType ease = EaseType::Unset, float delay = 0.0f);
    // `turns` whole turns around `axis`. With `loop` the turn is added in local axes and starts
    // again with the same arguments whenever it completes (the callback is then not called);
    // without it the Euler angle runs past 360 and the callback ends it.
    TweenerPtr Flip(GameObject* object, NameAxis axis, float turns, float time, bool loop,
                    Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                    float delay = 0.0f);
    // Scale set to `scaleBegin`, then endless restart loops to `scaleEnd`, `timePerScale` each.
    // With `hasTime` a second tween runs yo-yo loops toward `scaleAfter`, as many as fit in
    // `timeHightLight` (rounded down), and its completion calls `callback`.
    TweenerPtr HightLight(GameObject* object, Vector3 scaleBegin, Vector3 scaleEnd,
                          float timePerScale, bool hasTime = false, float timeHightLight = 0.0f,
                          Vector3 scaleAfter = Vector3::one(), Callback callback = nullptr);
    TweenerPtr LocalRotate(Transform* transform, Vector3 angles, float duration,
                           Callback onComplete = nullptr, EaseType ease = EaseType::Unset);
    TweenerPtr LocalRotateFast(Transform* transform, Vector3 angles, float duration,
                               Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                               float delay = 0.0f);
    // Adds dir x cycle degrees around y.
    TweenerPtr LocalRotateY(Transform* transform, float cycle, float duration, float dir,
                            Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                            float delay = 0.0f);
    // An endless spin: adds dir x cycle degrees around z (y) and starts again on completion.
    TweenerPtr LocalRotateLoop(Transform* transform, float cycle, float duration, float dir,
                               EaseType ease = EaseType::Unset, float delay = 0.0f);
    TweenerPtr LocalRotateLoopY(Transform* transform, float cycle, float duration, float dir,
                                EaseType ease = EaseType::Unset, float delay = 0.0f);
    TweenerPtr ValueTo(Transform* transform, std::function<float()> getter,
                       std::function<void(float)> setter, float end, float duration,
                       Callback onUpdate = nullptr, Callback onComplete = nullptr,
                       EaseType ease = EaseType::Unset);
    TweenerPtr ValueTo(Transform* transform, std::function<void(float)> setter, float start,
                       float end, float duration, Callback onComplete = nullptr,
                       EaseType ease = EaseType::Unset);
    // To the target position, linearly, and back to where it started.
    TweenerPtr PunchPosition(Transform* transform, Vector3 target, float duration);
    TweenerPtr PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f, int loops = 1,
                          engine::LoopType loopType = engine::LoopType::Restart,
                          Callback onComplete = nullptr);

    // UI rectangles.
    template <TweenRect R>
    TweenerPtr MoveRect(R* rect, Vector2 position, float time, Callback onComplete = nullptr,
                        EaseType ease = EaseType::Unset, float delay = 0.0f) {
        return File(rect->transform(), rect, AnchoredTo(rect, position, time), onComplete, ease,
                    delay);
    }
    // The 3D form: the rectangle's plane takes x and y.
    template <TweenRect R>
    TweenerPtr MoveRect2(R* rect, Vector3 position, float time, Callback onComplete = nullptr,
                         EaseType ease = EaseType::Unset, float delay = 0.0f) {
        return MoveRect(rect, Vector2(position.x, position.y), time, onComplete, ease, delay);
    }
    template <TweenRect R>
    TweenerPtr MoveRectXY(R* rect, float x, float y, float time, Callback onComplete = nullptr,
                          EaseType ease = EaseType::Unset, float delay = 0.0f) {
        return MoveRect(rect, Vector2(x, y), time, onComplete, ease, delay);
    }
    // From `from` (set at once) to `to`.
    template <TweenRect R>
    TweenerPtr MoveRectNew(R* rect, Vector2 from, Vector2 to, float time,
                           Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                           float delay = 0.0f) {
        rect->set_anchoredPosition(from);
        return MoveRect(rect, to, time, onComplete, ease, delay);
    }
    template <TweenRect R>
    TweenerPtr MoveRectLoop(R* rect, Vector2 position, float time, int loops,
                            engine::LoopType loopType, EaseType ease = EaseType::Unset,
                            float delay = 0.0f) {
        auto t = AnchoredTo(rect, position, time);
        t->SetLoops(loops, loopType);
        return File(rect->transform(), rect, t, nullptr, ease, delay);
    }
    template <TweenRect R>
    TweenerPtr MoveRectX(R* rect, float x, float time, Callback onComplete = nullptr,
                         EaseType ease = EaseType::Unset, float delay = 0.0f) {
        return File(rect->transform(), rect, AnchoredAxisTo(rect, 0, x, time), onComplete, ease,
                    delay);
    }
    // From `fromX` (set at once) to `toX`.
    template <TweenRect R>
    TweenerPtr MoveRectX2(R* rect, float fromX, float toX, float time,
                          Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                          float delay = 0.0f) {
        rect->set_anchoredPosition(Vector2(fromX, rect->anchoredPosition().y));
        return MoveRectX(rect, toX, time, onComplete, ease, delay);
    }
    template <TweenRect R>
    TweenerPtr MoveRectY(R* rect, float y, float time, Callback onComplete = nullptr,
                         EaseType ease = EaseType::Unset, float delay = 0.0f) {
        return File(rect->transform(), rect, AnchoredAxisTo(rect, 1, y, time), onComplete, ease,
                    delay);
    }
    template <TweenRect R>
    TweenerPtr MoveRectY2(R* rect, float fromY, float toY, float time,
                          Callback onComplete = nullptr, EaseType ease = EaseType::Unset,
                          float delay = 0.0f) {
        rect->set_anchoredPosition(Vector2(rect->anchoredPosition().x, fromY));
        return MoveRectY(rect, toY, time, onComplete, ease, delay);
    }
    template <TweenRect R>
    TweenerPtr ChangeRectSize(R* rect, Vector2 size, float time, Callback onComplete = nullptr,
                              EaseType ease = EaseType::Unset, float delay = 0.0f) {
        auto t =
            engine::Tweens::To<Vector2>([rect] { return rect->sizeDelta(); },
                                        [rect](Vector2 v) { rect->set_sizeDelta(v); }, size, time);
        return File(rect->transform(), rect, t, onComplete, ease, delay);
    }
    template <TweenRect R>
    TweenerPtr JumpRect(R* rect, Vector2 end, float jumpPower, int numJump, float time,
                        bool snapping = false, Callback onComplete = nullptr,
                        EaseType ease = EaseType::Unset, float delay = 0.0f) {
        auto t = engine::Tweens::Jump<Vector2>([rect] { return rect->anchoredPosition(); },
                                               [rect](Vector2 v) { rect->set_anchoredPosition(v); },
                                               end, jumpPower, numJump, time);
        t->SetSnapping(snapping);
        return File(rect->transform(), rect, t, onComplete, ease, delay);
    }
    // An arc: x runs linearly to endPos.x over both times; y rises to mounthPos.y (OutQuad)
    // over `timeMoveUp`, then falls to endPos.y (InQuad) over `timeMoveDown`; then `callback`.
    template <TweenRect R>
    engine::SequencePtr MoveFollowBenzier(R* rect, Vector2 mounthPos, Vector2 endPos,
                                          float timeMoveUp, float timeMoveDown,
                                          Callback callback = nullptr) {
        return Arc(rect, 0, mounthPos, endPos, timeMoveUp, timeMoveDown, std::move(callback));
    }
    // The same arc with the roles of x and y exchanged.
    template <TweenRect R>
    engine::SequencePtr MoveFollowBenzierHorizontal(R* rect, Vector2 mounthPos, Vector2 endPos,
                                                    float timeMoveUp, float timeMoveDown,
                                                    Callback callback = nullptr) {
        return Arc(rect, 1, mounthPos, endPos, timeMoveUp, timeMoveDown, std::move(callback));
    }

    // UI graphics: images, sprite renderers, texts.
    template <TweenGraphic G>
    TweenerPtr FadeAnfa(G* graphic, float alpha, float time, Callback onComplete = nullptr,
                        EaseType ease = EaseType::Unset, float delay = 0.0f) {
        auto t = engine::Tweens::To<float>(
            [graphic] { return GraphicColor(graphic).a; },
            [graphic](float a) { SetGraphicColor(graphic, GraphicColor(graphic).WithAlpha(a)); },
            alpha, time);
        return File(graphic->transform(), graphic, t, onComplete, ease, delay);
    }
    template <TweenGraphic G>
    TweenerPtr FadeAnfaText(G* text, float alpha, float time, Callback onComplete = nullptr,
                            EaseType ease = EaseType::Unset, float delay = 0.0f) {
        return FadeAnfa(text, alpha, time, onComplete, ease, delay);
    }
    template <TweenGraphic G>
    TweenerPtr ColorTo(G* graphic, engine::Color color, float time, Callback onComplete = nullptr,
                       EaseType ease = EaseType::Unset, float delay = 0.0f) {
        auto t = engine::Tweens::To<engine::Color>(
            [graphic] { return GraphicColor(graphic); },
            [graphic](engine::Color c) { SetGraphicColor(graphic, c); }, color, time);
        return File(graphic->transform(), graphic, t, onComplete, ease, delay);
    }

    void Awake() override;

private:
    // Sets ease, completion callback and delay (in that order), targets the tween, adds the
    // pruning kill callback and files the tweener under `transform`. A UI tween targets its
    // component (so that it dies with it) and carries the transform as its id, so that a
    // library kill by transform still finds it.
    TweenerPtr File(Transform* transform, engine::Object* target, TweenerPtr tweener,
                    Callback onComplete, EaseType ease, float delay);
    // The same for a delayed call or a sequence, filed in tweenDic.
    TweenPtr FileTween(Transform* transform, TweenPtr tween);
    void PruneTweeners(Transform* transform);
    void PruneTweens(Transform* transform);
    TweenerPtr RotateLoop(Transform* transform, Vector3 axis, float cycle, float duration,
                          float dir, EaseType ease, float delay);

    template <TweenRect R>
    static TweenerPtr AnchoredTo(R* rect, Vector2 position, float time) {
        return engine::Tweens::To<Vector2>([rect] { return rect->anchoredPosition(); },
                                           [rect](Vector2 v) { rect->set_anchoredPosition(v); },
                                           position, time);
    }
    template <TweenRect R>
    static TweenerPtr AnchoredAxisTo(R* rect, int axis, float value, float time) {
        return engine::Tweens::To<float>(
            [rect, axis] {
                return axis == 0 ? rect->anchoredPosition().x : rect->anchoredPosition().y;
            },
            [rect, axis](float v) {
                Vector2 p = rect->anchoredPosition();
                (axis == 0 ? p.x : p.y) = v;
                rect->set_anchoredPosition(p);
            },
            value, time);
    }
    // `along` is the axis that runs linearly (0: x, 1: y); the other one rises and falls.
    template <TweenRect R>
    engine::SequencePtr Arc(R* rect, int along, Vector2 mounthPos, Vector2 endPos, float timeMoveUp,
                            float timeMoveDown, Callback callback) {
        const int across = 1 - along;
        auto seq = engine::Tweens::Sequence();
        auto straight = AnchoredAxisTo(rect, along, along == 0 ? endPos.x : endPos.y,
                                       timeMoveUp + timeMoveDown);
        straight->SetEase(engine::Ease::Linear);
        auto rise =
            AnchoredAxisTo(rect, across, across == 0 ? mounthPos.x : mounthPos.y, timeMoveUp);
        rise->SetEase(engine::Ease::OutQuad);
        auto fall = AnchoredAxisTo(rect, across, across == 0 ? endPos.x : endPos.y, timeMoveDown);
        fall->SetEase(engine::Ease::InQuad);
        seq->Insert(0.0f, straight).Insert(0.0f, rise).Insert(timeMoveUp, fall);
        if (callback) seq->OnComplete(std::move(callback));
        seq->SetTarget(rect);
        seq->SetId(rect->transform());
        FileTween(rect->transform(), seq);
        return seq;
    }

    // Raised while a Kill... operation runs, so that a self-restarting animation completed by
    // that kill does not start again.
    int m_Killing = 0;
    struct KillScope {
        explicit KillScope(TweenControl& c) : control(c) { ++control.m_Killing; }
        ~KillScope() { --control.m_Killing; }
        KillScope(const KillScope&) = delete;
        KillScope& operator=(const KillScope&) = delete;
        TweenControl& control;
    };

    static inline engine::Ref<TweenControl> s_Instance;
};

}  // namespace Kavro
