// One configured sound: its id, its clip, whether it loops and how loud it plays; and the
// catalogue of every sound id the game knows.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Kavro {

struct AudioInfo {
    std::string id;
    std::shared_ptr<const engine::AudioClip> clip;
    bool isLoop = false;
    float volume = 1.0f;

    // Every id of the catalogue, for choosing ids when configuring.
    static const std::vector<std::string>& GetAudioEvents();
};

}  // namespace Kavro
