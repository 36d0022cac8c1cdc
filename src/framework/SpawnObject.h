// The base of spawned objects: the spawner calls OnSpawnDone when the object is placed, and a
// subclass overrides SpawnDone to react.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace Kavro {

class SpawnObject : public engine::Behaviour {
public:
    void OnSpawnDone(engine::GameObject* /*objSpawn*/) { SpawnDone(); }

protected:
    virtual void SpawnDone() {}
};

}  // namespace Kavro
