// The synthesized sounds: one per catalogue id, clean edges, no clipping, distinct from each
// other, streak notes rising in tune, and music that loops without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>

#include "ui/AudioInfo.h"
#include "ui/SoundBank.h"

namespace {

using Kavro::SoundBank;
using Kavro::SynthesizedSound;

// Measures the synthesized samples by loudness, largest step, spectrum and pitch, and holds the
// sound bank to limits on each. The helpers work on plain 16-bit samples and keep no state. The
// effects are rendered once for the whole suite into a map by id, which the tests only read, while
// the music is rendered by the tests that need it. Levels are fractions of 32767, so the loudness
// limits do not depend on clip length.
float Rms(const std::vector<int16_t>& pcm) {
    double sum = 0.0;
    for (int16_t s : pcm) sum += static_cast<double>(s) * s;
    return pcm.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / pcm.size()) / 32767.0);
}

// The largest jump between neighbouring samples, used as the yardstick for a loop's seam. The
// subtraction is done in int, so even a jump from -32768 to 32767 does not overflow. Fewer than
// two samples give 0.
int MaxStep(const std::vector<int16_t>& pcm) {
    int step = 0;
    for (size_t i = 1; i < pcm.size(); ++i) step = std::max(step, std::abs(pcm[i] - pcm[i - 1]));
    return step;
}

// Energy in 96 log-spaced bands (about a semitone each) of the first 8192 samples, as a unit
// vector.
std::vector<double> Fingerprint(const std::vector<int16_t>& pcm) {
    // Must stay a power of two, since the transform below halves it repeatedly. A shorter clip is
    // padded with the zeros the vector starts with.
    const size_t n = 8192;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n && i < pcm.size(); ++i) {
        // The window falls to zero at both ends, so cutting a long clip at 8192 samples does not
        // smear its energy across the bands.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (n - 1));
        a[i] = pcm[i] * hann;
    }
    // Reorders the input by reversed index bits, as the in-place transform needs. j follows i with
    // its 13 bits mirrored, so i = 1 pairs with j = 4096. Swapping only when i is below j keeps a
    // pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins transforms of half the length into longer ones, from 2 up to 8192. u and v are both
    // taken before either slot is overwritten, which is what allows working in place.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * M_PI / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::vector<double> bands(96, 0.0);
    const double binHz = static_cast<double>(SoundBank::SAMPLE_RATE) / n;
    // Bin 0 is left out because its logarithm has no finite value, and the upper half because it
    // mirrors the lower for real input.
    for (size_t k = 1; k < n / 2; ++k) {
        const double hz = k * binHz;
        // Bands run from 60 Hz up to 16000 Hz: 60 Hz gives 0 and 120 Hz gives 11.9, so band 11.
        // Rounding down matters just below 60 Hz, where a plain cast would turn -0.5 into band 0
        // instead of dropping it.
        const int band =
            static_cast<int>(std::floor(96.0 * std::log(hz / 60.0) / std::log(16000.0 / 60.0)));
        if (band >= 0 && band < 96) bands[band] += std::norm(a[k]);
    }
    // Scaling to length 1 takes loudness out, so the dot product of two prints compares only their
    // spectral shape.
    double norm = 0.0;
    for (double b : bands) norm += b * b;
    for (double& b : bands) b /= std::sqrt(norm);
    return bands;
}

