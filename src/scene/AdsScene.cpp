// The ads area's part of the scene (see SceneContext.h for where and how to add).
#include "ads/AdsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"

namespace scene {

void AddAdsControllers(SceneContext& ctx) {
    engine::GameObject* go = ctx.scene.CreateGameObject("AdsController", ctx.staticControllers);
    go->AddComponent<Kavro::AdsController>();
}

}  // namespace scene
