// One request to play a sound effect or the music: what tests and testers read back.
#pragma once

#include <cstdint>
#include <string>

namespace Kavro {

struct SoundPlay {
    std::string id;
    bool music = false;
    int64_t frame = 0;
    // The player's effects or music switch was off, so nothing was heard.
    bool muted = false;
};

}  // namespace Kavro
