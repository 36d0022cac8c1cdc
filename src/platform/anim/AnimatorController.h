// What an Animator plays: named states, each with a length and a simple look (a scale pop or
// grow, a shake, a constant tint and offset), and transitions taken on a trigger and/or a bool.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class AnimatorEffect {
    None,
    ScalePop,  // scale rises by `amount` and falls back over the state's length
    Grow,      // scale grows from 0 to 1 with a slight overshoot
    Shake,     // sideways shake of `amount`, calming down over the state's length
};

struct AnimatorStateDef {
    std::string name;
    float length = 0.5f;  // seconds of one run of its effect
    bool loop = false;
    AnimatorEffect effect = AnimatorEffect::None;
    float amount = 0.1f;
    Color tint = Color::white();  // multiplied into the object's colour while in the state
    Vector3 offset;               // added to the object's position while in the state
    std::string next;             // entered when a non-looping state ends; "" stays
};

struct AnimatorTransition {
    std::string from;  // "" for any state
    std::string to;
    std::string trigger;   // "" when only the bool decides
    std::string boolName;  // "" when only the trigger decides
    bool boolValue = true;
};

struct AnimatorController {
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;  // the first that applies is taken

    const AnimatorStateDef* Find(const std::string& name) const {
        for (const auto& s : states)
            if (s.name == name) return &s;
        return nullptr;
    }
};

using AnimatorControllerAsset = std::shared_ptr<const AnimatorController>;

}  // namespace engine
