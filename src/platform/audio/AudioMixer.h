// The mixer: named groups under "Master", each with a volume in decibels that can be exposed
// under a parameter name and set by the game (the settings switch music and sound between
// 0 dB and -80 dB, which is silence). Sources play through a group.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;

    // The game's mixer: "Master", with "Music" and "Sound" under it, their volumes exposed
    // as "Master", "Music" and "Sound".
    static AudioMixer& Main();

    AudioMixer();
    // A group under `parent` (which must exist; "" for a second root), its volume exposed as
    // `exposedName` when not empty. False when the name is taken or the parent is missing.
    bool AddGroup(const std::string& name, const std::string& parent,
                  const std::string& exposedName);

    // The exposed volume, in decibels (clamped to -80 .. +20). False for an unknown name.
    bool SetFloat(const std::string& exposedName, float decibels);
    bool GetFloat(const std::string& exposedName, float& decibels) const;
    // Back to 0 dB.
    bool ClearFloat(const std::string& exposedName) { return SetFloat(exposedName, 0.0f); }

    // The linear gain of a group, its parents' included; 1 for an unknown group.
    float GroupGain(const std::string& group) const;
    bool HasGroup(const std::string& group) const { return m_Groups.count(group) != 0; }

    static float DecibelsToLinear(float decibels);
    static float LinearToDecibels(float linear);

private:
    struct Group {
        std::string parent;
        float decibels = 0.0f;
    };
    std::unordered_map<std::string, Group> m_Groups;
    std::unordered_map<std::string, std::string> m_Exposed;  // parameter -> group
};

}  // namespace engine
