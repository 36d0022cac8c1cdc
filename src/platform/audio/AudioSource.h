// A player of one clip on an object: loop, volume, mute, the mixer group it plays through,
// play and stop, and short one-shots over it. Its gain follows its volume and its group's
// mixer volume every frame; it stops when its object is disabled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Behaviour.h"

namespace engine {

class AudioMixer;

class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    // The mixer group it plays through ("Sound" or "Music" in the game's mixer).
    std::string outputAudioMixerGroup = "Sound";
    AudioMixer* mixer = nullptr;  // null: the game's mixer

    void Play();
    void Stop();
    // The clip once more, over whatever plays (not stopped by Stop, not looped).
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    // Playing by the game's clock: from Play until the clip's length has passed in unscaled
    // time (a loop until Stop), whatever the device has actually played so far.
    bool isPlaying() const;

    // The gain it plays at now: volume x mixer group, 0 when muted.
    float EffectiveGain() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceId m_Voice = 0;
    double m_EndsAt = -1.0;  // unscaled time at which it stops playing
    // Play was asked while the clip was still being made: it starts once the clip is ready.
    bool m_PlayWhenReady = false;
    struct Shot {
        VoiceId voice;
        float scale;
    };
    std::vector<Shot> m_Shots;
};

}  // namespace engine
