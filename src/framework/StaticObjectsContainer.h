// The container of persistent controllers: the dispatcher keeps its object alive across
// scene loads and walks `staticControllersParent` before its own children.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Kavro {

class StaticObjectsContainer : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> staticControllersParent;
};

}  // namespace Kavro
