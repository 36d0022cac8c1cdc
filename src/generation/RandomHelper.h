// Thin wrappers over the engine's shared random generator: ranges, a seeded one-off draw, and
// random points in boxes.
#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace engine {
class BoxCollider;
}

namespace Kavro {

class RandomHelper {
public:
    // [min, max) for integers, [min, max] for floats, from the shared generator.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // The same draw from a fresh generator seeded with `seed`: the same seed gives the same
    // number, and the shared generator's sequence is left as it was.
    static int RangeWithSeed(uint32_t seed, int min, int max);
    static float RangeWithSeed(uint32_t seed, float min, float max);
    // Uniform in each axis between the box's min and max.
    static engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);
    // Uniform in the collider's local box (centre offset included), in world coordinates;
    // the origin for a missing collider.
    static engine::Vector3 GetRandomPointInsideCollider(const engine::BoxCollider* boxCollider);
};

}  // namespace Kavro
