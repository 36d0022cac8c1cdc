// The per-frame turn of AutoRotate.
#include "framework/AutoRotate.h"

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"

namespace Kavro {

void AutoRotate::Update() {
    const engine::Vector3 turn = rotateVector * engine::Time::deltaTime();
    engine::Transform* t = transform();
    // In the world branch the turn multiplies from the left, which makes it act about the world's
    // axes; normalizing stops rounding errors from building up over many frames.
    if (rotateSpace == spaceEnum::Local)
        t->Rotate(turn);
    else
        t->set_rotation(
            engine::Quaternion::Normalize(engine::Quaternion::Euler(turn) * t->rotation()));
}

}  // namespace Kavro
