// A small additive synthesizer that renders notes, bells, plucks and filtered noise into a mono
// PCM buffer, so that every sound of a game can be made in code at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Attack and release in seconds; decay is the time the level takes to fall by 1/e after the
// attack (0: hold at full level until the release).
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float release = 0.02f;
};

// One partial of an additive voice: frequency ratio to the fundamental, amplitude, and how
// much faster than the voice's envelope it dies away (1: same rate).
struct SynthPartial {
    float ratio = 1.0f;
    float amplitude = 1.0f;
    float decayScale = 1.0f;
};

class Synth {
public:
    Synth(int sampleRate, float seconds);
    // Sample frames in a buffer of `seconds`, as the constructor and WrapTail size it: the
    // length of a sound can be known without rendering it.
    static std::size_t FrameCount(int sampleRate, float seconds);

    int sampleRate() const { return m_SampleRate; }
    float seconds() const { return static_cast<float>(m_Samples.size()) / m_SampleRate; }
    const std::vector<float>& samples() const { return m_Samples; }

    // An additive voice: the partials of `freq`, shaped by `env`, held for `duration` seconds
    // and then released. `glideTo` > 0 slides the pitch exponentially to that frequency over
    // the held part; `vibratoDepth` is a fraction of the frequency swung at 5.5 Hz.
    void Voice(float start, float duration, float freq, float gain,
               const std::vector<SynthPartial>& partials, SynthEnvelope env, float glideTo = 0.0f,
               float vibratoDepth = 0.0f);

    // A struck string: slightly stretched partials, the upper ones dying faster.
    void Piano(float start, float freq, float gain, float length);
    // A struck metal bar: inharmonic partials with a long ring.
    void Bell(float start, float freq, float gain, float length);
    // A brass note: bright harmonics that swell in with the attack, a touch of vibrato.
    void Brass(float start, float duration, float freq, float gain);
    // A short hollow knock, like wood on wood; the pitch drops a little as it sounds.
    void Knock(float start, float freq, float gain, float length);
    // White noise through a band-pass filter whose centre moves from `fromHz` to `toHz`: a
    // whoosh when it sweeps, a soft hiss or click when it is short.
    void Noise(float start, float duration, float gain, float fromHz, float toHz, SynthEnvelope env,
               uint32_t seed);

    // Scales the whole buffer down when its peak is above `peak` (never up).
    void Limit(float peak);
    // Makes the buffer a seamless loop of `loopSeconds`: whatever rings on past the loop's end
    // is added onto its start, and the buffer is cut to the loop.
    void WrapTail(float loopSeconds);
    // Fades the first and last `seconds` so the buffer starts and ends at silence.
    void FadeEdges(float seconds);
    float Peak() const;

    // 16-bit samples; values are clamped, so a buffer limited to 1 or less never wraps.
    std::vector<int16_t> ToPcm16() const;

private:
    int IndexOf(float t) const;

    int m_SampleRate;
    std::vector<float> m_Samples;
};

}  // namespace engine
