// One animation playing on a track of an AnimationState, and what is queued after it.
#pragma once

#include <memory>

#include "platform/anim/SkeletonData.h"

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    const SkeletonClip* animation = nullptr;
    bool loop = false;
    float trackTime = 0.0f;  // seconds since it started playing
    float timeScale = 1.0f;
    // For a queued entry: seconds of the entry before it after which it starts.
    float delay = 0.0f;
    bool started = false;
    bool completed = false;  // a non-looping entry that reached its end
    std::unique_ptr<TrackEntry> next;

    const std::string& name() const {
        static const std::string empty;
        return animation ? animation->name : empty;
    }
    float duration() const { return animation ? animation->duration : 0.0f; }
    // Time within the animation: wraps for loops, holds the last frame otherwise.
    float AnimationTime() const;
};

}  // namespace engine
