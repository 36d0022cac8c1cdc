// The shop area's part of the scene (see SceneContext.h for where and how to add).
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scene/SceneContext.h"
#include "shop/InAppPurchaseController.h"
#include "shop/ReceiptVerifyAdjust.h"

namespace scene {

void AddShopControllers(SceneContext& ctx) {
    engine::GameObject* go =
        ctx.scene.CreateGameObject("InAppPurchaseController", ctx.staticControllers);
    auto* iap = go->AddComponent<Kavro::InAppPurchaseController>();
    iap->receiptVerifier = std::make_shared<Kavro::ReceiptVerifyAdjust>();
}

}  // namespace scene
