// Stored sound switches and the mixer volumes they set.
#include "ui/UISettings.h"

#include "platform/app/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Toggle.h"

namespace Kavro {

// Keeps the music, sound and vibration switches in PlayerPrefs as 1 or 0 and carries the first two
// over to the mixer. A switch never stored reads as on, and so does any other number, with a
// warning. OnEnable brings toggles and mixer in line with the stored values; from Start on, a
// change of a toggle goes through its Set method, which stores the switch and sets the volume.
bool UISettings::Read(const char* key) {
    const int32_t value = engine::PlayerPrefs::GetInt(key, 1);
    if (value != 0 && value != 1) {
        engine::Log::Warning(std::string("the stored switch ") + key + " is " +
                             std::to_string(value) + ", neither 0 nor 1: it counts as on");
        return true;
    }
    return value == 1;
}

void UISettings::Write(const char* key, bool on) {
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    // Saved at once, so a switch survives even if the game ends abruptly afterwards.
    engine::PlayerPrefs::Save();
}

engine::AudioMixer& UISettings::Mixer() {
    return mixer ? *mixer : engine::AudioMixer::Main();
}

void UISettings::SetMusicToggle(bool value) {
    set_MusicOn(value);
    // The mixer works in decibels: 0 leaves the level unchanged, it does not silence it. Off
    // therefore needs kSilentDecibels.
    SetVolumeValue("Music", value ? 0.0f : engine::AudioMixer::kSilentDecibels);
}

void UISettings::SetSoundToggle(bool value) {
    set_SoundOn(value);
    SetVolumeValue("Sound", value ? 0.0f : engine::AudioMixer::kSilentDecibels);
}

void UISettings::SetVibrationToggle(bool value) {
    set_VibrationOn(value);
}

void UISettings::SetVolumeValue(const std::string& volumeName, float value) {
    if (!Mixer().SetFloat(volumeName, value))
        engine::Log::Warning("the mixer has no volume \"" + volumeName + "\"");
}

void UISettings::OnEnable() {
    const bool music = MusicOn(), sound = SoundOn(), vibration = VibrationOn();
    // Set without notifying, since this only shows what is stored; a notification would run the
    // Set methods and write the same values back.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(music);
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(sound);
    if (vibrationToggle) vibrationToggle->SetIsOnWithoutNotify(vibration);
    SetVolumeValue("Music", music ? 0.0f : engine::AudioMixer::kSilentDecibels);
    SetVolumeValue("Sound", sound ? 0.0f : engine::AudioMixer::kSilentDecibels);
}

void UISettings::Start() {
    // The toggles may outlive this object, so the listeners check the Ref before using it.
    engine::Ref<UISettings> self(this);
    if (musicToggle)
        musicToggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->SetMusicToggle(on);
        });
    if (soundToggle)
        soundToggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->SetSoundToggle(on);
        });
    if (vibrationToggle)
        vibrationToggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->SetVibrationToggle(on);
        });
}

}  // namespace Kavro
