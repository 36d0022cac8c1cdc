// Renders additive voices and filtered noise into a float buffer.
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Mixes notes and noise into one mono float buffer by adding to what is already there. Piano,
// Bell, Brass and Knock are recipes over Voice, with Noise supplying the strike of some; IndexOf
// turns their times into sample positions, and whatever falls outside the buffer is cut. Sums may
// pass 1 while mixing, so Limit belongs after the last sound is added, and ToPcm16 clips whatever
// still exceeds the range.
constexpr float kTwoPi = 6.28318530717958647692f;
// About -100 dB: below what a 16-bit sample can hold.
constexpr double kInaudible = 1e-5;

// sin(2 pi x) for x in [0, 1) from a table: a moving pitch needs a sine per sample and partial,
// and the table's error (below 1e-6) is far under what 16 bits can hold.
float SineOfTurn(double x) {
    constexpr int kSize = 4096;
    static const std::vector<float> kTable = [] {
        // The extra entry repeats the start of the turn, so interpolation can read i + 1 even when
        // i is 4095.
        std::vector<float> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i)
            t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * M_PI * i / kSize));
        return t;
    }();
    const double pos = x * kSize;
    const int i = static_cast<int>(pos);
    const float frac = static_cast<float>(pos - i);
    return kTable[static_cast<size_t>(i)] +
           frac * (kTable[static_cast<size_t>(i) + 1] - kTable[static_cast<size_t>(i)]);
}

// Level of an envelope `t` seconds after the note started, for a note held `duration` seconds.
float EnvelopeAt(const SynthEnvelope& env, float decay, float t, float duration) {
    if (t < 0.0f) return 0.0f;
    auto held = [&](float u) {
        float level = env.attack > 0.0f && u < env.attack ? u / env.attack : 1.0f;
        if (decay > 0.0f && u > env.attack) level *= std::exp(-(u - env.attack) / decay);
        return level;
    };
    if (t <= duration) return held(t);
    if (env.release <= 0.0f) return 0.0f;
    float r = (t - duration) / env.release;
    // The release starts from the level reached at `duration`, so a note let go during its attack
    // does not jump. Halfway through, (1 - 0.5) squared leaves a quarter of that level.
    return r >= 1.0f ? 0.0f : held(duration) * (1.0f - r) * (1.0f - r);
}

// Noise is part of the sound's design, not a game chance: a fixed generator per call keeps
// every clip identical from run to run without touching the shared random state.
struct XorShift {
    // Must not be zero: the shifts would then return zero for ever.
    uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it on -1..1.
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

}  // namespace

Synth::Synth(int sampleRate, float seconds)
    : m_SampleRate(std::max(1, sampleRate)), m_Samples(FrameCount(sampleRate, seconds), 0.0f) {}

// Rounds to the nearest frame: 0.5 s at 44100 Hz is 22050. Negative lengths give an empty buffer.
size_t Synth::FrameCount(int sampleRate, float seconds) {
    return static_cast<size_t>(
        std::floor(std::max(0.0f, seconds) * static_cast<float>(std::max(1, sampleRate)) + 0.5f));
}

// The result can be negative or past the end, so callers clamp it before indexing.
int Synth::IndexOf(float t) const {
    return static_cast<int>(std::floor(t * static_cast<float>(m_SampleRate) + 0.5f));
}

