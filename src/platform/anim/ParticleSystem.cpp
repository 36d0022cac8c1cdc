// Emitting, moving, fading and dropping particles.
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"

namespace engine {

namespace {

// Emits particles from a shape and carries each one through its life until its age reaches its
// lifetime. Play opens a cycle; Simulate then ages and removes existing particles before bursts
// and the steady rate add new ones through Emit and EmitOne, where the maxParticles limit is
// applied. A one-shot system stops emitting at the end of its duration but counts as playing until
// its last particle is gone. Ranges with equal ends give that value without drawing a random
// number.
float Pick(const ParticleRange& r) {
    return r.min == r.max ? r.min : Random::Range(r.min, r.max);
}

// Picking z evenly and then an angle around it spreads directions evenly over the sphere, whereas
// two even angles would crowd the poles. For z = 0.6 the circle at that height has radius 0.8.
Vector3 RandomDirection() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float phi = Random::Range(0.0f, 2.0f * Mathf::PI);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Systems(withChildren)) {
        // A system that is still emitting keeps its clock and bursts; only one that has stopped
        // emitting begins a new cycle.
        if (ps->m_Emitting) continue;
        ps->m_Playing = ps->m_Emitting = true;
        ps->m_Time = 0.0f;
        ps->m_RateCarry = 0.0f;
        ps->m_BurstsAtZeroDone = false;
        // The lower bound matters because a negative limit would turn into a huge size_t.
        ps->m_Particles.reserve(static_cast<size_t>(std::max(0, ps->maxParticles)));
    }
}

// Particles left alive keep moving and ageing, because Simulate handles them whether or not the
// system is playing.
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* ps : Systems(withChildren)) {
        ps->m_Playing = ps->m_Emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) ps->m_Particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Systems(withChildren)) ps->m_Particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // A full pool drops the new particle and leaves the older ones alone.
    if (static_cast<int>(m_Particles.size()) >= maxParticles) return;
    Vector3 pos, dir;
    switch (shape) {
        case Shape::Point:
            dir = RandomDirection();
            break;
        case Shape::Sphere:
            dir = RandomDirection();
            pos = dir * (radius * Random::value());
            break;
        case Shape::Circle: {
            const float a = Random::Range(0.0f, 2.0f * Mathf::PI);
            dir = {std::cos(a), std::sin(a), 0.0f};
            // The square root evens out the density: half the radius encloses a quarter of the
            // area, so a draw of 0.25 lands at half the radius.
            pos = dir * (radius * std::sqrt(Random::value()));
            break;
        }
        case Shape::Cone: {
            const float spread = Random::Range(0.0f, angle) * Mathf::Deg2Rad;
            const float around = Random::Range(0.0f, 2.0f * Mathf::PI);
            dir = {std::sin(spread) * std::cos(around), std::cos(spread),
                   std::sin(spread) * std::sin(around)};
            const float a = Random::Range(0.0f, 2.0f * Mathf::PI);
            const float r = radius * std::sqrt(Random::value());
            pos = {std::cos(a) * r, 0.0f, std::sin(a) * r};
            break;
        }
        case Shape::Box:
            dir = Vector3::up();
            pos = {Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y,
                   Random::Range(-0.5f, 0.5f) * boxSize.z};
            break;
    }
    Particle p;
    // World particles pass through the transform once, at birth, and do not follow the object
    // afterwards. Local ones stay relative to it.
    if (simulationSpace == Space::World) {
        const Transform* t = transform();
        p.position = t->TransformPoint(pos);
        dir = t->TransformDirection(dir);
    } else {
        p.position = pos;
    }
    p.velocity = dir * Pick(startSpeed);
    p.startColor = p.color = Color::LerpUnclamped(startColor, startColor2, Random::value());
    p.startSize = p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.angularVelocity = Pick(angularVelocity);
    // Keeps the division by lifetime in Simulate away from zero.
    p.lifetime = std::max(1e-3f, Pick(startLifetime));
    m_Particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0.0f) return;
    // Age and move what is alive first, so that new particles start fresh.
    const Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f) * gravityModifier;
    for (Particle& p : m_Particles) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        const float u = std::min(1.0f, p.age / p.lifetime);
        p.color = p.startColor;
        if (fadeOut) p.color.a = p.startColor.a * (1.0f - u);
        // With endSizeFactor 0, a particle a quarter through its life has 0.75 of its starting
        // size.
        p.size = p.startSize * (1.0f + (endSizeFactor - 1.0f) * u);
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (m_Emitting) {
        const float before = m_Time;
        float after = m_Time + seconds;
        // The burst window below excludes its lower edge, so bursts at time 0 of the first cycle
        // need this separate, one-time pass.
        if (!m_BurstsAtZeroDone) {
            for (const auto& b : bursts)
                if (b.time <= 0.0f) Emit(b.count);
            m_BurstsAtZeroDone = true;
        }
        // Bursts passed this step, across cycle ends when looping.
        const float len = std::max(duration, 1e-3f);
        // Repeats the burst list for each cycle the step touches. With a 1-second loop stepping
        // from 0.9 to 1.3, a burst at 0.2 is tested at 0.2 and 1.2, and the second fires. Bursts
        // at time 0 fire here from the second cycle on.
        for (float cycleStart = 0.0f; cycleStart <= after; cycleStart += len) {
            for (const auto& b : bursts) {
                const float at = cycleStart + b.time;
                if (at > before && at <= after && !(b.time <= 0.0f && cycleStart == 0.0f))
                    Emit(b.count);
            }
            if (!loop) break;
        }
        // A one-shot system earns particles only up to its duration: a step from 0.9 to 1.3 with
        // duration 1 counts 0.1 seconds.
        const float emitting = loop ? seconds : std::max(0.0f, std::min(after, duration) - before);
        // Fractions carry over between steps. At rate 10, steps of 0.04 seconds build up 0.4, 0.8
        // and 1.2, so the third emits one particle and keeps 0.2.
        m_RateCarry += rateOverTime * emitting;
        const int n = static_cast<int>(m_RateCarry);
        m_RateCarry -= static_cast<float>(n);
        Emit(n);
        if (loop) {
            after = std::fmod(after, len);
        } else if (after >= duration) {
            m_Emitting = false;
        }
        m_Time = after;
    }
    if (!m_Emitting && m_Particles.empty()) m_Playing = false;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
