// The felt-covered table the tiles lie on: a large picture below the board, opaque, split so
// that it keeps its shape under the tilted camera.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace art {

class Tabletop {
public:
    // `center` is the middle of the cloth's surface; `size` spans x by z.
    static engine::GameObject* Build(engine::Scene& scene, engine::Vector3 center,
                                     engine::Vector2 size);
};

}  // namespace art