// Works out the attack and release curve once, then adds the partials one at a time. Decay is left
// out of that curve because each partial has its own rate.
void Synth::Voice(float start, float duration, float freq, float gain,
                  const std::vector<SynthPartial>& partials, SynthEnvelope env, float glideTo,
                  float vibratoDepth) {
    const int first = std::max(0, IndexOf(start));
    const int last = std::min(static_cast<int>(m_Samples.size()),
                              IndexOf(start + duration + std::max(0.0f, env.release)));
    if (first >= last || freq <= 0.0f) return;
    const int count = last - first;
    const float nyquist = 0.5f * static_cast<float>(m_SampleRate);
    const float dt = 1.0f / static_cast<float>(m_SampleRate);

    // The attack ramp and the release, shared by every partial.
    std::vector<float> shape(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * dt;
        float level = env.attack > 0.0f && t < env.attack ? t / env.attack : 1.0f;
        if (t > duration) {
            const float r = env.release > 0.0f ? (t - duration) / env.release : 1.0f;
            level *= r >= 1.0f ? 0.0f : (1.0f - r) * (1.0f - r);
        }
        shape[static_cast<size_t>(i)] = gain * level;
    }

    // Pitch per sample, only when it moves; a steady pitch turns a phasor instead, which keeps
    // long notes cheap.
    const bool moving = (glideTo > 0.0f && glideTo != freq) || vibratoDepth > 0.0f;
    std::vector<float> pitch;
    if (moving) {
        pitch.resize(static_cast<size_t>(count));
        // The glide multiplies by equal ratios in equal times: from 400 Hz to 100 Hz it passes 200
        // Hz halfway, then holds the target through the release.
        const float glideRatio = glideTo > 0.0f ? glideTo / freq : 1.0f;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            float f = freq;
            if (glideRatio != 1.0f && duration > 0.0f)
                f *= std::pow(glideRatio, std::min(t / duration, 1.0f));
            // Vibrato depth grows over the first 0.15 s, so the note starts on pitch.
            if (vibratoDepth > 0.0f)
                f *= 1.0f + vibratoDepth * std::sin(kTwoPi * 5.5f * t) * std::min(t / 0.15f, 1.0f);
            pitch[static_cast<size_t>(i)] = f;
        }
    }

    const int attackEnd = static_cast<int>(env.attack * static_cast<float>(m_SampleRate));
    float* out = m_Samples.data() + first;
    for (const SynthPartial& p : partials) {
        // A partial above the band would fold back as a false tone.
        if (freq * p.ratio * (moving ? 1.1f : 1.0f) >= nyquist) continue;
        // A decay of 2 s with a scale of 4 becomes 0.5 s; the floor keeps a zero scale from
        // dividing by zero.
        const float decay = env.decay > 0.0f ? env.decay / std::max(p.decayScale, 1e-3f) : 0.0f;
        // Multiplying by this once per sample gives exp(-t / decay) without an exp call each time;
        // with no decay it is 1 and the level holds.
        const double fall = decay > 0.0f ? std::exp(-static_cast<double>(dt) / decay) : 1.0;
        double level = p.amplitude;
        if (moving) {
            double phase = 0.0;
            for (int i = 0; i < count; ++i) {
                out[i] += static_cast<float>(level) * SineOfTurn(phase) * shape[i];
                // Phase is accumulated rather than computed as frequency times time, so a changing
                // pitch causes no jump in the wave.
                phase += static_cast<double>(pitch[static_cast<size_t>(i)] * p.ratio * dt);
                // Keeps the phase in [0, 1), the range SineOfTurn's table lookup needs.
                phase -= std::floor(phase);
                if (i >= attackEnd) {
                    level *= fall;
                    if (level < kInaudible) break;
                }
            }
        } else {
            const double step = kTwoPi * static_cast<double>(freq * p.ratio * dt);
            const double cosStep = std::cos(step), sinStep = std::sin(step);
            double re = 1.0, im = 0.0;
            for (int i = 0; i < count; ++i) {
                out[i] += static_cast<float>(level * im) * shape[i];
                // Held apart because the next line still needs the old `re`.
                const double nre = re * cosStep - im * sinStep;
                im = re * sinStep + im * cosStep;
                re = nre;
                if ((i & 1023) == 1023) {  // keep the phasor on the unit circle
                    const double m = 1.0 / std::sqrt(re * re + im * im);
                    re *= m;
                    im *= m;
                }
                if (i >= attackEnd) {
                    level *= fall;
                    if (level < kInaudible) break;  // a partial that has died away costs nothing
                }
            }
        }
    }
}

// Upper partials are weaker and shorter: for a 2 s note the fundamental decays over 0.6 s, the
// eighth over 0.6 / 5.2, about 0.12 s.
void Synth::Piano(float start, float freq, float gain, float length) {
    std::vector<SynthPartial> partials;
    for (int k = 1; k <= 8; ++k) {
        const float kf = static_cast<float>(k);
        // Stiff strings sound their overtones a little sharp.
        partials.push_back({kf * std::sqrt(1.0f + 0.0004f * kf * kf), 1.0f / std::pow(kf, 1.3f),
                            1.0f + 0.6f * (kf - 1.0f)});
    }
    Voice(start, length, freq, gain * 0.55f, partials, {0.004f, length * 0.3f, 0.08f});
    Noise(start, 0.012f, gain * 0.15f, freq * 4.0f, freq * 4.0f, {0.001f, 0.004f, 0.005f}, 7u);
}

void Synth::Bell(float start, float freq, float gain, float length) {
    static const std::vector<SynthPartial> kPartials = {
        {1.0f, 1.0f, 1.0f},  {2.0f, 0.55f, 1.4f},  {2.76f, 0.4f, 1.8f},
        {5.4f, 0.22f, 2.6f}, {8.93f, 0.12f, 3.4f},
    };
    // With decay at 0.35 of the length, the fundamental has fallen to about 6% when the short
    // release begins.
    Voice(start, length, freq, gain * 0.45f, kPartials, {0.002f, length * 0.35f, 0.05f});
}

