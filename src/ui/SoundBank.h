// The game's sounds, made in code: one synthesized clip for each sound id and the looping
// background music.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kavro {

struct SynthesizedSound {
    std::string id;
    int sampleRate = 0;
    std::vector<int16_t> pcm;  // mono
    // Length in samples, also when `pcm` is left out.
    int64_t frames = 0;
    bool isLoop = false;
    float volume = 1.0f;
};

class SoundBank {
public:
    static constexpr int SAMPLE_RATE = 44100;

    // Every effect of the catalogue ("Audio.NONE" names the absence of a sound and gets none).
    static std::vector<SynthesizedSound> BuildEffects();
    // The background music, one seamless loop.
    static SynthesizedSound BuildMusic();
    // What BuildEffects and BuildMusic make, in the same order, with their lengths but without
    // the samples: for setting the sounds up while they are still being made, or for a run
    // that has no sound device to play them on.
    static std::vector<SynthesizedSound> DescribeEffects();
    static SynthesizedSound DescribeMusic();
    // One effect by id; an id outside the catalogue gives an empty sound.
    static SynthesizedSound BuildEffect(const std::string& id);

    // Frequency of the note of the streak bar's n-th step (1 to 10), rising along a major scale.
    static float StreakNoteFrequency(int n);
};

}  // namespace Kavro
