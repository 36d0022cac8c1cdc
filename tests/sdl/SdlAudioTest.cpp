// Sound through SDL2_mixer: it plays on the dummy driver, voices of finished sounds never
// reach newer ones, and without any device the game goes on silently after one log line.
#include "platform/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/LogCapture.h"

namespace {

using namespace engine;

std::shared_ptr<AudioClip> Tone(float seconds, int rate = 22050) {
    std::vector<float> s(size_t(float(rate) * seconds));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * float(i % 50) / 50.0f;
    return AudioClip::FromFloats("tone", rate, 1, s);
}

TEST(SdlAudioTest, PlaysAndStopsOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice d;
    ASSERT_TRUE(d.audible());
    const auto clip = Tone(2.0f);
    const VoiceId a = d.Play(clip, 0.5f, false);
    ASSERT_NE(a, 0u);
    EXPECT_TRUE(d.IsPlaying(a));
    d.Stop(a);
    EXPECT_FALSE(d.IsPlaying(a));
    // The next play may reuse the channel; the old id must not see it.
    const VoiceId b = d.Play(clip, 0.5f, true);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_FALSE(d.IsPlaying(a));
    d.Stop(a);  // stopping a stale id leaves the new sound alone
    EXPECT_TRUE(d.IsPlaying(b));
    d.StopAll();
    EXPECT_FALSE(d.IsPlaying(b));
    EXPECT_EQ(d.Play(nullptr, 1.0f, false), 0u);
}

// A clip in the device's own format plays from its samples with no copy: the device must keep
// the clip alive while its mixer thread reads them, though the game let the clip go.
TEST(SdlAudioTest, ClipsPlayingStraightFromTheirSamplesOutliveTheirOwners) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::weak_ptr<const AudioClip> played;
    {
        SdlAudioDevice d;
        ASSERT_TRUE(d.audible());
        auto clip = Tone(1.0f, 44100);
        played = clip;
        const VoiceId v = d.Play(clip, 1.0f, true);
        ASSERT_NE(v, 0u);
        clip.reset();
        EXPECT_FALSE(played.expired());
        SDL_Delay(50);  // the dummy driver mixes in real time
        EXPECT_TRUE(d.IsPlaying(v));
        // A clip that knows only its length has nothing to play.
        EXPECT_EQ(d.Play(AudioClip::LengthOnly("silent", 44100, 1, 44100), 1.0f, false), 0u);
    }
    EXPECT_TRUE(played.expired());
}

}  // namespace
