// The tutorial area's part of the scene (see SceneContext.h for where and how to add).
#include "scene/SceneContext.h"

namespace scene {

void AddTutorialControllers(SceneContext& /*ctx*/) {}

}  // namespace scene
