// Sound without a speaker: the mixer's exposed volumes in decibels, and sources that play,
// loop, stop, mute and follow the mixer exactly as they would with sound.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"

namespace {

using namespace engine;

TEST(AudioMixerTest, ExposedVolumesAreDecibelsAppliedThroughTheGroups) {
    AudioMixer m;
    float db = 1;
    ASSERT_TRUE(m.GetFloat("Music", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_FLOAT_EQ(m.GroupGain("Music"), 1.0f);
    // The settings' off: -80 dB is silence, not a whisper.
    ASSERT_TRUE(m.SetFloat("Music", -80.0f));
    EXPECT_EQ(m.GroupGain("Music"), 0.0f);
    EXPECT_FLOAT_EQ(m.GroupGain("Sound"), 1.0f);
    // -6 dB halves (nearly) the amplitude, and the master multiplies into every group.
    m.SetFloat("Sound", -6.0f);
    m.SetFloat("Master", -6.0f);
    EXPECT_NEAR(m.GroupGain("Sound"), 0.251f, 0.001f);
    EXPECT_NEAR(m.GroupGain("Master"), 0.501f, 0.001f);
    // Out of range and garbage values are clamped, unknown names refused.
    m.SetFloat("Sound", -500.0f);
    m.GetFloat("Sound", db);
    EXPECT_EQ(db, -80.0f);
    m.SetFloat("Sound", NAN);
    m.GetFloat("Sound", db);
    EXPECT_EQ(db, -80.0f);
    EXPECT_FALSE(m.SetFloat("Voices", 0.0f));
    EXPECT_FALSE(m.GetFloat("Voices", db));
    EXPECT_FLOAT_EQ(m.GroupGain("no such group"), 1.0f);
    EXPECT_FALSE(m.AddGroup("Music", "Master", "Other"));     // name taken
    EXPECT_FALSE(m.AddGroup("Voices", "Nowhere", "Voices"));  // no parent
    EXPECT_TRUE(m.AddGroup("Voices", "Sound", "Voices"));
    EXPECT_EQ(m.GroupGain("Voices"), 0.0f);  // under the silenced sound group
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.5f), -6.02f, 0.01f);
    EXPECT_EQ(AudioMixer::LinearToDecibels(0.0f), -80.0f);
}

class AudioSourceTest : public testing_support::SceneTest {
protected:
    AudioSourceTest() { AudioDevice::SetActive(&device); }
    ~AudioSourceTest() override { AudioDevice::SetActive(nullptr); }

    AudioSource* MakeSource(float seconds) {
        auto* s = scene.CreateGameObject("speaker")->AddComponent<AudioSource>();
        s->clip = AudioClip::FromFloats("beep", 1000, 1,
                                        std::vector<float>(size_t(seconds * 1000), 0.5f));
        s->mixer = &mixer;
        return s;
    }

