// The silent device: voices last as long as their clip would play, measured on the game's
// unscaled clock, so that "is it still playing" reads the same as with sound.
#pragma once

#include <unordered_map>

#include "platform/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override { m_Voices.clear(); }
    bool audible() const override { return false; }

    float GainOf(VoiceId voice) const;
    size_t voiceCount() const { return m_Voices.size(); }

private:
    struct Voice {
        double endsAt;  // unscaled time; infinite when looping
        float gain;
    };
    std::unordered_map<VoiceId, Voice> m_Voices;
    VoiceId m_Next = 0;
};

}  // namespace engine
