// The shared body of the two skeletal-animation wrappers: play a named animation on track 0
// and be told when an animation of that name starts or completes, plus the skeleton's own
// timeline events. `S` is the kind of skeleton component controlled (UI or world).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/_BaseBehaviour.h"
#include "platform/anim/SkeletonComponent.h"
#include "platform/app/Log.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/Wait.h"
#include "platform/ui/RectTransform.h"

namespace Kavro {

template <typename S>
class SpineAnimWrapper : public _BaseBehaviour {
public:
    using Callback = std::function<void()>;
    using EventAction = std::function<void(engine::TrackEntry&, const engine::SkeletonEvent&)>;

    engine::Ref<S> ske;
    engine::Ref<engine::ui::RectTransform> rect;
    std::map<std::string, Callback> callBackStartDic;
    std::map<std::string, Callback> callBackEndDic;
    EventAction onEventAction;
    bool addEvent = false;

    // The skeleton on this object, else the first one below it; found once, then kept.
    S* thisSkeletonControl() {
        if (!ske) {
            S* found = GetComponent<S>();
            if (!found) found = GetComponentInChildren<S>();
            ske = found;
        }
        return ske.get();
    }

    // Its own UI rectangle, found once.
    engine::ui::RectTransform* thisRect() {
        if (!rect) rect = GetComponent<engine::ui::RectTransform>();
        return rect.get();
    }

    // Plays `animationName` on track 0 in place of whatever plays there, then files the two
    // callbacks under that name (a null callback clears the one filed before).
    void SetAnimation(const std::string& animationName, bool loop,
                      Callback completeAnimation = nullptr, Callback startAnimation = nullptr) {
        S* s = thisSkeletonControl();
        if (!s || !s->AnimationState()) {
            engine::Log::Warning("null skeleton");
            return;
        }
        s->AnimationState()->SetAnimation(0, animationName, loop);
        callBackEndDic[animationName] = std::move(completeAnimation);
        callBackStartDic[animationName] = std::move(startAnimation);
    }
    // Switches the skin first. `removeCallBack` has no effect.
    void SetAnimation(const std::string& skinName, const std::string& animationName, bool loop,
                      Callback completeAnimation, Callback startAnimation, bool removeCallBack) {
        (void)removeCallBack;
        SetSkin(skinName);
        SetAnimation(animationName, loop, std::move(completeAnimation), std::move(startAnimation));
    }

    // The new skin shows at once: slots back to the setup pose, the state applied again.
    void SetSkin(const std::string& skinName) {
        S* s = thisSkeletonControl();
        if (!s || !s->skeleton()) return;
        if (!s->skeleton()->SetSkin(skinName)) engine::Log::Warning("Skin not found: " + skinName);
        s->skeleton()->SetSlotsToSetupPose();
        s->Refresh();
    }
    void ChangeSkin(const std::string& skinName) { SetSkin(skinName); }

    void AddCallBack(const std::string& anim, Callback callBack) {
        callBackEndDic[anim] = std::move(callBack);
    }
    void AddStartCallBack(const std::string& anim, Callback callBack) {
        callBackStartDic[anim] = std::move(callBack);
    }
    // Forgets both callbacks of the name; no caller relies on it.
    void RemoveCallBack(const std::string& anim, Callback callBack) {
        (void)callBack;
        callBackEndDic.erase(anim);
        callBackStartDic.erase(anim);
    }

    // New data for the skeleton: a fresh skeleton and state, with the listeners attached again.
    void SetSkeletonDataAsset(engine::SkeletonDataAsset asset) {
        S* s = thisSkeletonControl();
        if (!s) return;
        s->SetSkeletonData(std::move(asset));
        addEvent = false;
        AttachListeners(true);
    }

    void Awake() override { AttachListeners(true); }

protected:
    // Subscribes the start, complete and event listeners. A skeleton that is not ready yet
    // gets one more try at the end of the frame; a second failure is logged.
    void AttachListeners(bool mayRetry) {
        S* s = thisSkeletonControl();
        if (!s || addEvent) return;
        engine::AnimationState* state = s->AnimationState();
        if (!state) {
            if (mayRetry) {
                StartRoutine(RetryAtEndOfFrame());
            } else {
                engine::Log::Warning("add fail!!");
            }
            return;
        }
        engine::Ref<SpineAnimWrapper> self(this);
        state->Start.AddListener([self](engine::TrackEntry& e) {
            if (self) self->Run(self->callBackStartDic, e.name());
        });
        state->Complete.AddListener([self](engine::TrackEntry& e) {
            if (self) self->Run(self->callBackEndDic, e.name());
        });
        state->EventFired.AddListener(
            [self](engine::TrackEntry& e, const engine::SkeletonEvent& ev) {
                if (!self || !self->onEventAction) return;
                EventAction action = self->onEventAction;
                action(e, ev);
            });
        addEvent = true;
    }

private:
    engine::Routine RetryAtEndOfFrame() {
        co_await engine::Wait::EndOfFrame();
        AttachListeners(false);
    }
    // A copy runs: the callback may file a new one under the same name.
    static void Run(const std::map<std::string, Callback>& dic, const std::string& name) {
        const auto it = dic.find(name);
        if (it == dic.end() || !it->second) return;
        Callback cb = it->second;
        cb();
    }
};

}  // namespace Kavro
