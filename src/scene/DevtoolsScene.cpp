// The devtools area's part of the scene: the game's developer commands under the dispatcher
// (see SceneContext.h for where and how to add).
#include "devtools/CheatCodeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"

namespace scene {

void AddDevtoolsControllers(SceneContext& ctx) {
    engine::GameObject* go = ctx.scene.CreateGameObject("CheatCodeController", ctx.dispatcher);
    go->AddComponent<_KavroModules::CheatCodeController>();
}

}  // namespace scene
