// The sound controller under the player's sound and music switches.
#include <gtest/gtest.h>

#include <memory>

#include "data/PlayerSecret.h"
#include "framework/EventList.h"
#include "framework/EventParam.h"
#include "framework/Pool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "support/LogCapture.h"
#include "support/TestScene.h"
#include "ui/SoundController.h"

namespace {

using namespace Kavro;

// Ten seconds of a quiet tone: long enough to be still playing when the test looks.
std::shared_ptr<const engine::AudioClip> Clip() {
    // 80000 samples at 8000 a second on one channel make the ten seconds.
    return engine::AudioClip::Create("tone", 8000, 1, std::vector<int16_t>(80000, 100));
}

// Sets up one controller with its own short lists of clips. Tests flip the switches on the pooled
// player, then tell the controller through Raise.
class SoundControllerTest : public testing_support::SceneTest {
protected:
    SoundControllerTest() {
        // Clearing comes before Get, so each test has a new player record. The music test sets no
        // switch before its first frame and relies on music being on in that record.
        Pool::ClearAll();
        player = Pool::Get<PlayerSecret>();
        sound = scene.CreateGameObject("Sound")->AddComponent<SoundController>();
        sound->LocateController();
        // The lists are filled before any frame runs, because Start already looks for the
        // background track.
        sound->listAudioConfig = {{"Audio.CLICK_BUTTON", Clip(), false, 1.0f},
                                  {"Audio.TRUMPET_WIN", Clip(), false, 0.8f}};
        sound->listMusicConfig = {{"Audio.BACKGROUND", Clip(), true, 0.5f}};
    }
    ~SoundControllerTest() override { Pool::ClearAll(); }

    // Calls the handler directly, without going through an event controller.
    void Raise(std::string_view name) { sound->OnEventRaise(name, EventParam()); }
    // A muted source can still be playing, so both conditions are needed to count what a player
    // would hear.
    static int Audible(const std::vector<engine::Ref<engine::AudioSource>>& players) {
        int n = 0;
        for (const auto& p : players) n += p->isPlaying() && !p->mute;
        return n;
    }

    PlayerSecret* player = nullptr;
    SoundController* sound = nullptr;
};

TEST_F(SoundControllerTest, EffectsSwitchedOffSetTheClipButDoNotPlay) {
    player->isSoundOn = false;
    testing_support::LogCapture log;
    sound->PlaySound("Audio.CLICK_BUTTON");
    // A player is taken and given its clip even with effects off; only the playing is held back.
    ASSERT_EQ(sound->m_ListSoundAudio.size(), 1u);
    engine::AudioSource* first = sound->m_ListSoundAudio[0].get();
    EXPECT_EQ(first->clip, sound->listAudioConfig[0].clip);
    EXPECT_FALSE(first->isPlaying());

    sound->PlaySound("Audio.NO_SUCH_SOUND");
    EXPECT_EQ(sound->m_ListSoundAudio.size(), 1u) << "an unknown id takes no player";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    player->isSoundOn = true;
    Raise(EventList::GamePlay::ON_SOUND_SETTING);
    EXPECT_FALSE(first->mute);
    // The same sound twice overlaps on two players; stopping it stops the first only.
    sound->PlaySound("Audio.TRUMPET_WIN");
    sound->PlaySound("Audio.TRUMPET_WIN");
    // The first trumpet reuses the idle player left by the click, and the second needs a new one,
    // so the list grows from 1 to 2.
    ASSERT_EQ(sound->m_ListSoundAudio.size(), 2u);
    EXPECT_FLOAT_EQ(sound->m_ListSoundAudio[0]->volume, 0.8f);
    EXPECT_EQ(Audible(sound->m_ListSoundAudio), 2);
    sound->StopSound("Audio.TRUMPET_WIN");
    EXPECT_FALSE(sound->m_ListSoundAudio[0]->isPlaying());
    EXPECT_TRUE(sound->m_ListSoundAudio[1]->isPlaying());

    player->isSoundOn = false;
    Raise(EventList::GamePlay::ON_SOUND_SETTING);
    EXPECT_TRUE(sound->m_ListSoundAudio[1]->mute);
    Raise(EventList::GamePlay::ON_CLAIM_GOLD);
    EXPECT_EQ(sound->m_ListSoundAudio.size(), 2u) << "no claim sound while effects are off";
    // The record holds requests, not sounds heard: the click made while effects were off and the
    // unknown id are both in it, but the claim is not.
    EXPECT_EQ(sound->played(),
              (std::vector<std::string>{"Audio.CLICK_BUTTON", "Audio.NO_SUCH_SOUND",
                                        "Audio.TRUMPET_WIN", "Audio.TRUMPET_WIN"}));
}

TEST_F(SoundControllerTest, MusicOffAndOnTwiceLeavesOneAudibleTrack) {
    Frames(1);  // Start plays the background
    ASSERT_EQ(sound->m_ListMusicAudio.size(), 1u);
    EXPECT_TRUE(sound->m_ListMusicAudio[0]->loop);
    EXPECT_EQ(Audible(sound->m_ListMusicAudio), 1);
    // The second round would show a track left behind by the first, as two would then be audible
    // at once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        player->isMusicOn = false;
        Raise(EventList::GamePlay::ON_MUSIC_SETTING);
        EXPECT_EQ(Audible(sound->m_ListMusicAudio), 0);
        player->isMusicOn = true;
        Raise(EventList::GamePlay::ON_MUSIC_SETTING);
        EXPECT_EQ(Audible(sound->m_ListMusicAudio), 1);
    }
}

TEST_F(SoundControllerTest, NoMusicAtStartWhileItIsSwitchedOff) {
    // Has to be set before the first frame, since Start decides whether the background plays.
    player->isMusicOn = false;
    Frames(1);
    EXPECT_EQ(Audible(sound->m_ListMusicAudio), 0);
}

}  // namespace
