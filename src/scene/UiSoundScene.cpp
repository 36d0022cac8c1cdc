// The sound controller's part of the scene: one record per sound id with its synthesized
// clip, the music record, and the template its audio players are made from.
#include "scene/UiSceneParts.h"

#include <future>
#include <memory>

#include "framework/GameConfig.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/GameScene.h"
#include "ui/SoundBank.h"
#include "ui/SoundController.h"

namespace scene {

namespace {

Kavro::AudioInfo Record(Kavro::SynthesizedSound&& sound) {
    auto clip = engine::AudioClip::Create(sound.id, sound.sampleRate, 1, std::move(sound.pcm));
    return {sound.id, clip, sound.isLoop, sound.volume};
}

enum class SoundMaking { Now, InBackground, LengthsOnly };
SoundMaking s_Making = SoundMaking::Now;

struct Records {
    std::vector<Kavro::AudioInfo> effects, music;
};

// Synthesized once per process: every scene built afterwards (tests boot many) shares them.
Records MadeNow() {
    Records r;
    for (auto& sound : Kavro::SoundBank::BuildEffects())
        r.effects.push_back(Record(std::move(sound)));
    r.music.push_back(Record(Kavro::SoundBank::BuildMusic()));
    return r;
}

// Records of clips still being made; a worker makes them and hands the samples to the main
// thread, which fills the clips at the next frame.
Records MadeInBackground() {
    Records r;
    std::vector<std::shared_ptr<engine::AudioClip>> effects;
    for (const auto& sound : Kavro::SoundBank::DescribeEffects()) {
        effects.push_back(engine::AudioClip::Pending(sound.id, sound.sampleRate, 1));
        r.effects.push_back({sound.id, effects.back(), sound.isLoop, sound.volume});
    }
    const Kavro::SynthesizedSound tune = Kavro::SoundBank::DescribeMusic();
    auto music = engine::AudioClip::Pending(tune.id, tune.sampleRate, 1);
    r.music.push_back({tune.id, music, tune.isLoop, tune.volume});
    // Joined at exit, when the future goes.
    static std::future<void> worker = std::async(std::launch::async, [effects, music] {
        auto made = std::make_shared<std::vector<Kavro::SynthesizedSound>>(
            Kavro::SoundBank::BuildEffects());
        made->push_back(Kavro::SoundBank::BuildMusic());
        engine::MainThreadDispatcher::Enqueue([effects, music, made] {
            for (size_t i = 0; i < effects.size() && i < made->size(); ++i)
                effects[i]->Fill(std::move((*made)[i].pcm));
            music->Fill(std::move(made->back().pcm));
        });
    });
    return r;
}

// Clips as long as the sounds, with no samples: nothing synthesized, nothing held.
Records LengthsOnly() {
    Records r;
    const auto record = [](const Kavro::SynthesizedSound& sound) {
        auto clip = engine::AudioClip::LengthOnly(sound.id, sound.sampleRate, 1, sound.frames);
        return Kavro::AudioInfo{sound.id, clip, sound.isLoop, sound.volume};
    };
    for (const auto& sound : Kavro::SoundBank::DescribeEffects())
        r.effects.push_back(record(sound));
    r.music.push_back(record(Kavro::SoundBank::DescribeMusic()));
    return r;
}

const Records& SoundRecords() {
    static const Records kRecords = s_Making == SoundMaking::InBackground  ? MadeInBackground()
                                    : s_Making == SoundMaking::LengthsOnly ? LengthsOnly()
                                                                           : MadeNow();
    return kRecords;
}

}  // namespace

void AddSoundController(SceneContext& ctx) {
    engine::GameObject* go = ctx.scene.CreateGameObject("SoundController", ctx.dispatcher);
    auto* sound = go->AddComponent<Kavro::SoundController>();
    sound->listAudioConfig = SoundRecords().effects;
    sound->listMusicConfig = SoundRecords().music;
    if (ctx.config && !ctx.config->audioTemplate) {
        ctx.config->audioTemplate = [](engine::Transform* parent) {
            engine::GameObject* player = engine::GameObject::Create("AudioPlayer", parent);
            player->AddComponent<engine::AudioSource>();
            return player;
        };
    }
}

void SynthesizeSoundsInBackground() {
    s_Making = SoundMaking::InBackground;
}

void MakeSoundsWithoutSamples() {
    s_Making = SoundMaking::LengthsOnly;
}

}  // namespace scene
