// Named states, triggers, bools, integers and floats on an object. Parameters can be set and
// read with or without a controller; with one, transitions move between its states and the
// current state's look is exposed for the renderer as a scale factor, an offset and a tint.
// A trigger stays set until a transition uses it or it is reset.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Instances.h"

namespace engine {

class Animator : public Behaviour, public Instances<Animator> {
public:
    void set_controller(AnimatorControllerAsset controller);
    const AnimatorControllerAsset& controller() const { return m_Controller; }

    void SetTrigger(const std::string& name) { m_Triggers.insert(name); }
    void ResetTrigger(const std::string& name) { m_Triggers.erase(name); }
    bool GetTrigger(const std::string& name) const { return m_Triggers.contains(name); }
    void SetBool(const std::string& name, bool value) { m_Bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { m_Ints[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }
    float GetFloat(const std::string& name) const;

    // Enters a state at once. Without a controller the name is only remembered; a controller
    // without such a state logs a warning and nothing changes.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    const std::string& currentState() const { return m_State; }
    bool IsInState(const std::string& name) const { return m_State == name; }
    // Runs of the current state so far (1 = one full length).
    float normalizedTime() const;
    // Whether the look still changes with time: a looping effect, or a state short of its end
    // that has an effect or a state after it.
    bool animating() const;
    bool looping() const { return m_Def && m_Def->loop; }

    float speed = 1.0f;
    bool unscaledTime = false;

    // The current look.
    float visualScale() const { return m_Scale; }
    Vector3 visualOffset() const { return m_Offset; }
    Color visualTint() const { return m_Tint; }

    // One step of `seconds`: transitions, then time and the look. Update calls it each frame.
    void Step(float seconds);
    void Update() override;

private:
    void Enter(const AnimatorStateDef& state, float time);
    bool TakeTransition();
    void RefreshLook();

    AnimatorControllerAsset m_Controller;
    const AnimatorStateDef* m_Def = nullptr;
    std::string m_State;
    float m_Time = 0.0f;
    std::set<std::string> m_Triggers;
    std::map<std::string, bool> m_Bools;
    std::map<std::string, int> m_Ints;
    std::map<std::string, float> m_Floats;
    float m_Scale = 1.0f;
    Vector3 m_Offset;
    Color m_Tint = Color::white();
};

}  // namespace engine
