// The shop area's part of the scene (see SceneContext.h for where and how to add).
#include "scene/SceneContext.h"

namespace scene {

void AddShopControllers(SceneContext& /*ctx*/) {}

}  // namespace scene
