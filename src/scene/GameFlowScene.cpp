// The game flow's part of the scene: its controller under the dispatcher.
#include "framework/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"

namespace scene {

void AddGameFlowControllers(SceneContext& ctx) {
    engine::GameObject* go = ctx.scene.CreateGameObject("GameController", ctx.dispatcher);
    go->AddComponent<Kavro::GameController>();
}

}  // namespace scene
