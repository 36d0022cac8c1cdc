// ClickEffect: an additive ring billboard, scaled up and faded out.
#include "art/ClickEffect.h"

#include <algorithm>

#include "art/EffectArt.h"
#include "platform/core/GameObject.h"
#include "platform/render/QuadRenderer.h"
#include "platform/time/Time.h"

namespace art {

// Shows a reusable ring that grows and fades at a point in the world. Create builds the object
// with its additive quad and leaves it inactive; Play places it, refills the timer and activates
// it; LateUpdate runs the timer down and deactivates it at zero. Playing again midway simply
// restarts it.
ClickEffect* ClickEffect::Create(float size) {
    engine::GameObject* go = engine::GameObject::Create("ClickEffect");
    auto* quad = go->AddComponent<engine::QuadRenderer>();
    quad->attachToParent = false;
    quad->billboard = true;
    quad->size = {size, size};
    quad->material.texture = EffectArt::ClickRing();
    quad->material.blend = engine::BlendMode::Additive;
    quad->material.lit = false;
    auto* fx = go->AddComponent<ClickEffect>();
    fx->m_Quad = quad;
    fx->m_Size = size;
    go->SetActive(false);
    return fx;
}

void ClickEffect::Play(engine::Vector3 worldPosition) {
    transform()->set_position(worldPosition);
    m_Left = kSeconds;
    gameObject()->SetActive(true);
    m_Quad->size = {m_Size * 0.5f, m_Size * 0.5f};
    m_Quad->color = engine::Color::white();
}

void ClickEffect::LateUpdate() {
    if (m_Left <= 0.0f) return;
    m_Left -= engine::Time::unscaledDeltaTime();
    // With half the time left t is 0.5, giving full size at half opacity; the end is 1.5 times the
    // size and clear. The clamp stops a long frame from pushing t past 1.
    const float t = 1.0f - std::max(0.0f, m_Left) / kSeconds;
    const float s = m_Size * (0.5f + t);
    m_Quad->size = {s, s};
    m_Quad->color = {1, 1, 1, 1.0f - t};
    if (m_Left <= 0.0f) gameObject()->SetActive(false);
}

}  // namespace art
