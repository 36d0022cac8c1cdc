// The framework's own part of the scene: the template controller and group, which every new
// controller and group copies.
#include "framework/_EmptyController.h"
#include "framework/_EmptyGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"

namespace scene {

void AddFrameworkControllers(SceneContext& ctx) {
    ctx.scene.CreateGameObject("_EmptyController", ctx.dispatcher)
        ->AddComponent<Kavro::_EmptyController>();
}

void AddFrameworkGroups(SceneContext& ctx) {
    engine::GameObject* go = ctx.scene.CreateGameObject("_EmptyGroup");
    auto* group = go->AddComponent<Kavro::_EmptyGroup>();
    group->emptyObject = go;
    group->emptyTransform = go->transform();
}

}  // namespace scene
