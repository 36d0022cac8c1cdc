// PlateLook: the plate's animator read each frame, eased like a tile's light.
#include "art/PlateLook.h"

#include "art/TileLook.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/QuadRenderer.h"
#include "platform/time/Time.h"

namespace art {

// Each frame eases the plate's light towards full or covered, then writes that light and the
// animator's tint and scale into the quad.
void PlateLook::LateUpdate() {
    if (!quad) return;
    // The first size is kept because quad->size is overwritten below; scaling that result again
    // would compound.
    if (!m_HaveBase) {
        m_HaveBase = true;
        m_Size = quad->size;
    }
    const auto* anim = GetComponent<engine::Animator>();
    const bool available = !anim || anim->GetBool("Available");
    const float target = available ? 1.0f : TileLook::kCoveredLight;
    // The whole span takes kFadeSeconds, whatever the frame rate.
    const float step =
        (1.0f - TileLook::kCoveredLight) * engine::Time::deltaTime() / TileLook::kFadeSeconds;
    m_Light = engine::Mathf::MoveTowards(m_Light, target, step);
    const engine::Color tint = anim ? anim->visualTint() : engine::Color::white();
    quad->color = {m_Light * tint.r, m_Light * tint.g, m_Light * tint.b, tint.a};
    quad->size = m_Size * (anim ? anim->visualScale() : 1.0f);
}

}  // namespace art
