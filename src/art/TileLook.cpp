// TileLook: the tile's state read, light easing, animation looks, shake and sparkle.
#include "art/TileLook.h"

#include <algorithm>
#include <cmath>

#include "art/TileSkin.h"
#include "board/Domino.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/BoxRenderer.h"
#include "platform/render/QuadRenderer.h"
#include "platform/time/Time.h"

namespace art {

engine::AnimatorControllerAsset TileLook::AnimatorController() {
    static const engine::AnimatorControllerAsset controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->defaultState = "Idle";
        auto state = [](const char* name, float length, engine::AnimatorEffect effect,
                        float amount) {
            engine::AnimatorStateDef d;
            d.name = name;
            d.length = length;
            d.effect = effect;
            d.amount = amount;
            // No way back to "Idle": a state's effect is still once it has run, and staying in
            // it keeps the last animation readable (a test, the driver).
            return d;
        };
        using E = engine::AnimatorEffect;
        c->states = {
            state("Idle", 0.5f, E::None, 0),           state("Spawn", 0.35f, E::Grow, 0),
            state("UndoHint", 0.45f, E::Shake, 0.08f), state("Undo", 0.3f, E::ScalePop, 0.15f),
            state("IdleUP", 0.5f, E::None, 0),         state("DominoIdleDown", 0.5f, E::None, 0)};
        for (const char* t : {"Spawn", "UndoHint", "Undo"}) {
            engine::AnimatorTransition tr;
            tr.to = tr.trigger = t;
            c->transitions.push_back(tr);
        }
        return c;
    }();
    return controller;
}

void TileLook::Shake() {
    m_ShakeLeft = kShakeSeconds;
}

void TileLook::Snap() {
    ReadTile();
    m_Light = available ? 1.0f : kCoveredLight;
    Apply();
}

void TileLook::ReadTile() {
    const auto* d = GetComponent<Kavro::Domino>();
    if (!d) return;
    const engine::GameObject* go = gameObject();
    const bool onBoard = !d->wasHolding && !go->CompareTag("Deck") && !go->CompareTag("TileHold");
    // A bread half's animator always reads available: its plate carries its cover state.
    const engine::Animator* state =
        d->type == Kavro::Domino::Type::Bread && d->plateAnimator ? d->plateAnimator : d->anim;
    available = !onBoard || !state || state->GetBool("Available");
    sparkle = d->type == Kavro::Domino::Type::Gold && d->spineAnimation &&
              d->spineAnimation->gameObject()->activeInHierarchy();
}

void TileLook::LateUpdate() {
    ReadTile();
    const float dt = engine::Time::deltaTime();
    const float target = available ? 1.0f : kCoveredLight;
    const float step = (1.0f - kCoveredLight) * dt / kFadeSeconds;
    m_Light = engine::Mathf::MoveTowards(m_Light, target, step);
    m_ShakeLeft = std::max(0.0f, m_ShakeLeft - dt);
    m_SparkleTime += dt;
    Apply();
}

void TileLook::Apply() {
    if (m_BackVersion != TileSkin::version() && parts.body) {
        m_BackVersion = TileSkin::version();
        TileModel::SetBack(parts, TileSkin::back());
    }
    if (!m_HaveBase && parts.body) {
        m_HaveBase = true;
        m_BodySize = parts.body->size;
        if (parts.faceA) m_FaceSize[0] = parts.faceA->size;
        if (parts.faceB) m_FaceSize[1] = parts.faceB->size;
    }
    // The animator's look (spawn growth, undo pop, hint shake) and our own wrong-tap shake.
    const auto* anim = GetComponent<engine::Animator>();
    const float scale = anim ? anim->visualScale() : 1.0f;
    engine::Vector3 offset = anim ? anim->visualOffset() : engine::Vector3{};
    const engine::Color tint = anim ? anim->visualTint() : engine::Color::white();
    if (m_ShakeLeft > 0.0f) {
        const float t = 1.0f - m_ShakeLeft / kShakeSeconds;
        offset.x += std::sin(t * engine::Mathf::PI * 6.0f) * (1.0f - t) * 0.06f;
    }
    const engine::Color c{m_Light * tint.r, m_Light * tint.g, m_Light * tint.b, tint.a};
    if (parts.body) {
        parts.body->color = c;
        parts.body->size = m_BodySize * scale;
        parts.body->center = offset;
    }
    engine::QuadRenderer* faces[2] = {parts.faceA, parts.faceB};
    for (int i = 0; i < 2; ++i) {
        engine::QuadRenderer* q = faces[i];
        if (!q) continue;
        // A face without a design (the hidden half of a bread tile) shows nothing.
        q->enabled = q->material.texture != nullptr;
        q->color = c;
        q->size = m_FaceSize[i] * scale;
        // Grow about the tile's middle, not the face's own.
        q->center = q->transform()->localPosition() * (scale - 1.0f) + offset;
    }
    if (parts.sparkle) {
        parts.sparkle->enabled = sparkle;
        parts.sparkle->rotation = m_SparkleTime * 40.0f;
        const float pulse = 0.85f + 0.15f * std::sin(m_SparkleTime * 5.0f);
        parts.sparkle->color = {1, 1, 1, pulse};
    }
}

}  // namespace art