    NullAudioDevice device;
    AudioMixer mixer;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthUnlessLooping) {
    AudioSource* once = MakeSource(0.5f);
    AudioSource* looped = MakeSource(0.5f);
    looped->loop = true;
    once->Play();
    looped->Play();
    Frames(10);
    EXPECT_TRUE(once->isPlaying());
    Frames(30);  // 0.67 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    looped->Stop();
    EXPECT_FALSE(looped->isPlaying());
    // Playing again starts over instead of stacking voices.
    once->Play();
    once->Play();
    EXPECT_TRUE(once->isPlaying());
    int sounding = 0;
    for (VoiceId v = 1; v <= 8; ++v) sounding += device.IsPlaying(v);
    EXPECT_EQ(sounding, 1);
}

// Without a sound device the samples are never made: a clip that only knows its length plays
// exactly as long as one with samples, and a sound device would have nothing to play.
TEST_F(AudioSourceTest, LengthOnlyClipsPlayForTheirLength) {
    auto silent = AudioClip::LengthOnly("beep", 1000, 1, 500);
    EXPECT_TRUE(silent->ready());
    EXPECT_FALSE(silent->hasSamples());
    EXPECT_TRUE(silent->data().empty());
    EXPECT_EQ(silent->samples(), 500);
    EXPECT_FLOAT_EQ(silent->length(), 0.5f);
    EXPECT_TRUE(AudioClip::Create("beep", 1000, 1, std::vector<int16_t>(500, 1))->hasSamples());
    AudioSource* once = MakeSource(0.5f);
    once->clip = silent;
    once->Play();
    Frames(10);
    EXPECT_TRUE(once->isPlaying());
    Frames(30);  // 0.67 s
    EXPECT_FALSE(once->isPlaying());
    {
        testing_support::LogCapture log;
        EXPECT_EQ(AudioClip::LengthOnly("bad", 0, 1, 500)->samples(), 0);
        EXPECT_EQ(AudioClip::LengthOnly("bad", 1000, 3, 500)->samples(), 0);
    }
    EXPECT_EQ(AudioClip::LengthOnly("negative", 1000, 1, -5)->samples(), 0);
}

// Sounds still being made when the scene starts: music asked for early starts once its samples
// arrive, a short sound asked for early is skipped, and a stop in between cancels the start.
TEST_F(AudioSourceTest, ClipsMadeLaterStartLoopsWhenReady) {
    auto music = AudioClip::Pending("music", 1000, 1);
    auto click = AudioClip::Pending("click", 1000, 1);
    auto other = AudioClip::Pending("other", 1000, 1);
    EXPECT_FALSE(music->ready());
    EXPECT_EQ(music->length(), 0.0f);
    auto* tune = MakeSource(1.0f);
    tune->clip = music;
    tune->loop = true;
    auto* shot = MakeSource(1.0f);
    shot->clip = click;
    auto* stopped = MakeSource(1.0f);
    stopped->clip = other;
    stopped->loop = true;
    tune->Play();
    shot->Play();
    stopped->Play();
    stopped->Stop();
    Frames(3);
    EXPECT_FALSE(tune->isPlaying());
    music->Fill(std::vector<int16_t>(500, 1000));
    click->Fill(std::vector<int16_t>(500, 1000));
    other->Fill(std::vector<int16_t>(500, 1000));
    EXPECT_TRUE(music->ready());
    EXPECT_FLOAT_EQ(music->length(), 0.5f);
    Frames(1);
    EXPECT_TRUE(tune->isPlaying());
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_FALSE(stopped->isPlaying());
    // A clip is filled once; later samples do not replace the ones playing.
    music->Fill({});
    EXPECT_FLOAT_EQ(music->length(), 0.5f);
}

TEST_F(AudioSourceTest, GainFollowsVolumeMuteAndTheMixerWhilePlaying) {
    AudioSource* s = MakeSource(5.0f);
    s->outputAudioMixerGroup = "Music";
    s->volume = 0.5f;
    s->Play();
    s->PlayOneShot(AudioClip::FromFloats("tick", 1000, 1, std::vector<float>(2000, 0.1f)), 0.5f);
    Frames(1);
    // The last voice is the one-shot, at half the source's gain.
    const VoiceId main = 1, shot = 2;
    EXPECT_FLOAT_EQ(device.GainOf(main), 0.5f);
    EXPECT_FLOAT_EQ(device.GainOf(shot), 0.25f);
    mixer.SetFloat("Music", -80.0f);  // the music switch turned off
    Frames(1);
    EXPECT_EQ(device.GainOf(main), 0.0f);
    mixer.SetFloat("Music", 0.0f);
    s->mute = true;
    Frames(1);
    EXPECT_EQ(device.GainOf(main), 0.0f);
    s->mute = false;
    s->volume = 7.0f;  // clamped
    Frames(1);
    EXPECT_FLOAT_EQ(device.GainOf(main), 1.0f);
    // Disabling the object stops the source and its one-shots.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(device.IsPlaying(main));
    EXPECT_FALSE(device.IsPlaying(shot));
}

TEST_F(AudioSourceTest, BadClipsStaySilentWithAWarning) {
    testing_support::LogCapture log;
    const auto odd = AudioClip::Create("odd", 44100, 2, std::vector<int16_t>(3, 0));
    EXPECT_EQ(odd->samples(), 0);
    EXPECT_EQ(AudioClip::Create("zero rate", 0, 1, {1, 2})->samples(), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    AudioSource* s = MakeSource(1.0f);
    s->clip = odd;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->clip = nullptr;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    // Out-of-range floats are clamped, not wrapped.
    const auto loud = AudioClip::FromFloats("loud", 8000, 1, {2.0f, -2.0f, NAN});
    EXPECT_EQ(loud->data(), (std::vector<int16_t>{32767, -32767, 0}));
    EXPECT_FLOAT_EQ(AudioClip::FromFloats("s", 8000, 2, std::vector<float>(16000))->length(), 1.0f);
}

}  // namespace
