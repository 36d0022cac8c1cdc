// An animator with named triggers, bools and states, as far as the board needs it: parameters
// set and read by name and the state last played. The animation runtime proper (state
// machines driving visual effects) builds on this.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    void SetTrigger(const std::string& name) { m_Triggers.insert(name); }
    void ResetTrigger(const std::string& name) { m_Triggers.erase(name); }
    // A set trigger stays set until reset or consumed by the state machine.
    bool GetTrigger(const std::string& name) const { return m_Triggers.count(name) > 0; }
    void SetBool(const std::string& name, bool value) { m_Bools[name] = value; }
    bool GetBool(const std::string& name) const {
        const auto it = m_Bools.find(name);
        return it != m_Bools.end() && it->second;
    }
    void Play(const std::string& state) { m_State = state; }
    const std::string& currentState() const { return m_State; }

private:
    std::unordered_set<std::string> m_Triggers;
    std::unordered_map<std::string, bool> m_Bools;
    std::string m_State;
};

}  // namespace engine
