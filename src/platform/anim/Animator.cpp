// Animator parameters, transitions and the look of the current state.
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/app/Log.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"

namespace engine {

// Runs a small state machine and turns the current state and its elapsed time into a scale, an
// offset and a tint. A step takes at most one transition, advances time, follows `next` when a
// non-looping state has run out, and then recomputes the look. m_Def points into the controller's
// state list, so it is reset whenever the controller changes and is null without one. Parameters
// are kept apart from the controller and survive such a change.
void Animator::set_controller(AnimatorControllerAsset controller) {
    m_Controller = std::move(controller);
    m_Def = nullptr;
    m_State.clear();
    if (m_Controller)
        if (const AnimatorStateDef* def = m_Controller->Find(m_Controller->defaultState))
            Enter(*def, 0.0f);
    RefreshLook();
}

// A bool that was never set reads as false, so a transition waiting for false can apply before
// anyone sets it.
bool Animator::GetBool(const std::string& name) const {
    const auto it = m_Bools.find(name);
    return it != m_Bools.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    const auto it = m_Ints.find(name);
    return it == m_Ints.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
    const auto it = m_Floats.find(name);
    return it == m_Floats.end() ? 0.0f : it->second;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!m_Controller) {
        m_State = stateName;
        m_Time = 0.0f;
        return;
    }
    const AnimatorStateDef* def = m_Controller->Find(stateName);
    if (!def) {
        Log::Warning("Animator has no state " + stateName);
        return;
    }
    // Time is kept in seconds: 0.5 in a 2-second state starts at 1 second.
    Enter(*def, normalizedTime * def->length);
    RefreshLook();
}

float Animator::normalizedTime() const {
    if (!m_Def || m_Def->length <= 0.0f) return 0.0f;
    // Looping does not wrap m_Time, so 3 seconds into a 2-second loop gives 1.5.
    return m_Time / m_Def->length;
}

bool Animator::animating() const {
    if (!m_Def) return false;
    if (m_Def->loop) return m_Def->effect != AnimatorEffect::None;
    return m_Time < m_Def->length &&
           (m_Def->effect != AnimatorEffect::None || !m_Def->next.empty());
}

void Animator::Enter(const AnimatorStateDef& state, float time) {
    m_Def = &state;
    m_State = state.name;
    m_Time = time;
}

bool Animator::TakeTransition() {
    if (!m_Controller) return false;
    for (const auto& t : m_Controller->transitions) {
        if (!t.from.empty() && t.from != m_State) continue;
        // A transition without a condition would otherwise be taken on every step.
        if (t.trigger.empty() && t.boolName.empty()) continue;
        if (!t.trigger.empty() && !GetTrigger(t.trigger)) continue;
        if (!t.boolName.empty() && GetBool(t.boolName) != t.boolValue) continue;
        // A bool-only transition into the state we are in would restart it every frame.
        if (t.trigger.empty() && t.to == m_State) continue;
        const AnimatorStateDef* def = m_Controller->Find(t.to);
        if (!def) continue;
        // The trigger is used up only once everything else matches, so a failed bool or an unknown
        // target leaves it set for later.
        if (!t.trigger.empty()) m_Triggers.erase(t.trigger);
        Enter(*def, 0.0f);
        return true;
    }
    return false;
}

void Animator::Step(float seconds) {
    TakeTransition();
    if (m_Def) {
        m_Time += seconds;
        // At most one `next` is followed per step, and the new state begins at 0 whatever time was
        // left over.
        if (!m_Def->loop && m_Time >= m_Def->length && !m_Def->next.empty())
            if (const AnimatorStateDef* next = m_Controller->Find(m_Def->next)) Enter(*next, 0.0f);
    }
    RefreshLook();
}

void Animator::Update() {
    Step((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

// Starts from a neutral look, so nothing of the previous state lingers.
void Animator::RefreshLook() {
    m_Scale = 1.0f;
    m_Offset = Vector3::zero();
    m_Tint = Color::white();
    if (!m_Def) return;
    m_Tint = m_Def->tint;
    m_Offset = m_Def->offset;
    // A zero-length state is treated as one second long to avoid dividing by zero.
    const float length = m_Def->length > 0.0f ? m_Def->length : 1.0f;
    float u = m_Time / length;
    if (m_Def->loop) u -= std::floor(u);
    const bool running = m_Def->loop || u < 1.0f;
    switch (m_Def->effect) {
        case AnimatorEffect::None:
            break;
        case AnimatorEffect::ScalePop:
            // Half a sine wave: an amount of 0.1 peaks at scale 1.1 halfway through.
            if (running) m_Scale = 1.0f + m_Def->amount * std::sin(Mathf::PI * u);
            break;
        case AnimatorEffect::Grow:
            m_Scale = running ? Easing::Evaluate(Ease::OutBack, u) : 1.0f;
            break;
        case AnimatorEffect::Shake:
            // Four full swings whose width shrinks linearly to nothing, added to the state's own
            // offset.
            if (running)
                m_Offset.x += m_Def->amount * std::sin(2.0f * Mathf::PI * 4.0f * u) * (1.0f - u);
            break;
    }
}

}  // namespace engine
