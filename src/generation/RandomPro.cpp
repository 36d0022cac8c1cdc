// The random generator object's non-template draws.
#include "generation/RandomPro.h"

#include "platform/app/Random.h"

namespace Kavro {

RandomPro::RandomPro() : m_RNG(engine::Random::NextUInt()) {}

engine::Vector3 RandomPro::InsideUnitSphere() {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    return {x, y, z};
}

}  // namespace Kavro
