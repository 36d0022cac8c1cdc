// Advancing, adding and dropping the running tweens.
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace engine {

// Steps the playing tweens in s_Tweens, while tweens added during the walk wait in s_Pending so
// the walked vector cannot reallocate. Nothing is erased mid-walk: a killed tween only loses its
// active flag, and Compact drops it afterwards and takes in the pending ones. A tween added by a
// callback therefore gets its first step in the next Update. Clear follows the same pattern,
// marking tweens at once and emptying the lists after the walk.
void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    s_Updating = true;
    // Index walk over the size at entry: callbacks only append to s_Pending.
    for (size_t i = 0, n = s_Tweens.size(); i < n; ++i) {
        Tween* t = s_Tweens[i].get();
        if (!t->m_Active || !t->m_Playing || t->m_Parent) continue;
        const float dt = t->m_IgnoreTimeScale ? unscaledDeltaTime : deltaTime;
        t->Advance(static_cast<double>(dt) * t->m_TimeScale * s_TimeScale);
    }
    s_Updating = false;
    if (s_ClearRequested) {
        Clear();
        return;
    }
    Compact();
}

// Tweens that gained a parent are dropped too, because their sequence drives them.
void TweenManager::Compact() {
    if (s_Dirty)
        std::erase_if(s_Tweens, [](const TweenPtr& t) { return !t->m_Active || t->m_Parent; });
    for (auto& t : s_Pending)
        if (t->m_Active && !t->m_Parent) s_Tweens.push_back(std::move(t));
    s_Pending.clear();
    s_Dirty = false;
}

void TweenManager::Add(TweenPtr tween) {
    if (!tween) return;
    (s_Updating ? s_Pending : s_Tweens).push_back(std::move(tween));
}

// Sets the flags directly instead of calling KillNow, so no kill callbacks run.
void TweenManager::Clear() {
    if (s_Updating) {
        s_ClearRequested = true;
        for (auto& t : s_Tweens) t->m_Active = t->m_Playing = false;
        return;
    }
    s_ClearRequested = false;
    // Moved out first: a tween's destructor may release others.
    std::vector<TweenPtr> doomed;
    doomed.swap(s_Tweens);
    std::vector<TweenPtr> pending;
    pending.swap(s_Pending);
    for (auto& t : doomed) t->m_Active = t->m_Playing = false;
    for (auto& t : pending) t->m_Active = t->m_Playing = false;
}

void TweenManager::ForEach(const std::function<void(Tween&)>& fn) {
    // Snapshot: `fn` may kill or start tweens.
    std::vector<TweenPtr> all;
    all.reserve(s_Tweens.size() + s_Pending.size());
    for (const auto& t : s_Tweens)
        if (t->m_Active && !t->m_Parent) all.push_back(t);
    for (const auto& t : s_Pending)
        if (t->m_Active && !t->m_Parent) all.push_back(t);
    // Checked again because an earlier `fn` call may have killed a later tween in the snapshot.
    for (const auto& t : all)
        if (t->m_Active) fn(*t);
}

// Walks the live lists without a snapshot, so `pred` must not add or clear tweens.
bool TweenManager::Any(const std::function<bool(const Tween&)>& pred) {
    for (const auto& t : s_Tweens)
        if (t->m_Active && !t->m_Parent && pred(*t)) return true;
    for (const auto& t : s_Pending)
        if (t->m_Active && !t->m_Parent && pred(*t)) return true;
    return false;
}

size_t TweenManager::ActiveCount() {
    size_t n = 0;
    for (const auto& t : s_Tweens) n += t->m_Active && !t->m_Parent;
    for (const auto& t : s_Pending) n += t->m_Active && !t->m_Parent;
    return n;
}

void TweenManager::Reserve(size_t capacity) {
    s_Tweens.reserve(capacity);
    s_Pending.reserve(capacity / 4);
}

void TweenManager::ResetDefaults() {
    s_DefaultEase = Ease::OutQuad;
    s_DefaultAutoKill = true;
    s_TimeScale = 1.0f;
}

}  // namespace engine
