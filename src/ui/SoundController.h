// Plays sound effects and the background music by id on a growing set of audio players,
// heard only while the player record's sound and music switches are on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "ui/AudioInfo.h"
#include "ui/SoundPlay.h"

namespace engine {
class AudioSource;
}

namespace Kavro {

class SoundController : public _BaseBehaviour,
                        public IController,
                        public IGroup,
                        public IEventListener {
public:
    std::vector<engine::Ref<engine::AudioSource>> m_ListMusicAudio;
    std::vector<engine::Ref<engine::AudioSource>> m_ListSoundAudio;
    std::vector<AudioInfo> listAudioConfig;
    std::vector<AudioInfo> listMusicConfig;

    bool IsActive() override { return isActiveAndEnabled(); }
    // Registers in the pool either way: as a controller under the dispatcher, which also
    // brings it the events, or as a group anywhere in the scene.
    void LocateController() override;
    void LocateGroup() override { LocateController(); }
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void Start() override;

    void PlaySound(std::string_view id);
    void PlayMucic(std::string_view id);
    void PlayOne(const AudioInfo& info, bool isReplay);
    void StopSound(std::string_view id);
    void SetMuteAllSound(bool isMute);
    void SetMuteAllMusic(bool isMute);

    // Every effect and music request since the last ClearPlayed, oldest first, heard or not,
    // with its frame: what tests, testers and the developer tools read. The oldest go once
    // there are kHistory; `droppedPlays` counts them.
    static constexpr size_t kHistory = 4096;
    const std::vector<SoundPlay>& playLog() const { return m_Played; }
    int64_t droppedPlays() const { return m_Dropped; }
    // The effect ids of the log, in order.
    std::vector<std::string> played() const;
    void ClearPlayed() {
        m_Played.clear();
        m_Dropped = 0;
    }

private:
    const AudioInfo* FindInfo(const std::vector<AudioInfo>& list, std::string_view id) const;
    engine::AudioSource* IdlePlayer(std::vector<engine::Ref<engine::AudioSource>>& list);
    engine::AudioSource* PlayerHolding(const AudioInfo& info);
    engine::AudioSource* NewPlayer(std::vector<engine::Ref<engine::AudioSource>>& list);
    void Play(engine::AudioSource* player, const AudioInfo& info, bool audible);
    bool SoundOn();
    bool MusicOn();

    void Note(std::string_view id, bool music, bool audible);

    std::vector<SoundPlay> m_Played;
    int64_t m_Dropped = 0;
};

}  // namespace Kavro
