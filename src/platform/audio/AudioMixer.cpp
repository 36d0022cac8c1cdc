// AudioMixer: groups, exposed volumes, decibel arithmetic.
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps volume groups in a map where each names its parent, and finds a group's gain by
// multiplying linear gains up to the root. Volumes are set and read through exposed names, which a
// second map turns into group names. AddGroup demands an existing parent and refuses taken names,
// so no cycle can form.
AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::AudioMixer() {
    // Master comes first because AddGroup refuses a child whose parent is not there yet.
    AddGroup("Master", "", "Master");
    AddGroup("Music", "Master", "Music");
    AddGroup("Sound", "Master", "Sound");
}

bool AudioMixer::AddGroup(const std::string& name, const std::string& parent,
                          const std::string& exposedName) {
    if (name.empty() || m_Groups.count(name) || (!parent.empty() && !m_Groups.count(parent)))
        return false;
    // Both checks come before the first write, so a refused call changes neither map.
    if (!exposedName.empty() && m_Exposed.count(exposedName)) return false;
    m_Groups[name] = {parent, 0.0f};
    if (!exposedName.empty()) m_Exposed[exposedName] = name;
    return true;
}

bool AudioMixer::SetFloat(const std::string& exposedName, float decibels) {
    auto it = m_Exposed.find(exposedName);
    if (it == m_Exposed.end()) return false;
    // NaN fails the comparison and becomes silence, like minus infinity; plus infinity becomes
    // +20.
    if (!std::isfinite(decibels)) decibels = decibels > 0 ? 20.0f : kSilentDecibels;
    m_Groups[it->second].decibels = std::clamp(decibels, kSilentDecibels, 20.0f);
    return true;
}

bool AudioMixer::GetFloat(const std::string& exposedName, float& decibels) const {
    auto it = m_Exposed.find(exposedName);
    if (it == m_Exposed.end()) return false;
    decibels = m_Groups.at(it->second).decibels;
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    float gain = 1.0f;
    // Parents are added before their children, so the chain always ends at a root.
    for (auto it = m_Groups.find(group); it != m_Groups.end();
         it = m_Groups.find(it->second.parent)) {
        // Music and Master both at -6 dB give about 0.5 x 0.5 = 0.25; one group at -80 dB silences
        // all below it.
        gain *= DecibelsToLinear(it->second.decibels);
        if (it->second.parent.empty()) break;
    }
    return gain;
}

float AudioMixer::DecibelsToLinear(float decibels) {
    // The formula would give 0.0001 at -80 dB, so true silence needs this case.
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
    if (linear <= 0.0f) return kSilentDecibels;
    return std::max(kSilentDecibels, 20.0f * std::log10(linear));
}

}  // namespace engine
