// Sound through SDL2_mixer. When no sound device opens, it says so in one log line and plays
// silently (like the null device), so the game never stops for want of a speaker.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/NullAudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerLibrary;

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kVoices = 32;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;
    bool audible() const override { return m_Open; }

private:
    Mix_Chunk* Chunk(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(VoiceId voice) const;

    const SdlMixerLibrary* m_Mix = nullptr;
    bool m_Open = false;
    bool m_Subsystem = false;  // SDL's audio subsystem is up (also when no device opened)
    int m_Rate = 0;
    uint16_t m_Format = 0;
    int m_Channels = 0;
    NullAudioDevice m_Silent;  // stands in when no device opened
    struct Converted {
        // Held: a chunk in the device's format plays straight from the clip's samples.
        std::shared_ptr<const AudioClip> source;
        std::vector<uint8_t> bytes;  // empty unless the clip had to be converted
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<uint64_t, Converted> m_Chunks;
    std::vector<uint32_t> m_Generation;  // per channel: which play is on it
};

}  // namespace engine
