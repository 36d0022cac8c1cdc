// Plays sound effects and the background music by id on a growing set of audio players,
// heard only while the player record's sound and music switches are on.
#pragma once

#include <string>
#include <vector>

#include "framework/LifecycleInterfaces.h"
#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"
#include "ui/AudioInfo.h"

namespace engine {
class AudioSource;
}

namespace Kavro {

class SoundController : public _BaseBehaviour, public IController, public IEventListener {
public:
    std::vector<engine::Ref<engine::AudioSource>> m_ListMusicAudio;
    std::vector<engine::Ref<engine::AudioSource>> m_ListSoundAudio;
    std::vector<AudioInfo> listAudioConfig;
    std::vector<AudioInfo> listMusicConfig;

    bool IsActive() override { return isActiveAndEnabled(); }
    void LocateController() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void Start() override;

    void PlaySound(const std::string& id);
    void PlayMucic(const std::string& id);
    void PlayOne(const AudioInfo& info, bool isReplay);
    void StopSound(const std::string& id);
    void SetMuteAllSound(bool isMute);
    void SetMuteAllMusic(bool isMute);

private:
    const AudioInfo* FindInfo(const std::vector<AudioInfo>& list, const std::string& id) const;
    engine::AudioSource* IdlePlayer(std::vector<engine::Ref<engine::AudioSource>>& list);
    engine::AudioSource* PlayerHolding(const AudioInfo& info);
    engine::AudioSource* NewPlayer(std::vector<engine::Ref<engine::AudioSource>>& list);
    void Play(engine::AudioSource* player, const AudioInfo& info, bool audible);
    bool SoundOn();
    bool MusicOn();
};

}  // namespace Kavro