// Fundamental from the autocorrelation of 60 ms, skipping the strike.
float EstimatePitch(const std::vector<int16_t>& pcm, int rate) {
    // Starts 20 ms in. With the longest lag added, the clip has to hold about 87 ms of samples, as
    // the sums below do not check the end.
    const size_t start = rate / 50, len = rate * 6 / 100;
    auto corr = [&](size_t lag) {
        double c = 0.0;
        for (size_t i = start; i < start + len; ++i)
            c += static_cast<double>(pcm[i]) * pcm[i + lag];
        return c;
    };
    // Searches from 2500 Hz down to 150 Hz, which covers the streak notes from about 523 to 1319
    // Hz.
    const size_t minLag = rate / 2500, maxLag = rate / 150;
    double best = 0.0;
    for (size_t lag = minLag; lag <= maxLag; ++lag) best = std::max(best, corr(lag));
    // The first lag that nearly reaches the best is the period (later ones are its multiples).
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
        double c = corr(lag);
        // The neighbour tests demand a local peak. Without them a lag on the rising flank, already
        // at 90 percent of the best, would be taken too early.
        if (c >= 0.9 * best && c >= corr(lag - 1) && c >= corr(lag + 1)) {
            // Parabolic refinement between neighbouring lags.
            double l = corr(lag - 1), r = corr(lag + 1);
            // Moves the peak towards its higher neighbour: l = 8, c = 10, r = 9 gives a shift of
            // 0.17. Whole lags are too coarse for a 1 percent check: at a rate of 44100, a 1319 Hz
            // tone has a period near 33.4 samples, and using 33 is already over 1 percent off.
            double shift = 0.5 * (l - r) / (l - 2.0 * c + r);
            return static_cast<float>(rate / (lag + shift));
        }
    }
    return 0.0f;
}

class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The key is built from the id before the sound is moved into the map, since a pair fills
        // its first member first. A repeated id would keep the earlier clip.
        for (auto& s : SoundBank::BuildEffects()) s_Effects.emplace(s.id, std::move(s));
    }
    static inline std::map<std::string, SynthesizedSound> s_Effects;
};

