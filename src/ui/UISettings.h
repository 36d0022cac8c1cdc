// The switches as the device keeps them: "MUSIC_ON", "SOUND_ON", "VIBRATION_ON" and
// "STUCK_HINT_ON" in the plain store (1 on, 0 off), and the mixer's "Music" and "Sound" volumes
// that make them heard at once (0 dB on, -80 dB off). A stored value other than 0 or 1 reads as on,
// with a warning.
#pragma once

#include <string>

#include "framework/_BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioMixer;
}
namespace engine::ui {
class Toggle;
}

namespace Kavro {

class UISettings : public _BaseBehaviour {
public:
    static constexpr const char* MUSIC_KEY = "MUSIC_ON";
    static constexpr const char* SOUND_KEY = "SOUND_ON";
    static constexpr const char* VIBRATION_KEY = "VIBRATION_ON";
    // Whether the board says when no line can clear it any more.
    static constexpr const char* STUCK_HINT_KEY = "STUCK_HINT_ON";

    engine::AudioMixer* mixer = nullptr;
    engine::Ref<engine::ui::Toggle> musicToggle, soundToggle, vibrationToggle;

    static bool MusicOn() { return Read(MUSIC_KEY); }
    static void set_MusicOn(bool on) { Write(MUSIC_KEY, on); }
    static bool SoundOn() { return Read(SOUND_KEY); }
    static void set_SoundOn(bool on) { Write(SOUND_KEY, on); }
    static bool VibrationOn() { return Read(VIBRATION_KEY); }
    static void set_VibrationOn(bool on) { Write(VIBRATION_KEY, on); }
    static bool StuckHintOn() { return Read(STUCK_HINT_KEY); }
    static void set_StuckHintOn(bool on) { Write(STUCK_HINT_KEY, on); }

    void SetMusicToggle(bool value);
    void SetSoundToggle(bool value);
    void SetVibrationToggle(bool value);
    void SetVolumeValue(const std::string& volumeName, float value);

    void OnEnable() override;
    void Start() override;

private:
    static bool Read(const char* key);
    static void Write(const char* key, bool on);
    engine::AudioMixer& Mixer();
};

}  // namespace Kavro
