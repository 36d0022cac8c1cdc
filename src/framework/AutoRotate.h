// Spins its object each frame by `rotateVector` degrees per second, about its own axes or
// the world's.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace Kavro {

class AutoRotate : public engine::Behaviour {
public:
    enum class spaceEnum { Local = 0, World = 1 };

    engine::Vector3 rotateVector;
    spaceEnum rotateSpace = spaceEnum::Local;

    void Update() override;
};

}  // namespace Kavro
