// The data area's part of the scene (see SceneContext.h for where and how to add).
#include "data/DataController.h"
#include "framework/GameConfig.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"

namespace scene {

void AddDataControllers(SceneContext& ctx) {
    // The persistent controllers wake before the data controller: the scene publishes the
    // configuration now as well, so that none of them can find it missing.
    Kavro::Pool::Set<Kavro::GameConfig>(ctx.config);
    engine::GameObject* go = ctx.scene.CreateGameObject("DataController", ctx.dispatcher);
    go->AddComponent<Kavro::DataController>()->m_GameConfig = ctx.config;
}

}  // namespace scene