TEST_F(SoundBankTest, EveryCatalogueIdHasAShortCleanClip) {
    for (const std::string& id : Kavro::AudioInfo::GetAudioEvents()) {
        SCOPED_TRACE(id);
        // Neither id may appear among the effects. The background is the music, which BuildMusic
        // makes.
        if (id == "Audio.NONE" || id == "Audio.BACKGROUND") {
            EXPECT_EQ(s_Effects.count(id), 0u);
            continue;
        }
        ASSERT_EQ(s_Effects.count(id), 1u);
        const SynthesizedSound& s = s_Effects.at(id);
        EXPECT_EQ(s.sampleRate, SoundBank::SAMPLE_RATE);
        const float seconds = static_cast<float>(s.pcm.size()) / s.sampleRate;
        EXPECT_GE(seconds, 0.05f);
        EXPECT_LE(seconds, 2.5f);
        EXPECT_GT(Rms(s.pcm), 0.01f) << "audible";
        int peak = 0;
        for (int16_t v : s.pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LE(peak, static_cast<int>(0.9f * 32767)) << "headroom, no clipping";
        EXPECT_GT(s.volume, 0.0f);
        EXPECT_LE(s.volume, 1.0f);
        if (s.isLoop) {
            // A loop wraps from its last sample to its first, so that jump is held to twice the
            // largest one already inside the clip.
            EXPECT_LE(std::abs(s.pcm.back() - s.pcm.front()), 2 * MaxStep(s.pcm)) << "seamless";
        } else {
            // 64 is about 0.2 percent of full scale, small enough that starting or stopping the
            // clip makes no click.
            EXPECT_LE(std::abs(s.pcm.front()), 64) << "starts at silence";
            EXPECT_LE(std::abs(s.pcm.back()), 64) << "ends at silence";
        }
    }
    EXPECT_TRUE(s_Effects.at("Audio.HOLD_PRINT_PICTURE").isLoop);
    EXPECT_FALSE(s_Effects.at("Audio.CLICK_BUTTON").isLoop);
    // The streak ends at note 10. An id past it yields an empty clip, not a failure.
    EXPECT_EQ(SoundBank::BuildEffect("Audio.STREAK_PIANO_11").pcm.size(), 0u);
}

// A run without a sound device sets the sounds up from their descriptions alone; what the game
// does next depends on how long each plays, so those lengths must be the rendered ones.
TEST_F(SoundBankTest, DescriptionsGiveTheRenderedLengthsInTheSameOrder) {
    const std::vector<SynthesizedSound> described = SoundBank::DescribeEffects();
    const std::vector<SynthesizedSound> built = SoundBank::BuildEffects();
    ASSERT_EQ(described.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(built[i].id);
        EXPECT_EQ(described[i].id, built[i].id);
        EXPECT_TRUE(described[i].pcm.empty());
        // A description carries no samples, so frames is the only place its length can come from.
        EXPECT_EQ(described[i].frames, static_cast<int64_t>(built[i].pcm.size()));
        EXPECT_EQ(built[i].frames, static_cast<int64_t>(built[i].pcm.size()));
        EXPECT_EQ(described[i].isLoop, built[i].isLoop);
        EXPECT_EQ(described[i].volume, built[i].volume);
    }
    // The music is cut to its loop after rendering, shorter than the buffer it was made in.
    const SynthesizedSound music = SoundBank::BuildMusic();
    EXPECT_EQ(SoundBank::DescribeMusic().frames, static_cast<int64_t>(music.pcm.size()));
}

TEST_F(SoundBankTest, EveryTwoClipsSoundDifferent) {
    std::vector<std::pair<std::string, std::vector<double>>> prints;
    for (const auto& [id, s] : s_Effects) prints.emplace_back(id, Fingerprint(s.pcm));
    for (size_t i = 0; i < prints.size(); ++i) {
        for (size_t j = i + 1; j < prints.size(); ++j) {
            double dot = 0.0;
            for (size_t k = 0; k < 96; ++k) dot += prints[i].second[k] * prints[j].second[k];
            // A clip set against itself, or against a louder copy of itself, would score 1.
            EXPECT_LT(dot, 0.97) << prints[i].first << " and " << prints[j].first;
        }
    }
}

TEST_F(SoundBankTest, StreakNotesClimbAMajorScaleInTune) {
    // Whole tone, whole tone, half tone, ... from C5: the ratio between neighbours.
    const int semitones[] = {2, 2, 1, 2, 2, 2, 1, 2, 2};
    float previous = 0.0f;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const float want = SoundBank::StreakNoteFrequency(n);
        if (n == 1) {
            EXPECT_NEAR(want, 523.25f, 0.1f);
        } else {
            // Nine steps join ten notes, so note n uses entry n - 2. For n = 4 that is one
            // semitone, a ratio of about 1.0595.
            EXPECT_NEAR(want / previous, std::pow(2.0f, semitones[n - 2] / 12.0f), 1e-3f);
        }
        const auto& clip = s_Effects.at("Audio.STREAK_PIANO_" + std::to_string(n));
        // Neighbouring notes lie at least 6 percent apart, so a 1 percent tolerance cannot mistake
        // one for the next.
        EXPECT_NEAR(EstimatePitch(clip.pcm, clip.sampleRate), want, want * 0.01f);
        previous = want;
    }
}

TEST(SoundBankMusicTest, MusicIsAQuietSeamlessLoopOfWholeBars) {
    const SynthesizedSound music = SoundBank::BuildMusic();
    EXPECT_EQ(music.id, "Audio.BACKGROUND");
    EXPECT_TRUE(music.isLoop);
    // Four beats at 84 a minute last about 2.857 s, so eight bars come to about 22.86 s.
    const float bar = 4.0f * 60.0f / 84.0f;
    EXPECT_NEAR(static_cast<float>(music.pcm.size()) / music.sampleRate, 8.0f * bar, 1e-3f);
    EXPECT_GT(Rms(music.pcm), 0.02f);
    int peak = 0;
    for (int16_t v : music.pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LE(peak, static_cast<int>(0.71f * 32767));
    EXPECT_LE(std::abs(music.pcm.back() - music.pcm.front()), 2 * MaxStep(music.pcm));
}

}  // namespace