void Synth::Brass(float start, float duration, float freq, float gain) {
    std::vector<SynthPartial> body;
    std::vector<SynthPartial> edge;
    for (int k = 1; k <= 10; ++k) {
        const float kf = static_cast<float>(k);
        (k <= 3 ? body : edge).push_back({kf, 1.0f / kf, 1.0f});
    }
    // The bright upper harmonics swell in later than the body, as a player's lip tightens.
    Voice(start, duration, freq, gain * 0.35f, body, {0.03f, 0.0f, 0.09f}, 0.0f, 0.004f);
    // Start, pitch and vibrato match the call above, so the two halves stay in step and are heard
    // as one note.
    Voice(start, duration, freq, gain * 0.35f, edge, {0.09f, 0.0f, 0.07f}, 0.0f, 0.004f);
}

void Synth::Knock(float start, float freq, float gain, float length) {
    static const std::vector<SynthPartial> kPartials = {
        {1.0f, 1.0f, 1.0f}, {2.32f, 0.45f, 1.8f}, {3.91f, 0.2f, 2.8f}};
    // The glide ends at 85% of the pitch, so a 200 Hz knock falls to 170 Hz over its length.
    Voice(start, length, freq, gain * 0.6f, kPartials, {0.001f, length * 0.25f, 0.01f},
          freq * 0.85f);
    Noise(start, 0.008f, gain * 0.25f, freq * 3.0f, freq * 2.0f, {0.0005f, 0.003f, 0.004f}, 11u);
}

// Both frequencies must be above zero, as the sweep is built on their ratio. The same seed and
// settings give the same noise.
void Synth::Noise(float start, float duration, float gain, float fromHz, float toHz,
                  SynthEnvelope env, uint32_t seed) {
    const int first = std::max(0, IndexOf(start));
    const int last = std::min(static_cast<int>(m_Samples.size()),
                              IndexOf(start + duration + std::max(0.0f, env.release)));
    if (first >= last) return;
    // Zero would lock the generator, so it is replaced by a fixed non-zero state.
    XorShift rng{seed == 0 ? 0x9e3779b9u : seed};
    const float fs = static_cast<float>(m_SampleRate);
    const float dt = 1.0f / fs;
    const float damping = 0.7f;
    float low = 0.0f;
    float band = 0.0f;
    for (int i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) * dt;
        const float u = duration > 0.0f ? std::min(t / duration, 1.0f) : 1.0f;
        // From 500 Hz to 2000 Hz the centre passes 1000 Hz halfway, an even sweep in pitch.
        const float centre = fromHz * std::pow(toHz / fromHz, u);
        // The filter's tuning term stays below 1 so the filter cannot run away.
        const float tune = std::min(2.0f * std::sin(kTwoPi * 0.5f * centre / fs), 0.99f);
        // One step of a state-variable filter: `high` uses the previous `low` and `band`, then
        // `band` is updated, then `low` from the new `band`. The order is part of the filter; its
        // band output is what is mixed.
        const float high = rng.Next() - low - damping * band;
        band += tune * high;
        low += tune * band;
        m_Samples[static_cast<size_t>(i)] += gain * band * EnvelopeAt(env, env.decay, t, duration);
    }
}

void Synth::Limit(float peak) {
    const float current = Peak();
    if (current <= peak || current <= 0.0f) return;
    // A peak of 2.0 with a limit of 0.8 scales everything by 0.4, keeping the balance between
    // sounds.
    const float scale = peak / current;
    for (float& s : m_Samples) s *= scale;
}

void Synth::WrapTail(float loopSeconds) {
    const size_t loop = static_cast<size_t>(std::max(1, IndexOf(loopSeconds)));
    if (loop >= m_Samples.size()) return;
    // The modulo folds tails longer than the loop: with a loop of 3 and 8 samples, 3 to 7 land on
    // 0, 1, 2, 0, 1. Targets lie below `loop` and sources do not, so nothing is added twice.
    for (size_t i = loop; i < m_Samples.size(); ++i) m_Samples[(i - loop) % loop] += m_Samples[i];
    m_Samples.resize(loop);
}

void Synth::FadeEdges(float seconds) {
    // Capped at half the buffer so the two fades never overlap. When it is 0 the loop is skipped,
    // and with it the division by n.
    const size_t n =
        std::min(m_Samples.size() / 2, static_cast<size_t>(std::max(0, IndexOf(seconds))));
    for (size_t i = 0; i < n; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(n);
        m_Samples[i] *= w;
        m_Samples[m_Samples.size() - 1 - i] *= w;
    }
}

float Synth::Peak() const {
    float peak = 0.0f;
    // Absolute values, so a deep negative swing counts as much as a positive one.
    for (float s : m_Samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

std::vector<int16_t> Synth::ToPcm16() const {
    std::vector<int16_t> out(m_Samples.size());
    for (size_t i = 0; i < m_Samples.size(); ++i)
        out[i] =
            static_cast<int16_t>(std::lround(std::clamp(m_Samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace engine
