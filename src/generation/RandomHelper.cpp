// The shared-generator wrappers.
#include "generation/RandomHelper.h"

#include "platform/app/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace Kavro {

namespace {

// Draws numbers and points from the engine's one shared generator. The plain forms advance its
// sequence, while the seeded forms go through WithSeed, which saves the state, reseeds, draws and
// puts the state back. The result must be taken before the restore, so the draw runs inside the
// helper.
template <typename F>
auto WithSeed(uint32_t seed, F&& draw) {
    const engine::Random::State saved = engine::Random::state();
    engine::Random::InitState(seed);
    const auto value = draw();
    engine::Random::set_state(saved);
    return value;
}

}  // namespace

int RandomHelper::Range(int min, int max) {
    return engine::Random::Range(min, max);
}

float RandomHelper::Range(float min, float max) {
    return engine::Random::Range(min, max);
}

int RandomHelper::RangeWithSeed(uint32_t seed, int min, int max) {
    return WithSeed(seed, [&] { return engine::Random::Range(min, max); });
}

float RandomHelper::RangeWithSeed(uint32_t seed, float min, float max) {
    return WithSeed(seed, [&] { return engine::Random::Range(min, max); });
}

engine::Vector3 RandomHelper::RandomPointInBounds(const engine::Bounds& bounds) {
    const engine::Vector3 lo = bounds.min(), hi = bounds.max();
    // Each point uses three draws in the order x, y, z; reordering them would change the points a
    // given generator state produces.
    const float x = engine::Random::Range(lo.x, hi.x);
    const float y = engine::Random::Range(lo.y, hi.y);
    const float z = engine::Random::Range(lo.z, hi.z);
    return {x, y, z};
}

engine::Vector3 RandomHelper::GetRandomPointInsideCollider(const engine::BoxCollider* boxCollider) {
    if (!boxCollider) return {};
    // The size spans the full box, so half of it reaches each way from the centre: centre 1 and
    // size 4 give -1 to 3.
    const engine::Vector3 half = boxCollider->size() * 0.5f;
    const engine::Vector3 c = boxCollider->center();
    const float x = engine::Random::Range(c.x - half.x, c.x + half.x);
    const float y = engine::Random::Range(c.y - half.y, c.y + half.y);
    const float z = engine::Random::Range(c.z - half.z, c.z + half.z);
    // The point is picked in local space and converted last, so it follows the collider's
    // transform.
    return boxCollider->transform()->TransformPoint({x, y, z});
}

}  // namespace Kavro
