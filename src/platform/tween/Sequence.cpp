// Placing tweens and callbacks on a timeline and playing it.
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/tween/TweenManager.h"

namespace engine {

// Builds a timeline of tweens and callbacks, then plays it by mapping its own time to a local time
// for the placed tweens. The adding methods check the item, then Place keeps the list sorted by
// start and stretches the duration. Render walks forward from the last shown time and hands
// backward moves to RenderBackTo, while loop and rewind hooks reset the marks that Render relies
// on.
Sequence::Sequence() {
    m_Ease = Ease::Linear;
}

Sequence::~Sequence() {
    // A placed tween may be held elsewhere and outlive the sequence, so its raw parent pointer is
    // cleared.
    for (auto& item : m_Items)
        if (item.tween && item.tween->m_Parent == this) item.tween->m_Parent = nullptr;
}

double Sequence::Span(const Tween& t) {
    return static_cast<double>(t.m_Delay) + t.Duration(true);
}

bool Sequence::Open() const {
    if (!IsActive() || HasStarted()) {
        Log::Warning("a sequence takes no new items once it has started or been killed");
        return false;
    }
    return true;
}

bool Sequence::Adoptable(const TweenPtr& tween) const {
    if (!Open()) return false;
    if (!tween || !tween->IsActive() || tween.get() == this) {
        Log::Warning("a sequence cannot take a missing, killed or self tween");
        return false;
    }
    if (tween->m_Parent || tween->HasStarted()) {
        Log::Warning("a sequence cannot take a tween that is already running or placed");
        return false;
    }
    return true;
}

void Sequence::Place(double at, Item item) {
    if (item.tween) {
        Tween& t = *item.tween;
        t.m_Parent = this;
        TweenManager::MarkDirty();
        // Must come before Span is taken below, so that the duration is measured on a single play.
        if (!t.Finite()) {
            Log::Warning("a tween inside a sequence cannot loop forever: it plays once");
            t.m_Loops = 1;
        }
        m_Duration = std::max(m_Duration, static_cast<float>(at + Span(t)));
    } else {
        m_Duration = std::max(m_Duration, static_cast<float>(at));
    }
    item.start = at;
    m_LastPlacedAt = at;
    // Goes after items with an equal start, so items at the same time run in the order they were
    // added.
    const auto pos = std::upper_bound(m_Items.begin(), m_Items.end(), at,
                                      [](double v, const Item& i) { return v < i.start; });
    m_Items.insert(pos, std::move(item));
}

void Sequence::Shift(double by) {
    for (auto& item : m_Items) item.start += by;
    m_Duration += static_cast<float>(by);
    m_LastPlacedAt += by;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (Adoptable(tween)) Place(m_Duration, Item{0.0, tween, nullptr});
    return *this;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    if (!Adoptable(tween)) return *this;
    // Making room first keeps the later items apart from the new one: with a span of 1, items at 0
    // and 2 move to 1 and 3.
    Shift(Span(*tween));
    Place(0.0, Item{0.0, tween, nullptr});
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (Adoptable(tween)) Place(m_LastPlacedAt, Item{0.0, tween, nullptr});
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& tween) {
    if (Adoptable(tween)) Place(std::max(0.0f, atPosition), Item{0.0, tween, nullptr});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval is not an item, so a following Join still starts beside the item placed last.
    if (Open()) m_Duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Open()) Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    return InsertCallback(m_Duration, std::move(cb));
}

Sequence& Sequence::PrependCallback(Callback cb) {
    // Unlike Prepend, this shifts nothing, and the callback lands behind items already at time 0.
    return InsertCallback(0.0f, std::move(cb));
}

Sequence& Sequence::InsertCallback(float atPosition, Callback cb) {
    if (Open() && cb)
        Place(std::max(0.0f, atPosition),
              Item{0.0, nullptr, std::make_shared<const Callback>(std::move(cb))});
    return *this;
}

void Sequence::Render(int loop, double loopTime, bool /*forward*/) {
    const double time = EasedTime(loop, loopTime);
    if (time < m_Time) {
        RenderBackTo(time);
        return;
    }
    const double previous = m_Time;
    m_Time = time;
    const bool callbacks = m_RenderCallbacks;
    // Index walk: the vector does not change once started, but callbacks may kill us.
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const Item& item = m_Items[i];
        if (item.start > time) break;
        if (item.callback) {
            // Runs once per pass: moving from 0.9 to 1.1 fires a callback at 1.0, and the next
            // step does not. The initial -1 lets one at time 0 fire.
            if (callbacks && previous < item.start) RunCallback(*item.callback);
        } else {
            Tween& t = *item.tween;
            const double local = time - item.start - t.m_Delay;
            // A tween still inside its delay is left alone, so its start values are not read too
            // early.
            if (local < 0.0 && !t.m_Started) continue;
            const double span = t.Duration(true);
            if (t.m_Complete && local >= span) continue;
            // Clamping makes a long frame land on the tween's exact end.
            t.ApplyPosition(std::clamp(local, 0.0, span), callbacks);
        }
        if (!IsActive()) return;
    }
}

void Sequence::RenderBackTo(double time) {
    m_Time = time;
    // Goes from last to first so that, when two tweens drive the same value, the earlier one
    // writes last and its value stands. Tweens that have not started are skipped, and callbacks
    // stay off.
    for (size_t i = m_Items.size(); i-- > 0;) {
        const Item& item = m_Items[i];
        if (!item.tween || !item.tween->m_Started) continue;
        Tween& t = *item.tween;
        const double local = time - item.start - t.m_Delay;
        t.ApplyPosition(std::clamp(local, 0.0, static_cast<double>(t.Duration(true))), false);
    }
}

void Sequence::ResetParts() {
    m_Time = -1.0;
    for (auto& item : m_Items)
        if (item.tween) item.tween->m_Complete = false;
}

void Sequence::OnLoopBoundary(int finishedLoop) {
    // Loops count from 0, so a Yoyo goes backward after loops 0, 2 and so on. It then starts from
    // the end, and nothing needs resetting.
    const bool nextRunsBackward = loopType() == LoopType::Yoyo && finishedLoop % 2 == 0;
    if (nextRunsBackward) return;
    // Has to precede ResetParts: it leaves m_Time at 0, which would keep callbacks at time 0 from
    // firing in the next loop.
    if (loopType() != LoopType::Yoyo) RenderBackTo(0.0);
    ResetParts();
}

void Sequence::OnRewind() {
    ResetParts();
}

void Sequence::OnKilled() {
    for (auto& item : m_Items)
        if (item.tween) item.tween->KillNow(true);
}

}  // namespace engine
