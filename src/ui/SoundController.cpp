// Sound effects and music on demand.
#include "ui/SoundController.h"

#include "data/PlayerSecret.h"
#include "framework/EventList.h"
#include "framework/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/Time.h"

namespace Kavro {

// Turns sound and music ids into playing audio sources. PlaySound and PlayMucic log the request,
// look the id up in their own config list, take an idle player from the matching player list and
// load the clip into it. The switches in the player record decide whether that player is then
// started, so a request made with its switch off is still logged and still leaves its clip on a
// player. Nothing here takes players out of the lists: a new one is made when none is idle.
void SoundController::LocateController() {
    Pool::Set<SoundController>(this);
}

void SoundController::Start() {
    if (MusicOn()) PlayMucic(EventList::Audio::BACKGROUND);
}

void SoundController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::GamePlay::LEVEL_WIN) {
        PlaySound(EventList::Audio::TRUMPET_WIN);
    } else if (gameEvent == EventList::GamePlay::ON_SOUND_SETTING) {
        SetMuteAllSound(!SoundOn());
    } else if (gameEvent == EventList::GamePlay::ON_MUSIC_SETTING) {
        SetMuteAllMusic(true);
        if (MusicOn()) PlayMucic(EventList::Audio::BACKGROUND);
    } else if (gameEvent == EventList::GamePlay::ON_CLAIM_GOLD) {
        if (SoundOn()) PlaySound(EventList::Audio::GOLD_CLAIM_EFFECT);
    }
}

// Read afresh from the player record at each call, so a changed switch counts from the next
// request on. With no record the answer is off.
bool SoundController::SoundOn() {
    PlayerSecret* player = PlayerData();
    return player && player->isSoundOn;
}

bool SoundController::MusicOn() {
    PlayerSecret* player = PlayerData();
    return player && player->isMusicOn;
}

const AudioInfo* SoundController::FindInfo(const std::vector<AudioInfo>& list,
                                           std::string_view id) const {
    for (const AudioInfo& info : list)
        if (info.id == id) return &info;
    return nullptr;
}

engine::AudioSource* SoundController::NewPlayer(
    std::vector<engine::Ref<engine::AudioSource>>& list) {
    engine::GameObject* made = nullptr;
    GameConfig* config = Config();
    if (config && config->audioTemplate)
        made = gameObject()->scene()->Instantiate(config->audioTemplate, transform());
    // Reached when there is no config or template, or when Instantiate gave nothing; a bare object
    // under this one then gets its AudioSource below.
    if (!made) made = engine::GameObject::Create("Audio", transform());
    engine::AudioSource* player = made->GetComponentInChildren<engine::AudioSource>(true);
    if (!player) player = made->AddComponent<engine::AudioSource>();
    player->playOnAwake = false;
    // The list is told apart by its address, not its content, so callers must pass the member list
    // itself: a copy of m_ListMusicAudio would be routed to "Sound".
    player->outputAudioMixerGroup = &list == &m_ListMusicAudio ? "Music" : "Sound";
    list.emplace_back(player);
    return player;
}

engine::AudioSource* SoundController::IdlePlayer(
    std::vector<engine::Ref<engine::AudioSource>>& list) {
    for (const auto& player : list)
        if (player && !player->isPlaying()) return player.get();
    return NewPlayer(list);
}

engine::AudioSource* SoundController::PlayerHolding(const AudioInfo& info) {
    // The clip check keeps an info without a clip from matching a player whose clip is also empty.
    for (const auto& player : m_ListSoundAudio)
        if (player && info.clip && player->clip == info.clip) return player.get();
    return nullptr;
}

void SoundController::Play(engine::AudioSource* player, const AudioInfo& info, bool audible) {
    // Set even when the sound is not to be heard, so PlayerHolding can still find the player by
    // its clip afterwards.
    player->clip = info.clip;
    player->loop = info.isLoop;
    player->volume = info.volume;
    if (audible) player->Play();
}

std::vector<std::string> SoundController::played() const {
    std::vector<std::string> ids;
    for (const SoundPlay& p : m_Played)
        if (!p.music) ids.push_back(p.id);
    return ids;
}

void SoundController::Note(std::string_view id, bool music, bool audible) {
    // Makes room before adding, so the log never passes kHistory entries: request 4097 pushes out
    // the first and raises m_Dropped to 1.
    if (m_Played.size() >= kHistory) {
        m_Played.erase(m_Played.begin());
        ++m_Dropped;
    }
    m_Played.push_back({std::string(id), music, engine::Time::frameCount(), !audible});
}

void SoundController::PlaySound(std::string_view id) {
    // Logged before the lookup, so an id missing from the config shows up in the log although
    // nothing plays.
    Note(id, false, SoundOn());
    const AudioInfo* info = FindInfo(listAudioConfig, id);
    if (!info) return;
    Play(IdlePlayer(m_ListSoundAudio), *info, SoundOn());
}

void SoundController::PlayMucic(std::string_view id) {
    Note(id, true, MusicOn());
    const AudioInfo* info = FindInfo(listMusicConfig, id);
    if (!info) return;
    Play(IdlePlayer(m_ListMusicAudio), *info, MusicOn());
}

void SoundController::PlayOne(const AudioInfo& info, bool isReplay) {
    // Reuses the player that already has this clip, unlike PlaySound, which takes any idle one and
    // can overlap a clip with itself. While that player is still playing, a call without isReplay
    // ends here and leaves no log entry; with isReplay the clip is stopped and started again.
    engine::AudioSource* player = PlayerHolding(info);
    if (!player) player = NewPlayer(m_ListSoundAudio);
    if (player->isPlaying()) {
        if (!isReplay) return;
        player->Stop();
    }
    Note(info.id, false, SoundOn());
    Play(player, info, SoundOn());
}

void SoundController::StopSound(std::string_view id) {
    const AudioInfo* info = FindInfo(listAudioConfig, id);
    if (!info) return;
    if (engine::AudioSource* player = PlayerHolding(*info)) player->Stop();
}

void SoundController::SetMuteAllSound(bool isMute) {
    for (const auto& player : m_ListSoundAudio)
        if (player) player->mute = isMute;
}

void SoundController::SetMuteAllMusic(bool isMute) {
    for (const auto& player : m_ListMusicAudio)
        if (player) player->mute = isMute;
}

}  // namespace Kavro
