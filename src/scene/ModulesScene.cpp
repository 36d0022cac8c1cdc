// The module host's part of the scene: developer menu, spreadsheet relay and notification
// behaviour live under it (see SceneContext.h for where and how to add).
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"
#include "services/NotificationBehaviour.h"

namespace scene {

void AddModules(SceneContext& ctx) {
    ctx.scene.CreateGameObject("NotificationBehaviour", ctx.modules)
        ->AddComponent<_KavroModules::NotificationBehaviour>();
}

}  // namespace scene
