// Builds the game's scene: the configuration, the module host, the static-objects container,
// the dispatcher and, in a fixed order, every area's controllers, groups and modules.
#include "scene/GameScene.h"

#include "art/EffectArt.h"
#include "framework/EventController.h"
#include "framework/GameConfig.h"
#include "framework/ModuleController.h"
#include "framework/StaticObjectsContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture2D.h"
#include "scene/SceneContext.h"

namespace scene {

void PaintFirstArtAhead() {
    engine::Texture2D::PaintAhead(art::EffectArt::Table());
}

// Each parent object is made and stored in `ctx` before the first call that builds under it, so a
// new call must come after the field it reads is set. `ctx` ends with this function: a callback
// that outlives it must copy what it needs, not capture the reference.
void BuildGameScene(engine::Scene& scene) {
    SceneContext ctx{scene, Kavro::GameConfig::Load(), nullptr, nullptr, nullptr};

    engine::GameObject* modules = scene.CreateGameObject("ModuleController");
    modules->AddComponent<Kavro::ModuleController>();
    ctx.modules = modules->transform();

    engine::GameObject* staticObjects = scene.CreateGameObject("StaticObjects");
    auto* container = staticObjects->AddComponent<Kavro::StaticObjectsContainer>();
    ctx.staticControllers =
        scene.CreateGameObject("StaticControllers", staticObjects->transform())->transform();
    // The container gets the same transform that the calls below use as parent, so both must
    // change together.
    container->staticControllersParent = ctx.staticControllers;

    engine::GameObject* dispatcher = scene.CreateGameObject("EventController");
    dispatcher->AddComponent<Kavro::EventController>()->m_IsDontDestroy = true;
    ctx.dispatcher = dispatcher->transform();

    AddServicesControllers(ctx);
    AddAdsControllers(ctx);
    AddShopControllers(ctx);

    // This hands out `ctx.config` before AddBoardGroups fills in its theme, level list and tile
    // templates.
    AddDataControllers(ctx);
    AddGameFlowControllers(ctx);
    AddUiControllers(ctx);
    AddTutorialControllers(ctx);
    AddDevtoolsControllers(ctx);

    AddBoardGroups(ctx);
    AddUiGroups(ctx);
    AddAdsGroups(ctx);

    // The menu's callbacks look up the services controller and event system when they run, not
    // here.
    AddModules(ctx);
    AddConsentScreen(ctx);
}

}  // namespace scene
