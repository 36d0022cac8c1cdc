// A skeletal animation as far as the board needs it: tracks that play named animations,
// looping or once, queued one after another, and cleared. The runtime proper (skeleton data,
// skins, listeners, drawing) builds on this.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class SkeletonAnimation : public Component {
public:
    struct Entry {
        std::string name;
        bool loop = false;
    };
    void ClearTracks() { m_Tracks.clear(); }
    void ClearTrack(int track) {
        if (track >= 0 && track < static_cast<int>(m_Tracks.size())) m_Tracks[track].clear();
    }
    void SetAnimation(int track, const std::string& name, bool loop) {
        Track(track).assign(1, Entry{name, loop});
    }
    void AddAnimation(int track, const std::string& name, bool loop) {
        Track(track).push_back(Entry{name, loop});
    }
    // What the track plays, in order; empty when cleared.
    const std::vector<Entry>& queued(int track) const {
        static const std::vector<Entry> none;
        return track >= 0 && track < static_cast<int>(m_Tracks.size()) ? m_Tracks[track] : none;
    }

private:
    std::vector<Entry>& Track(int track) {
        if (track >= static_cast<int>(m_Tracks.size())) m_Tracks.resize(track + 1);
        return m_Tracks[track];
    }
    std::vector<std::vector<Entry>> m_Tracks;
};

}  // namespace engine
