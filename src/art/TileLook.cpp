// TileLook: light easing, shake offsets and the sparkle's turn.
#include "art/TileLook.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/QuadRenderer.h"
#include "platform/time/Time.h"

namespace art {

void TileLook::Shake() {
    m_ShakeLeft = kShakeSeconds;
}

void TileLook::Snap() {
    m_Light = available ? 1.0f : kCoveredLight;
    Apply();
}

void TileLook::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    const float target = available ? 1.0f : kCoveredLight;
    const float step = (1.0f - kCoveredLight) * dt / kFadeSeconds;
    m_Light = engine::Mathf::MoveTowards(m_Light, target, step);
    m_ShakeLeft = std::max(0.0f, m_ShakeLeft - dt);
    m_SparkleTime += dt;
    Apply();
}

void TileLook::Apply() {
    const engine::Color c{m_Light, m_Light, m_Light, 1.0f};
    // A fading side-to-side wobble of the tile's pictures, three swings.
    float offset = 0.0f;
    if (m_ShakeLeft > 0.0f) {
        const float t = 1.0f - m_ShakeLeft / kShakeSeconds;
        offset = std::sin(t * engine::Mathf::PI * 6.0f) * (1.0f - t) * 0.06f;
    }
    if (parts.body) {
        parts.body->color = c;
        parts.body->center = {offset, 0, 0};
    }
    for (engine::QuadRenderer* q : {parts.faceA, parts.faceB}) {
        if (!q) continue;
        q->color = c;
        q->center = {offset, 0, 0};
    }
    if (parts.sparkle) {
        engine::GameObject* go = parts.sparkle->gameObject();
        if (go->activeSelf() != sparkle) go->SetActive(sparkle);
        parts.sparkle->rotation = m_SparkleTime * 40.0f;
        const float pulse = 0.85f + 0.15f * std::sin(m_SparkleTime * 5.0f);
        parts.sparkle->color = {1, 1, 1, pulse};
    }
}

}  // namespace art
