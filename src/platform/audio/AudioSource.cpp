// AudioSource: voices on the active device, kept at the right gain.
#include "platform/audio/AudioSource.h"

#include <limits>

#include "platform/time/Time.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"

namespace engine {

float AudioSource::EffectiveGain() const {
    if (mute) return 0.0f;
    const AudioMixer& m = mixer ? *mixer : AudioMixer::Main();
    return std::clamp(volume, 0.0f, 1.0f) * m.GroupGain(outputAudioMixerGroup);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioDevice& d = AudioDevice::Active();
    if (m_Voice) d.Stop(m_Voice);
    m_PlayWhenReady = clip && !clip->ready();
    m_Voice = clip && !m_PlayWhenReady ? d.Play(clip, EffectiveGain(), loop) : 0;
    const bool sounding = clip && !m_PlayWhenReady && clip->samples() > 0;
    m_EndsAt = !sounding ? -1.0
               : loop    ? std::numeric_limits<double>::infinity()
                         : double(Time::unscaledTime()) + clip->length();
}

void AudioSource::Stop() {
    if (m_Voice) AudioDevice::Active().Stop(m_Voice);
    m_Voice = 0;
    m_PlayWhenReady = false;
    m_EndsAt = -1.0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    const VoiceId v = AudioDevice::Active().Play(oneShot, EffectiveGain() * volumeScale, false);
    if (v) m_Shots.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    // Game time decides, not the device: a sound device plays on its own thread in real time,
    // and what the game does next (which player is free) must be the same in a window as
    // headless, and in a replay as when it was recorded.
    return double(Time::unscaledTime()) < m_EndsAt;
}

void AudioSource::LateUpdate() {
    // A looping sound (music) starts late rather than never; a short one would now be late.
    if (m_PlayWhenReady && clip && clip->ready()) {
        m_PlayWhenReady = false;
        if (loop) Play();
    }
    AudioDevice& d = AudioDevice::Active();
    const float gain = EffectiveGain();
    if (m_Voice) {
        if (d.IsPlaying(m_Voice))
            d.SetGain(m_Voice, gain);
        else
            m_Voice = 0;
    }
    std::erase_if(m_Shots, [&](const Shot& s) {
        if (!d.IsPlaying(s.voice)) return true;
        d.SetGain(s.voice, gain * s.scale);
        return false;
    });
}

void AudioSource::OnDisable() {
    Stop();
    for (const Shot& s : m_Shots) AudioDevice::Active().Stop(s.voice);
    m_Shots.clear();
}

void AudioSource::OnDestroy() {
    OnDisable();
}

}  // namespace engine
