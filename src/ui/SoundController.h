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

    // The effect ids asked for since the last ClearPlayed, oldest first (at most kHistory),
    // heard or not: what tests and the developer tools read.
    static constexpr size_t kHistory = 256;
    const std::vector<std::string>& played() const { return m_Played; }
    void ClearPlayed() { m_Played.clear(); }

private:
    const AudioInfo* FindInfo(const std::vector<AudioInfo>& list, std::string_view id) const;
    engine::AudioSource* IdlePlayer(std::vector<engine::Ref<engine::AudioSource>>& list);
    engine::AudioSource* PlayerHolding(const AudioInfo& info);
    engine::AudioSource* NewPlayer(std::vector<engine::Ref<engine::AudioSource>>& list);
    void Play(engine::AudioSource* player, const AudioInfo& info, bool audible);
    bool SoundOn();
    bool MusicOn();

    std::vector<std::string> m_Played;
};

}  // namespace Kavro
