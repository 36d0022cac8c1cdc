// The services area's part of the scene (see SceneContext.h for where and how to add).
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"
#include "services/ABTestController.h"
#include "services/NotificationController.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace scene {

void AddServicesControllers(SceneContext& ctx) {
    engine::GameObject* go =
        ctx.scene.CreateGameObject("ServicesController", ctx.staticControllers);
    auto* services = go->AddComponent<Kavro::ServicesController>();
    services->config = Kavro::ServicesConfig::Load();
    ctx.scene.CreateGameObject("ABTestController", ctx.staticControllers)
        ->AddComponent<Kavro::ABTestController>();
    ctx.scene.CreateGameObject("NotificationController", ctx.staticControllers)
        ->AddComponent<Kavro::NotificationController>();
}

}  // namespace scene
