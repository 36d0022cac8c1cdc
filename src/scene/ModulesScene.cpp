// The module host's part of the scene: developer menu, spreadsheet relay and notification
// behaviour live under it (see SceneContext.h for where and how to add).
#include "scene/SceneContext.h"

namespace scene {

void AddModules(SceneContext& /*ctx*/) {}

}  // namespace scene
