// Plays a skeleton's animations on numbered tracks. A track plays one entry at a time;
// SetAnimation replaces it, AddAnimation queues after it. Listeners hear when an entry starts
// (on the first update that plays it), completes (at the end of each loop, or once at the end
// of a non-looping animation), ends (replaced or cleared) and passes a timeline event.
// Listeners may set or clear animations while they run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Event.h"

namespace engine {

class AnimationState {
public:
    explicit AnimationState(SkeletonDataAsset data);

    // Null (with a warning) when the data has no animation of that name.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Starts after the track's last entry has run `delay` seconds past its end (a `delay` of
    // zero or less: when it ends, earlier by that much), or at once on an empty track.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    size_t trackCount() const { return m_Tracks.size(); }
    // Whether a track still moves: a loop, an entry short of its end, or one queued after it.
    bool animating() const;
    // Whether every track that still moves plays a loop, with nothing queued after it.
    bool looping() const;
    // Seconds of the state's own time until its motion next turns: a key, an event or the end
    // of a pass on any track (infinity with nothing playing). In between, parts move evenly.
    double SecondsToNextTurn() const;

    void Update(float deltaTime);
    // Poses the skeleton: setup pose, then the tracks in order.
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1.0f;
    Event<TrackEntry&> Start;
    Event<TrackEntry&> Complete;
    Event<TrackEntry&> End;
    Event<TrackEntry&, const SkeletonEvent&> EventFired;

private:
    std::unique_ptr<TrackEntry> Make(int track, const std::string& name, bool loop);
    void Retire(std::unique_ptr<TrackEntry> entry);
    // Advances one track; returns once the entry there has changed or the step is done.
    void UpdateTrack(size_t index, float deltaTime);
    void FireEvents(TrackEntry& entry, float from, float to);

    SkeletonDataAsset m_Data;
    std::vector<std::unique_ptr<TrackEntry>> m_Tracks;
    // Entries replaced while listeners run are kept until the update is over.
    std::vector<std::unique_ptr<TrackEntry>> m_Retired;
    int m_Depth = 0;
};

}  // namespace engine
