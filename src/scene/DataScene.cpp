// The data area's part of the scene (see SceneContext.h for where and how to add).
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "scene/SceneContext.h"

namespace scene {

void AddDataControllers(SceneContext& ctx) {
    // Until the data controller holds the configuration and registers it when it wakes, the
    // scene registers it, which is just as early: before any wake step.
    Kavro::Pool::Set<Kavro::GameConfig>(ctx.config);
}

}  // namespace scene
