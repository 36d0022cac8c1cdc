// AudioClip: format checks and float conversion.
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/app/Log.h"

namespace engine {

namespace {
// Builds 16-bit PCM clips through static factories that all go through Create, so one format check
// guards the constructor's division by the channel count. The frame count is stored apart from the
// samples: LengthOnly sets it with no data, and Pending leaves both empty until Fill supplies
// them. The atomic counter gives each clip its id, starting at 1.
std::atomic<uint64_t> s_NextClipId{0};
}

// m_Frames reads m_Data and m_Channels, not the moved-from argument, so those members must stay
// declared before it.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : m_Name(std::move(name)),
      m_Frequency(frequency),
      m_Channels(channels),
      m_Data(std::move(samples)),
      m_Frames(int64_t(m_Data.size()) / m_Channels),
      m_Id(++s_NextClipId) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<int16_t> samples) {
    if (channels < 1 || channels > 2 || frequency <= 0 ||
        samples.size() % size_t(std::max(channels, 1)) != 0) {
        Log::Warning("audio clip \"" + name + "\" has a bad format (" + std::to_string(channels) +
                     " channels, " + std::to_string(frequency) + " Hz, " +
                     std::to_string(samples.size()) + " samples): it stays silent");
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), 44100, 1, {}));
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), frequency, channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int frequency, int channels) {
    auto clip = Create(std::move(name), frequency, channels, {});
    clip->m_Ready = false;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LengthOnly(std::string name, int frequency, int channels,
                                                 int64_t frames) {
    auto clip = Create(std::move(name), frequency, channels, {});
    // Create may have swapped a bad format for the silent one; the mismatch shows it, and the clip
    // then keeps zero frames.
    if (clip->frequency() == frequency && clip->channels() == channels)
        clip->m_Frames = std::max<int64_t>(0, frames);
    return clip;
}

void AudioClip::Fill(std::vector<int16_t> samples) {
    if (m_Ready) return;
    // Set before the check, so a refused buffer still ends the wait and leaves an empty clip.
    m_Ready = true;
    if (samples.size() % size_t(m_Channels) != 0) {
        Log::Warning("audio clip \"" + m_Name +
                     "\" was made with a partial frame: it stays silent");
        return;
    }
    m_Data = std::move(samples);
    m_Frames = int64_t(m_Data.size()) / m_Channels;
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, int frequency, int channels,
                                                 const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // NaN and infinities become silence, since clamp would let NaN through to lround. 0.5
        // gives 16383.5, stored as 16384.
        const float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        pcm[i] = int16_t(std::lround(v * 32767.0f));
    }
    return Create(std::move(name), frequency, channels, std::move(pcm));
}

}  // namespace engine
