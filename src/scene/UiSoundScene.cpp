// The sound controller's part of the scene: one record per sound id with its synthesized
// clip, the music record, and the template its audio players are made from.
#include "scene/UiSceneParts.h"

#include "framework/GameConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "ui/SoundBank.h"
#include "ui/SoundController.h"

namespace scene {

namespace {

Kavro::AudioInfo Record(const Kavro::SynthesizedSound& sound) {
    auto clip = engine::AudioClip::Create(sound.id, sound.sampleRate, 1, sound.pcm);
    return {sound.id, clip, sound.isLoop, sound.volume};
}

// Synthesized once per process: every scene built afterwards (tests boot many) shares them.
const std::vector<Kavro::AudioInfo>& EffectRecords() {
    static const std::vector<Kavro::AudioInfo> kRecords = [] {
        std::vector<Kavro::AudioInfo> records;
        for (const auto& sound : Kavro::SoundBank::BuildEffects()) records.push_back(Record(sound));
        return records;
    }();
    return kRecords;
}

const std::vector<Kavro::AudioInfo>& MusicRecords() {
    static const std::vector<Kavro::AudioInfo> kRecords = {Record(Kavro::SoundBank::BuildMusic())};
    return kRecords;
}

}  // namespace

void AddSoundController(SceneContext& ctx) {
    engine::GameObject* go = ctx.scene.CreateGameObject("SoundController", ctx.dispatcher);
    auto* sound = go->AddComponent<Kavro::SoundController>();
    sound->listAudioConfig = EffectRecords();
    sound->listMusicConfig = MusicRecords();
    if (ctx.config && !ctx.config->audioTemplate) {
        ctx.config->audioTemplate = [](engine::Transform* parent) {
            engine::GameObject* player = engine::GameObject::Create("AudioPlayer", parent);
            player->AddComponent<engine::AudioSource>();
            return player;
        };
    }
}

}  // namespace scene
