// Tracks, queues, and the start, complete, end and timeline-event notices of animations.
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app/Log.h"

namespace engine {

namespace {

// A long frame on a short loop notifies at most this many loop ends.
constexpr int kMaxLoopsPerStep = 100;

}  // namespace

// Folds the ever-growing trackTime into a position within the clip. At trackTime 5 a 2-second clip
// gives 1 when looping and stays at 2 otherwise. The zero-length check comes first because fmod by
// zero gives NaN.
float TrackEntry::AnimationTime() const {
    const float d = duration();
    if (d <= 0.0f) return 0.0f;
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

AnimationState::AnimationState(SkeletonDataAsset data) : m_Data(std::move(data)) {}

// Builds an entry without putting it on a track, so a failed request leaves what is playing
// untouched. The entry points at a clip inside m_Data instead of copying it, so that data must
// outlive the entry.
std::unique_ptr<TrackEntry> AnimationState::Make(int track, const std::string& name, bool loop) {
    const SkeletonClip* clip = m_Data ? m_Data->FindAnimation(name) : nullptr;
    if (!clip || track < 0) {
        Log::Warning("Animation not found: " + name);
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->trackIndex = track;
    entry->animation = clip;
    entry->loop = loop;
    return entry;
}

// Tells the End listeners while the entry is still whole, then parks it in m_Retired. Pointers to
// it held further up the call stack stay valid until the outermost call brings m_Depth back to
// zero.
void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    ++m_Depth;
    End.Invoke(*entry);
    m_Retired.push_back(std::move(entry));
    if (--m_Depth == 0) m_Retired.clear();
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto entry = Make(track, name, loop);
    if (!entry) return nullptr;
    TrackEntry* raw = entry.get();
    if (m_Tracks.size() <= static_cast<size_t>(track))
        m_Tracks.resize(static_cast<size_t>(track) + 1);
    // The new entry takes the slot before End is sent, so a listener asking for the current entry
    // sees the replacement. Entries queued behind the old one belong to it and go with it, without
    // notices of their own.
    std::unique_ptr<TrackEntry> old = std::move(m_Tracks[static_cast<size_t>(track)]);
    m_Tracks[static_cast<size_t>(track)] = std::move(entry);
    Retire(std::move(old));
    return raw;
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                         float delay) {
    TrackEntry* last = GetCurrent(track);
    if (!last) return SetAnimation(track, name, loop);
    auto entry = Make(track, name, loop);
    if (!entry) return nullptr;
    while (last->next) last = last->next.get();
    // The delay is stored as a point on the preceding entry's trackTime. After a 2-second clip,
    // 0.5 becomes 2.5, -0.5 becomes 1.5 and -3 is held at 0. A looping predecessor counts one pass
    // as its length, so with delay 0 it can hand over after the first.
    entry->delay =
        delay <= 0.0f ? std::max(0.0f, last->duration() + delay) : last->duration() + delay;
    TrackEntry* raw = entry.get();
    last->next = std::move(entry);
    return raw;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return nullptr;
    return m_Tracks[static_cast<size_t>(track)].get();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return;
    // Leaves an empty slot instead of erasing it, so the other tracks keep their numbers.
    Retire(std::move(m_Tracks[static_cast<size_t>(track)]));
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < m_Tracks.size(); ++i) Retire(std::move(m_Tracks[i]));
    m_Tracks.clear();
}

// Holds m_Depth above zero for the whole pass, so entries replaced by listeners are freed only
// after the last track. Tracks are walked by index because a listener may grow the vector, which
// would invalidate iterators.
void AnimationState::Update(float deltaTime) {
    ++m_Depth;
    for (size_t i = 0; i < m_Tracks.size(); ++i) UpdateTrack(i, deltaTime * timeScale);
    if (--m_Depth == 0) m_Retired.clear();
}

void AnimationState::UpdateTrack(size_t index, float deltaTime) {
    TrackEntry* e = m_Tracks[index].get();
    if (!e) return;
    // Checked after each notice, since a listener may have replaced the entry or cleared the
    // tracks. Comparing addresses works because retired entries are not freed during the update,
    // so a new entry cannot reuse the old address.
    auto current = [&] { return index < m_Tracks.size() && m_Tracks[index].get() == e; };
    if (!e->started) {
        e->started = true;
        Start.Invoke(*e);
        if (!current()) return;
    }
    const float previous = e->trackTime;
    e->trackTime += deltaTime * e->timeScale;
    FireEvents(*e, previous, e->trackTime);
    if (!current()) return;

    const float d = e->duration();
    // A zero-length clip takes this branch even when looping, which keeps the divisions below away
    // from zero; it completes once.
    if (d <= 0.0f || !e->loop) {
        if (!e->completed && e->trackTime >= d) {
            e->completed = true;
            Complete.Invoke(*e);
            if (!current()) return;
        }
    } else {
        // Counts the pass boundaries crossed in this step. With a 0.5-second loop going from 0.4
        // to 1.6, before is 0 and after is 3, so Complete is sent three times.
        const int before = static_cast<int>(std::floor(previous / d));
        const int after = static_cast<int>(std::floor(e->trackTime / d));
        for (int k = std::max(before, after - kMaxLoopsPerStep); k < after; ++k) {
            Complete.Invoke(*e);
            if (!current()) return;
        }
    }

    if (e->next && e->trackTime >= e->next->delay) {
        // The time past the handover point carries over, so a queue does not drift with frame
        // length: at trackTime 2.1 with a delay of 2.0 the next entry begins at 0.1.
        const float overflow = e->trackTime - e->next->delay;
        // Taken out of its predecessor first, or it would be retired along with it.
        std::unique_ptr<TrackEntry> next = std::move(e->next);
        std::unique_ptr<TrackEntry> old = std::move(m_Tracks[index]);
        TrackEntry* started = next.get();
        m_Tracks[index] = std::move(next);
        Retire(std::move(old));
        if (index >= m_Tracks.size() || m_Tracks[index].get() != started) return;
        // Set here because Start is sent just below; otherwise the next update would send it
        // again.
        started->started = true;
        started->trackTime = overflow;
        Start.Invoke(*started);
    }
}

// Fires events whose time lies after `from` and up to `to`, so an event on a step boundary fires
// once. In a 1-second loop stepping from 0.9 to 1.3, an event at 0.25 is tested at 0.25 and 1.25,
// and only the second fires.
void AnimationState::FireEvents(TrackEntry& entry, float from, float to) {
    const SkeletonClip* clip = entry.animation;
    if (!clip || clip->events.empty()) return;
    const size_t index = static_cast<size_t>(entry.trackIndex);
    auto current = [&] { return index < m_Tracks.size() && m_Tracks[index].get() == &entry; };
    // An event at time 0 fires on the first step.
    const double lo = from <= 0.0f ? -1e-9 : from;
    const double d = clip->duration;
    int firstLoop = 0, lastLoop = 0;
    if (entry.loop && d > 0.0) {
        firstLoop = static_cast<int>(std::floor(std::max(0.0, lo) / d));
        lastLoop = static_cast<int>(std::floor(to / d));
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
    }
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& ev : clip->events) {
            const double at = loop * d + ev.time;
            if (at <= lo || at > to) continue;
            // trackTime keeps running past the end of a non-looping clip, so events placed beyond
            // its duration must be ruled out here.
            if (!entry.loop && ev.time > clip->duration) continue;
            EventFired.Invoke(entry, ev);
            if (!current()) return;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    // A completed entry still poses the skeleton, held at its clip's end, until it is replaced or
    // cleared.
    for (const auto& e : m_Tracks)
        if (e && e->animation) skeleton.ApplyClip(*e->animation, e->AnimationTime());
}

double AnimationState::SecondsToNextTurn() const {
    // Past this, a key is the one just reached, not the next.
    constexpr double kReached = 1e-4;
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& e : m_Tracks) {
        if (!e || !e->animation || e->completed) continue;
        const double t = e->AnimationTime();
        double ahead = e->animation->duration - t;
        const auto consider = [&](double at) {
            if (at > t + kReached) ahead = std::min(ahead, at - t);
        };
        for (const auto& line : e->animation->timelines)
            for (const auto& key : line.keys) consider(key.time);
        for (const auto& ev : e->animation->events) consider(ev.time);
        // Dividing by both speeds turns clip time into seconds as passed to Update: a key 0.75
        // ahead at a combined rate of 0.5 is 1.5 seconds away. A stopped or reversed track adds no
        // candidate.
        const double rate = double(e->timeScale) * timeScale;
        if (rate > 0.0) soonest = std::min(soonest, std::max(ahead, 0.0) / rate);
    }
    return soonest;
}

// Also true when nothing plays at all, so it must be read together with animating().
bool AnimationState::looping() const {
    for (const auto& entry : m_Tracks)
        if (entry && entry->animation && (!entry->loop || entry->next) &&
            (!entry->completed || entry->next))
            return false;
    return true;
}

bool AnimationState::animating() const {
    for (const auto& entry : m_Tracks)
        if (entry && entry->animation && (entry->loop || !entry->completed || entry->next))
            return true;
    return false;
}

}  // namespace engine
