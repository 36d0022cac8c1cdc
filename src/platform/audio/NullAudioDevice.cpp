// NullAudioDevice and the active device.
#include "platform/audio/NullAudioDevice.h"

#include <limits>

#include "platform/time/Time.h"

namespace engine {

namespace {
// Holds the process-wide active device, which is not owned here, and a silent fallback used while
// none is set. The silent device plays nothing: a voice is just an end time and a gain, and
// IsPlaying compares that end time with the unscaled clock.
AudioDevice* s_Active = nullptr;
NullAudioDevice& Fallback() {
    static NullAudioDevice device;
    return device;
}
}  // namespace

AudioDevice::~AudioDevice() {
    // A destroyed device must not stay active; clearing the pointer sends later calls to the
    // fallback.
    if (s_Active == this) s_Active = nullptr;
}

AudioDevice& AudioDevice::Active() {
    return s_Active ? *s_Active : Fallback();
}

void AudioDevice::SetActive(AudioDevice* device) {
    s_Active = device;
}

VoiceId NullAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) {
    if (!clip || clip->samples() == 0) return 0;
    const double now = Time::unscaledTime();
    // Finished one-shots are forgotten now and then, so a long session does not pile them up.
    if (m_Next % 64 == 0)
        std::erase_if(m_Voices, [now](const auto& v) { return now >= v.second.endsAt; });
    // The counter goes up before use, so the first voice is 1 and 0 stays free to mean no voice. A
    // loop never expires, so it stays until Stop or StopAll removes it.
    m_Voices[++m_Next] = {loop ? std::numeric_limits<double>::infinity() : now + clip->length(),
                          gain};
    return m_Next;
}

void NullAudioDevice::SetGain(VoiceId voice, float gain) {
    if (auto it = m_Voices.find(voice); it != m_Voices.end()) it->second.gain = gain;
}

void NullAudioDevice::Stop(VoiceId voice) {
    m_Voices.erase(voice);
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    auto it = m_Voices.find(voice);
    return it != m_Voices.end() && Time::unscaledTime() < it->second.endsAt;
}

float NullAudioDevice::GainOf(VoiceId voice) const {
    auto it = m_Voices.find(voice);
    return it == m_Voices.end() ? 0.0f : it->second.gain;
}

}  // namespace engine
