// Where sound goes: a backend plays clips on voices at a gain. The SDL backend drives the
// sound card; the null backend (the default, and what every test uses) plays nothing but
// keeps the bookkeeping, so the game behaves the same with or without sound.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

using VoiceId = uint64_t;  // 0: no voice

class AudioDevice {
public:
    virtual ~AudioDevice();

    // The device sources play through (never null: a null device when none is set).
    static AudioDevice& Active();
    static void SetActive(AudioDevice* device);

    // `gain` is linear, 0 to 1. Returns 0 when the clip cannot be played.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // False once the voice has finished (or was stopped, or never was).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopAll() = 0;
    // Whether sound reaches a speaker.
    virtual bool audible() const = 0;
};

}  // namespace engine
