// SdlAudioDevice: clips converted once to the device's format, one mixer channel per voice.
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/app/Log.h"
#include "platform/audio/sdl/SdlMixerLibrary.h"

namespace engine {

namespace {
// A voice id carries its channel and the play count of that channel, so that an id of a
// finished sound never reaches a newer sound on the same channel.
VoiceId MakeVoice(int channel, uint32_t generation) {
    return (VoiceId(generation) << 8) | VoiceId(channel + 1);
}
int VolumeOf(float gain) {
    return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    m_Mix = SdlMixerLibrary::Get();
    if (!m_Mix) {
        Log::Warning("sound: no mixer; the game runs silent");
        return;
    }
    m_Subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_Subsystem ||
        // Mono, as every clip is: the device then plays the clips' own samples, where stereo
        // would keep a converted copy of twice the size of each.
        m_Mix->OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Warning(std::string("sound: no audio device (") + SDL_GetError() +
                     "); the game runs silent");
        // Closing the audio subsystem waits for its device-watch thread, up to a tenth of a
        // second with ALSA: on the way to the first frame that waits until the game ends.
        return;
    }
    int channels = 0;
    m_Mix->QuerySpec(&m_Rate, &m_Format, &channels);
    m_Channels = channels;
    m_Mix->AllocateChannels(kVoices);
    m_Generation.assign(kVoices, 0);
    m_Open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_Open) {
        m_Mix->HaltChannel(-1);
        for (auto& [id, c] : m_Chunks) m_Mix->FreeChunk(c.chunk);
        m_Mix->CloseAudio();
    }
    if (m_Subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::shared_ptr<const AudioClip>& clip) {
    auto it = m_Chunks.find(clip->id());
    if (it != m_Chunks.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels()), clip->frequency(), m_Format,
                          Uint8(m_Channels), m_Rate) < 0) {
        Log::Warning("sound: cannot convert \"" + clip->name() + "\": " + SDL_GetError());
        return nullptr;
    }
    Converted c;
    c.source = clip;
    const size_t inBytes = clip->data().size() * sizeof(int16_t);
    if (!cvt.needed) {
        // SDL_mixer only reads a chunk it did not allocate, so the clip's samples serve as is.
        c.chunk = m_Mix->QuickLoad_RAW(
            const_cast<Uint8*>(reinterpret_cast<const Uint8*>(clip->data().data())),
            Uint32(inBytes));
    } else {
        c.bytes.resize(inBytes * size_t(std::max(cvt.len_mult, 1)));
        std::memcpy(c.bytes.data(), clip->data().data(), inBytes);
        cvt.buf = c.bytes.data();
        cvt.len = int(inBytes);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c.bytes.resize(size_t(cvt.len_cvt));
        c.bytes.shrink_to_fit();
        c.chunk = m_Mix->QuickLoad_RAW(c.bytes.data(), Uint32(c.bytes.size()));
    }
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    m_Chunks.emplace(clip->id(), std::move(c));
    return chunk;
}

VoiceId SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) {
    if (!m_Open) return m_Silent.Play(clip, gain, loop);
    if (!clip || !clip->hasSamples()) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    const int channel = m_Mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kVoices) return 0;  // every voice busy: this sound is dropped
    m_Mix->Volume(channel, VolumeOf(gain));
    return MakeVoice(channel, ++m_Generation[size_t(channel)]);
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    if (!voice) return -1;
    const int channel = int(voice & 0xFF) - 1;
    if (channel < 0 || channel >= kVoices || m_Generation[size_t(channel)] != uint32_t(voice >> 8))
        return -1;
    return channel;
}

void SdlAudioDevice::SetGain(VoiceId voice, float gain) {
    if (!m_Open) return m_Silent.SetGain(voice, gain);
    if (const int ch = ChannelOf(voice); ch >= 0) m_Mix->Volume(ch, VolumeOf(gain));
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (!m_Open) return m_Silent.Stop(voice);
    if (const int ch = ChannelOf(voice); ch >= 0) {
        m_Mix->HaltChannel(ch);
        ++m_Generation[size_t(ch)];
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (!m_Open) return m_Silent.IsPlaying(voice);
    const int ch = ChannelOf(voice);
    return ch >= 0 && m_Mix->Playing(ch) != 0;
}

void SdlAudioDevice::StopAll() {
    if (!m_Open) return m_Silent.StopAll();
    m_Mix->HaltChannel(-1);
}

}  // namespace engine
