// Simple particle effects: a shape that emits particles at a rate and in bursts over a cycle
// (once or looping); each particle flies with a speed, falls with gravity, fades and shrinks
// over its life. Particles are plain data for the renderer, in world space or relative to the
// object. Chance comes from engine::Random. Nothing is allocated per frame once the pool has
// reached its largest size.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Instances.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    Color startColor;
    float size = 0.1f;
    float startSize = 0.1f;
    float rotation = 0.0f;  // degrees about the view axis
    float angularVelocity = 0.0f;
    float lifetime = 1.0f;
    float age = 0.0f;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;
};

struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};

class ParticleSystem : public Behaviour, public Instances<ParticleSystem> {
public:
    enum class Shape { Point, Sphere, Circle, Cone, Box };
    enum class Space { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // Main settings.
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{5.0f, 5.0f};
    ParticleRange startSize{0.1f, 0.1f};
    ParticleRange startRotation{0.0f, 0.0f};
    ParticleRange angularVelocity{0.0f, 0.0f};
    Color startColor = Color::white();
    Color startColor2 = Color::white();  // each particle takes a random mix of the two
    float gravityModifier = 0.0f;        // times (0, -9.81, 0)
    bool fadeOut = true;                 // alpha falls to 0 over a particle's life
    float endSizeFactor = 1.0f;          // size at the end of a life, relative to its start
    int maxParticles = 1000;
    Space simulationSpace = Space::World;
    bool useUnscaledTime = false;
    // Emission.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape: Sphere and Circle (in the x-y plane) emit outward from within `radius`; Cone emits
    // along the object's up axis, spread by `angle` degrees; Box from within `boxSize`, upward.
    Shape shape = Shape::Cone;
    float radius = 0.5f;
    float angle = 25.0f;
    Vector3 boxSize{1, 1, 1};

    // Starts (or restarts) emitting, here and in every particle system below.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Playing: emitting, or a finished cycle whose particles are still alive.
    bool isPlaying() const { return m_Playing; }
    bool isEmitting() const { return m_Emitting; }
    bool IsAlive() const { return m_Emitting || !m_Particles.empty(); }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    float time() const { return m_Time; }

    // Advances the effect by `seconds`; Update calls it each frame.
    void Simulate(float seconds);
    void Awake() override;
    void Update() override;

private:
    void EmitOne();
    std::vector<ParticleSystem*> Systems(bool withChildren);

    std::vector<Particle> m_Particles;
    float m_Time = 0.0f;  // within the current cycle
    float m_RateCarry = 0.0f;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_BurstsAtZeroDone = false;
};

}  // namespace engine
